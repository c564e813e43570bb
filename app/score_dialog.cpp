/*
 * Builds the time-window score dialog and drives one ScoreRun at a time. recompute clears what is
 * on show and starts a run with the threshold and K from the boxes. A single-shot timer shows the
 * progress bar and cancel button only if that run is still going after 200 ms. On finish,
 * showOutcome keeps the run's turning points and scores and fills the table, the plot and the
 * verdicts, while cancel and closing end a run without them. Rows follow kFocalDateCommands, so a
 * row index also picks the colour and the score. updateChartMarks sends the selected row's windows
 * and hit bars to the chart while its box is checked.
 */
#include "app/score_dialog.h"
#include "app/export_file.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/ui_effects.h"
#include "turns/score_figures.h"
#include "turns/score_table.h"
#include "turns/score_verdict.h"
#include "turns/window_hits.h"
#include "widgets/qt_text.h"
#include "widgets/score_plot.h"

namespace tarnvik {
namespace {

constexpr double kDefaultThreshold = 8;  // percent
constexpr int kDefaultTolerance = 2;     // bars
constexpr int kMaxTolerance = 999;       // beyond any window that matters
// A run quicker than this shows no progress bar: it would only flicker.
constexpr int kProgressDelayMs = 200;
// The bar counts in thousandths of the run: 37 of 120 steps done shows 37 * 1000 / 120 = 308.
constexpr int kProgressSteps = 1000;

// One colour per command, in the order of kFocalDateCommands: the dot on the plot and the swatch
// in its row.
constexpr QColor kCommandColours[] = {QColor(214, 39, 40), QColor(31, 119, 180),
                                      QColor(44, 160, 44), QColor(148, 103, 189),
                                      QColor(255, 127, 14)};
// Keeps one colour per command row, checked at compile time.
static_assert(std::size(kCommandColours) == std::size(kFocalDateCommands));

QIcon Swatch(QColor colour) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Draws a 10-pixel disc inset by one pixel, so its antialiased edge is not clipped by the
    // 12-pixel icon.
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(pixmap);
}

// The threshold as a person writes it: "8", "7.5".
QString ThresholdText(double percent) {
    // Ten significant digits keep every value the two-decimal box can hold, while 'g' drops
    // trailing zeros.
    return QString::number(percent, 'g', 10);
}

// column counts from 0 over the seven figure columns and does not include the command column.
QString ColumnTip(int column) {
    static const char* const kTips[] = {
        "每个转折点都作焦点，数其个数",
        "第一个转折点确认之后出现的转折点",
        "落在窗口里的转折点",
        "命中 ÷ 转折点，百分比",
        "窗口所占K线的百分比：随机挑的日子能达到的命中率",
        "命中率 ÷ 覆盖率：高于 1 才比随机好",
        "窗口毫无作用时，靠运气命中这么多或更多的概率",
    };
    return FromUtf8(kTips[column]);
}

}  // namespace

ScoreDialog::ScoreDialog(UiEffects& effects, QWidget* parent) : QDialog(parent), effects_(effects) {
    setWindowTitle(FromUtf8("时间窗口检验"));
    setSizeGripEnabled(true);
    run_ = new ScoreRun(this);
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);

    auto* layout = new QVBoxLayout(this);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(new QLabel(FromUtf8("转折阈值")));
    thresholdBox = new QDoubleSpinBox;
    thresholdBox->setDecimals(2);
    // Stays inside 0 and 100 percent because the value is divided by 100 to give the zigzag's
    // reversal fraction.
    thresholdBox->setRange(0.01, 99.99);
    thresholdBox->setValue(kDefaultThreshold);
    thresholdBox->setSuffix(QStringLiteral(" %"));
    // Without keyboard tracking, valueChanged fires only on Enter, focus loss or the arrows.
    // Typing 12.5 therefore starts one run, not one each for 1, 12 and 12.5.
    thresholdBox->setKeyboardTracking(false);
    thresholdBox->setToolTip(FromUtf8("价格从高点或低点反向走过这个幅度，才算一个转折点"));
    inputs->addWidget(thresholdBox);
    inputs->addSpacing(12);
    inputs->addWidget(new QLabel(FromUtf8("容差 K")));
    toleranceBox = new QSpinBox;
    toleranceBox->setRange(0, kMaxTolerance);
    toleranceBox->setValue(kDefaultTolerance);
    toleranceBox->setSuffix(FromUtf8(" 根K线"));
    toleranceBox->setKeyboardTracking(false);
    toleranceBox->setToolTip(FromUtf8("每个推演日期前后各放宽几根K线，算作窗口"));
    inputs->addWidget(toleranceBox);
    inputs->addSpacing(12);
    auto* computeButton = new QPushButton(FromUtf8("重新计算"));
    inputs->addWidget(computeButton);
    inputs->addStretch(1);
    exportButton = new QPushButton(FromUtf8("导出CSV…"));
    // There is nothing to export until scores are on show; showScores and clearScores switch this
    // button.
    exportButton->setEnabled(false);
    inputs->addWidget(exportButton);
    layout->addLayout(inputs);

    auto* progressRow = new QHBoxLayout;
    progressBar = new QProgressBar;
    progressBar->setRange(0, kProgressSteps);
    progressRow->addWidget(progressBar, 1);
    cancelButton = new QPushButton(FromUtf8("取消"));
    progressRow->addWidget(cancelButton);
    statusLabel = new QLabel;
    progressRow->addWidget(statusLabel, 1);
    layout->addLayout(progressRow);
    progressBar->hide();
    cancelButton->hide();

    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* tableSide = new QWidget;
    auto* tableLayout = new QVBoxLayout(tableSide);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    // One row per focal command in that order, so a row index also indexes kCommandColours and
    // scores_.
    table = new QTableWidget(static_cast<int>(std::size(kFocalDateCommands)),
                             1 + static_cast<int>(std::size(kScoreColumnCaptions)));
    QStringList captions{FromUtf8("命令")};
    for (const std::string_view caption : kScoreColumnCaptions)
        captions << FromUtf8(caption);
    table->setHorizontalHeaderLabels(captions);
    for (int column = 1; column < table->columnCount(); ++column)
        table->horizontalHeaderItem(column)->setToolTip(ColumnTip(column - 1));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every cell is made here once. Later updates only set text on table->item, which would be
    // null for a cell never set.
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* name = new QTableWidgetItem(
            Swatch(kCommandColours[row]),
            FromUtf8(ScoreCommandCaption(kFocalDateCommands[static_cast<std::size_t>(row)])));
        table->setItem(row, 0, name);
        for (int column = 1; column < table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    // Row 0 is selected from the start, so showing on the chart has a command without a click.
    table->selectRow(0);
    tableLayout->addWidget(table);
    showOnChartBox = new QCheckBox(FromUtf8("在图上显示"));
    showOnChartBox->setToolTip(FromUtf8("在K线图上标出所选命令的窗口（半透明竖带）和命中的转折点"));
    tableLayout->addWidget(showOnChartBox);
    splitter->addWidget(tableSide);
    plot = new ScorePlot;
    splitter->addWidget(plot);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    verdictLabel = new QLabel;
    verdictLabel->setWordWrap(true);
    verdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(verdictLabel);

    // Each change to a box, or a click on the button, restarts the run; ScoreRun::start stops the
    // earlier run first.
    connect(thresholdBox, &QDoubleSpinBox::valueChanged, this, &ScoreDialog::recompute);
    connect(toleranceBox, &QSpinBox::valueChanged, this, &ScoreDialog::recompute);
    connect(computeButton, &QPushButton::clicked, this, &ScoreDialog::recompute);
    connect(cancelButton, &QPushButton::clicked, this, &ScoreDialog::cancel);
    connect(exportButton, &QPushButton::clicked, this, &ScoreDialog::exportByDialog);
    connect(showOnChartBox, &QCheckBox::toggled, this, &ScoreDialog::updateChartMarks);
    // Changing the selection moves the chart marks to the newly selected command.
    connect(table, &QTableWidget::itemSelectionChanged, this, &ScoreDialog::updateChartMarks);
    connect(run_, &ScoreRun::progressed, this, &ScoreDialog::showProgress);
    connect(run_, &ScoreRun::finished, this, &ScoreDialog::showOutcome);
    connect(progressDelay_, &QTimer::timeout, this, [this] {
        // A run that already ended within the delay shows nothing.
        if (!run_->running()) return;
        progressBar->show();
        cancelButton->show();
    });
    resize(980, 560);
}

// The run's thread is waited for before anything it could report to goes; the children,
// destroyed after this body, no longer call into what is left of the dialog (a table being torn
// down reports its selection gone).
ScoreDialog::~ScoreDialog() {
    run_->cancel();
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void ScoreDialog::setSubject(ScoreSubject subject) {
    subject_ = std::move(subject);
    // The title shows only the file name, not its path, together with the period and adjustment.
    const QString name = QFileInfo(subject_.file).fileName();
    setWindowTitle(FromUtf8("时间窗口检验 - ") + name + FromUtf8("（") + subject_.period +
                   FromUtf8("，") + subject_.adjustment + FromUtf8("）"));
    recompute();
}

bool ScoreDialog::running() const {
    return run_->running();
}

void ScoreDialog::recompute() {
    // Cleared first, so no scores from other settings stay on show while the new ones are
    // computed. The chart marks go too.
    clearScores();
    // With no bars nothing runs, and the status line keeps its text.
    if (!subject_.bars) return;
    ScoreRequest request;
    request.bars = subject_.bars;
    // Converts percent to a fraction: 8 in the box gives 0.08.
    request.reversal = thresholdBox->value() / 100;
    request.tolerance = toleranceBox->value();
    // Kept at the start so the export states what the scores on show came from. Any change to the
    // boxes starts a new run and clears those scores.
    shownThreshold_ = thresholdBox->value();
    shownTolerance_ = toleranceBox->value();
    statusLabel->setText(FromUtf8("正在计算…"));
    progressBar->setValue(0);
    run_->start(std::move(request));
    progressDelay_->start();
}

void ScoreDialog::cancel() {
    // Without a run nothing happens, so runEnded is not emitted a second time.
    if (!run_->running()) return;
    run_->cancel();
    // ScoreRun::cancel raises its generation, so anything the run already queued is dropped and
    // this status is the run's only end.
    endRun(FromUtf8("已取消"));
}

void ScoreDialog::endRun(const QString& status) {
    // Stopping the timer keeps a pending timeout from showing the bar after the run has ended.
    progressDelay_->stop();
    progressBar->hide();
    cancelButton->hide();
    statusLabel->setText(status);
    emit runEnded();
}

void ScoreDialog::showProgress(long long done, long long total) {
    // A total of 0 leaves the bar as it is.
    if (total > 0) progressBar->setValue(static_cast<int>(done * kProgressSteps / total));
}

void ScoreDialog::showOutcome(const std::shared_ptr<const ScoreOutcome>& outcome) {
    pivots_ = outcome->pivots;
    scores_ = outcome->scores;
    showScores();
    // The bar count comes from the subject, since the outcome does not carry the bars.
    endRun(FromUtf8("共 %1 根K线，%2 个转折点")
               .arg(subject_.bars ? subject_.bars->size() : 0)
               .arg(pivots_.size()));
}

void ScoreDialog::showScores() {
    std::vector<ScorePlotPoint> points;
    QStringList verdicts;
    for (std::size_t row = 0; row < scores_.size(); ++row) {
        const CommandScore& score = scores_[row];
        const std::array<std::string, 7> figures = ScoreFigures(score);
        for (std::size_t i = 0; i < figures.size(); ++i)
            table->item(static_cast<int>(row), static_cast<int>(i) + 1)
                ->setText(FromUtf8(figures[i]));
        const QString caption = FromUtf8(ScoreCommandCaption(score.command));
        // A command without a hit rate or coverage gets no dot on the plot, but it still has its
        // row and its verdict.
        if (score.hitRate && score.coverage)
            points.push_back({caption, *score.coverage, *score.hitRate, kCommandColours[row]});
        verdicts << caption + FromUtf8("：") + FromUtf8(ScoreVerdict(score));
    }
    table->resizeColumnsToContents();
    plot->setPoints(std::move(points));
    verdictLabel->setText(verdicts.join(QLatin1Char('\n')));
    exportButton->setEnabled(!scores_.empty());
    // Refreshes the chart marks with the new windows of the selected command.
    updateChartMarks();
}

void ScoreDialog::clearScores() {
    pivots_.clear();
    scores_.clear();
    // Column 0, the command names with their swatches, stays as it is.
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 1; column < table->columnCount(); ++column)
            table->item(row, column)->setText({});
    plot->setPoints({});
    verdictLabel->clear();
    exportButton->setEnabled(false);
    updateChartMarks();
}

int ScoreDialog::selectedCommand() const {
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    // Selection is by single row, so any selected item gives the row; the result is -1 when
    // nothing is selected.
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void ScoreDialog::updateChartMarks() {
    const int row = selectedCommand();
    // An unchecked box, no selection, or no scores yet all send empty marks, taking them off the
    // chart. During a run scores_ is empty, so this is the case then.
    if (!showOnChartBox->isChecked() || row < 0 || row >= static_cast<int>(scores_.size())) {
        emit chartMarksChanged({}, {});
        return;
    }
    const CommandScore& score = scores_[static_cast<std::size_t>(row)];
    emit chartMarksChanged(score.windows, HitTurnBars(score.windows, pivots_));
}

bool ScoreDialog::exportCsv(const QString& path) {
    ScoreParameters parameters;
    parameters.file = subject_.file.toStdString();
    parameters.period = subject_.period.toStdString();
    parameters.adjustment = subject_.adjustment.toStdString();
    parameters.threshold = ThresholdText(shownThreshold_).toStdString();
    parameters.tolerance = shownTolerance_;
    return ExportFile(effects_, this, FromUtf8(texts::kApplicationTitle), path,
                      ScoreCsv(parameters, scores_));
}

void ScoreDialog::exportByDialog() {
    if (scores_.empty()) return;
    const QString stem = QFileInfo(subject_.file).completeBaseName();
    // Proposes the file's stem, a hyphen and the caption. A file prices.txt proposes prices-
    // followed by the caption; with no stem the proposal is just the caption.
    const QString proposed =
        (stem.isEmpty() ? QString() : stem + QLatin1Char('-')) + FromUtf8("时间窗口检验.csv");
    const std::optional<QString> chosen = effects_.askSaveFileName(this, proposed);
    // A cancelled dialog or an empty name writes nothing.
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    // Adds .csv only to a name without a suffix: scores becomes scores.csv, while scores.txt stays
    // as it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    exportCsv(path);
}

// Closing (the window's button, Esc) stops a run at once and takes the dialog's marks off the
// chart.
void ScoreDialog::done(int result) {
    cancel();
    // Unchecking emits toggled, which runs updateChartMarks and sends empty marks.
    showOnChartBox->setChecked(false);
    QDialog::done(result);
}

}  // namespace tarnvik
