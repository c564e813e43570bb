/*
 * A non-modal dialog that reads the scan settings from its form, hands them to a ScanRunner and
 * shows what the runner reports. The listed, progressed, found and finished signals drive the
 * progress bar, the ScanTableModel rows and the summary. The table views those rows through a
 * QSortFilterProxyModel, so sorting, CSV export and row choice all work on the shown order. The
 * progress bar has three states: empty before the first scan, busy while files are listed, then
 * counting up to the total. Start and export are enabled only when no scan runs.
 */
#include "app/scan_dialog.h"
#include "app/export_file.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/scan_table_model.h"
#include "app/table_csv.h"
#include "app/ui_effects.h"
#include "quotes/quotes_reader.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr const char* kTitle = "选股扫描";
// QProgressBar replaces %v with the current value and %m with the maximum.
constexpr const char* kProgressFormat = "已扫描 %v / %m";
constexpr const char* kListing = "正在列出文件…";
constexpr const char* kChooseFolderFirst = "请先选择数据目录（存放 .day 文件的文件夹）。";
constexpr const char* kCsvName = "选股扫描.csv";
constexpr QSize kDefaultSize(920, 600);

QString Number(int n) {
    return QString::number(n);
}

// "扫描 N 个文件, 入选 M 个, 跳过 S 个", with the first skipped file and why.
QString SummaryOf(const ScanOutcome& outcome) {
    // An error replaces the whole summary with the folder and the error text.
    if (!outcome.error.empty()) return FromUtf8(QuotesFileMessage(outcome.folder, outcome.error));
    const ScanCounts& c = outcome.counts;
    // A cancelled scan shows how far it got against the total, for example 40 / 120.
    QString text = c.stopped ? FromUtf8("已取消: 扫描 ") + Number(c.files) + " / " +
                                   Number(outcome.total) + FromUtf8(" 个文件")
                             : FromUtf8("扫描 ") + Number(c.files) + FromUtf8(" 个文件");
    text += FromUtf8(", 入选 ") + Number(c.listed) + FromUtf8(" 个, 跳过 ") + Number(c.skipped) +
            FromUtf8(" 个");
    // With 120 files, 5 listed and 2 skipped, the text ends with the first skipped file's path
    // within the folder and its reason.
    if (c.skipped > 0)
        text += QStringLiteral(": ") + FromUtf8(PathInFolder(outcome.folder, c.firstSkippedPath)) +
                QStringLiteral(": ") + FromUtf8(c.firstSkippedReason);
    return text;
}

QLabel* Caption(const char* text, QWidget* parent) {
    return new QLabel(FromUtf8(text), parent);
}

}  // namespace

ScanDialog::ScanDialog(UiEffects& effects, QWidget* parent) : QDialog(parent), effects_(effects) {
    setWindowTitle(FromUtf8(kTitle));
    setModal(false);
    setSizeGripEnabled(true);
    // The runner, model and proxy come before buildLayout because the table is given the proxy and
    // showScanning reads the model's row count.
    runner_ = new ScanRunner(this);
    rows_ = new ScanTableModel(this);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(rows_);
    shown_->setSortRole(ScanTableModel::kSortRole);
    buildLayout();
    // The default ScanParameters are loaded into the widgets, which must already exist.
    setParameters({});
    showScanning(false);
    resize(kDefaultSize);

    connect(runner_, &ScanRunner::listed, this, &ScanDialog::onListed);
    // Only the done count is used; the bar's range was set from the total in onListed.
    connect(runner_, &ScanRunner::progressed, progressBar,
            [this](int done, int) { progressBar->setValue(done); });
    // Found stocks go straight into the model, so rows appear while the scan runs.
    connect(runner_, &ScanRunner::found, rows_, &ScanTableModel::append);
    connect(runner_, &ScanRunner::finished, this, &ScanDialog::onFinished);
}

// The runner, a child, stops and joins its thread before the widgets it reports to go.
ScanDialog::~ScanDialog() {
    runner_->cancel();
}

void ScanDialog::buildLayout() {
    folderEdit = new QLineEdit(this);
    auto* browse = new QPushButton(FromUtf8("浏览…"), this);
    connect(browse, &QPushButton::clicked, this, &ScanDialog::chooseFolder);

    zigzagBox = new QDoubleSpinBox(this);
    zigzagBox->setRange(kLeastZigzagPercent, kMostZigzagPercent);
    zigzagBox->setDecimals(2);
    zigzagBox->setSuffix(QStringLiteral(" %"));
    zigzagBox->setToolTip(FromUtf8("价格反向走出这个幅度，才确认一个高点或低点"));
    commandBox = new QComboBox(this);
    // Each item shows the short name and keeps the full name as its data; parameters and
    // setParameters match commands through that data.
    for (const DateCommand command : kFocalDateCommands)
        commandBox->addItem(FromUtf8(command->shortName), FromUtf8(command->name));
    commandBox->setToolTip(FromUtf8("从最后一个高点或低点推算时间窗口的命令"));
    withinBox = new QSpinBox(this);
    withinBox->setRange(0, kMostWithinWeekdays);
    withinBox->setSuffix(FromUtf8(" 个工作日内"));
    withinBox->setToolTip(FromUtf8("最后一根K线之后，这么多个工作日内有时间窗口"));
    nearBox = new QDoubleSpinBox(this);
    nearBox->setRange(0, kMostNearPercent);
    nearBox->setDecimals(2);
    nearBox->setSuffix(QStringLiteral(" %"));
    nearBox->setToolTip(FromUtf8("收盘价离最近的黄金位不超过收盘价的这个百分比"));

    startButton = new QPushButton(FromUtf8("开始"), this);
    startButton->setDefault(true);
    connect(startButton, &QPushButton::clicked, this, &ScanDialog::start);
    cancelButton = new QPushButton(FromUtf8("取消"), this);
    connect(cancelButton, &QPushButton::clicked, this, &ScanDialog::cancel);
    progressBar = new QProgressBar(this);
    // Range 0 to 1 at value 0 with an empty format leaves the bar blank until a scan starts.
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    progressBar->setFormat(QString());  // nothing counted before the first scan

    table = new QTableView(this);
    table->setModel(shown_);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Rows as tight as the text: more stocks in view.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The companion's order (the files' order) until the trader sorts by a column.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts by the current indicator, which is set to no column just above, so
    // rows keep their arrival order.
    table->setSortingEnabled(true);
    table->setToolTip(FromUtf8("双击一行，在K线图中打开这只股票"));
    // The activated signal covers both a double-click and Enter on a row.
    connect(table, &QTableView::activated, this, &ScanDialog::chooseRow);

    summaryLabel = new QLabel(this);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summaryLabel->setWordWrap(true);
    exportButton = new QPushButton(FromUtf8("导出 CSV…"), this);
    connect(exportButton, &QPushButton::clicked, this, &ScanDialog::exportByDialog);

    // Row 0 holds the folder field spanning columns 1 to 7; row 1 holds four caption and field
    // pairs.
    auto* form = new QGridLayout;
    form->addWidget(Caption("数据目录", this), 0, 0);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit, 1);
    folderRow->addWidget(browse);
    form->addLayout(folderRow, 0, 1, 1, 7);
    form->addWidget(Caption("波段阈值", this), 1, 0);
    form->addWidget(zigzagBox, 1, 1);
    form->addWidget(Caption("时间窗口", this), 1, 2);
    form->addWidget(commandBox, 1, 3);
    form->addWidget(Caption("窗口到期", this), 1, 4);
    form->addWidget(withinBox, 1, 5);
    form->addWidget(Caption("距黄金位", this), 1, 6);
    form->addWidget(nearBox, 1, 7);

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(startButton);
    runRow->addWidget(cancelButton);
    runRow->addWidget(progressBar, 1);

    auto* endRow = new QHBoxLayout;
    endRow->addWidget(summaryLabel, 1);
    endRow->addWidget(exportButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(runRow);
    // Only the table takes the extra height.
    layout->addWidget(table, 1);
    layout->addLayout(endRow);
}

ScanParameters ScanDialog::parameters() const {
    ScanParameters p;
    // Surrounding spaces are dropped, so a folder of only spaces counts as empty and start refuses
    // it.
    p.folder = folderEdit->text().trimmed();
    p.zigzagPercent = zigzagBox->value();
    // A combo data string that names no command keeps the default command.
    p.command =
        FindDateCommand(commandBox->currentData().toString().toStdString()).value_or(p.command);
    p.withinWeekdays = withinBox->value();
    p.nearPercent = nearBox->value();
    return p;
}

void ScanDialog::setParameters(const ScanParameters& p) {
    folderEdit->setText(p.folder);
    zigzagBox->setValue(p.zigzagPercent);
    const int command = commandBox->findData(FromUtf8(p.command->name));
    // A command not in the combo selects the first item.
    commandBox->setCurrentIndex(command < 0 ? 0 : command);
    withinBox->setValue(p.withinWeekdays);
    nearBox->setValue(p.nearPercent);
}

void ScanDialog::setFolder(const QString& folder) {
    folderEdit->setText(folder);
}

void ScanDialog::chooseFolder() {
    // The folder dialog starts at the typed folder; cancelling leaves the field as it was.
    if (const std::optional<QString> folder = effects_.askFolder(this, folderEdit->text()))
        setFolder(*folder);
}

void ScanDialog::start() {
    const ScanParameters p = parameters();
    // Without a folder nothing is cleared and no scan starts.
    if (p.folder.isEmpty()) {
        effects_.showMessage(this, FromUtf8(texts::kApplicationTitle),
                             FromUtf8(kChooseFolderFirst));
        return;
    }
    // The previous scan's rows and summary go before the new run.
    rows_->clear();
    summaryLabel->clear();
    // A busy bar until the files are counted.
    progressBar->setRange(0, 0);
    progressBar->setFormat(FromUtf8(kListing));
    // The buttons switch before the runner starts, so a second start cannot be clicked meanwhile.
    showScanning(true);
    runner_->start(p.folder, ScanSettingsOf(p));
}

void ScanDialog::cancel() {
    runner_->cancel();
}

bool ScanDialog::scanning() const {
    return runner_->running();
}

void ScanDialog::showScanning(bool scanning) {
    startButton->setEnabled(!scanning);
    cancelButton->setEnabled(scanning);
    // Export needs an idle dialog and at least one row.
    exportButton->setEnabled(!scanning && rows_->rowCount() > 0);
}

void ScanDialog::onListed(int total) {
    progressBar->setRange(0, total);
    progressBar->setFormat(FromUtf8(kProgressFormat));
    progressBar->setValue(0);
}

void ScanDialog::onFinished(const ScanOutcome& outcome) {
    // A scan that finishes before any listing still has the busy range 0 to 0, and this resets it
    // to 0 to 1.
    if (progressBar->maximum() == 0) progressBar->setRange(0, 1);  // no busy bar left behind
    progressBar->setFormat(FromUtf8(kProgressFormat));
    summaryLabel->setText(SummaryOf(outcome));
    // The summary is set first; export then becomes available if any stock was listed.
    showScanning(false);
}

QString ScanDialog::summary() const {
    return summaryLabel->text();
}

void ScanDialog::chooseRow(const QModelIndex& shownIndex) {
    // The proxy's row order differs from the model's once sorted, so the index is mapped back
    // before the stock is looked up.
    const QModelIndex index = shown_->mapToSource(shownIndex);
    if (!index.isValid()) return;
    const ScannedStock& stock = rows_->stock(index.row());
    emit stockChosen(stock.file, stock.signal);
}

bool ScanDialog::exportCsv(const QString& path) {
    // Exports the proxy, so the CSV keeps the on-screen sort.
    return ExportFile(effects_, this, FromUtf8(texts::kApplicationTitle), path, TableCsv(*shown_));
}

void ScanDialog::exportByDialog() {
    // A cancelled dialog or an empty name exports nothing and shows no message.
    if (const std::optional<QString> name = effects_.askSaveFileName(this, FromUtf8(kCsvName));
        name && !name->isEmpty())
        exportCsv(*name);
}

void ScanDialog::done(int result) {
    // Closed (Esc, the close button): a scan in progress stops.
    runner_->cancel();
    QDialog::done(result);
}

}  // namespace tarnvik
