#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "app/score_run.h"
#include "turns/window_score.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace tarnvik {

class ScorePlot;
class UiEffects;

// The bars a score is computed from, as the chart shows them, and what they are.
struct ScoreSubject {
    std::shared_ptr<const std::vector<DailyBar>> bars;
    QString file;        // the price-data file's path
    QString period;      // "日线"
    QString adjustment;  // "不复权"
};

// 时间窗口检验: how well each focal date command's time windows met the turning points of the
// chart's bars, against what days picked at random would reach. A table with the companion's
// figures, a plot of hit rate against coverage, one sentence per command on what it means; the
// selected command's windows and hits can go on the chart, the table to a CSV file. The score
// runs off the interface thread; a run that takes a while shows its progress and can be
// cancelled, and closing the dialog cancels it.
class ScoreDialog : public QDialog {
    Q_OBJECT
  public:
    ScoreDialog(UiEffects& effects, QWidget* parent = nullptr);
    ~ScoreDialog() override;

    // Scores new bars (another file, period or adjustment) afresh.
    void setSubject(ScoreSubject subject);
    // Scores the bars with the threshold and K in the boxes; an earlier run is stopped.
    void recompute();
    void cancel();
    bool running() const;
    // The scores on show, in the order of kFocalDateCommands; empty while none are.
    const std::vector<CommandScore>& scores() const { return scores_; }

    // Writes the table as CSV, whole or not at all; false (and a message) on failure.
    bool exportCsv(const QString& path);
    void exportByDialog();

    QDoubleSpinBox* thresholdBox = nullptr;  // the zigzag's reversal, percent
    QSpinBox* toleranceBox = nullptr;        // K, bars
    QTableWidget* table = nullptr;           // the command, then the companion's seven figures
    ScorePlot* plot = nullptr;
    QLabel* verdictLabel = nullptr;  // one line per command
    QLabel* statusLabel = nullptr;
    QCheckBox* showOnChartBox = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* exportButton = nullptr;

  signals:
    // The windows and hit turns of the selected command to draw on the chart; both empty to
    // take them off.
    void chartMarksChanged(const std::vector<BarSpan>& windows, const std::vector<int>& hitBars);
    // A run ended with its scores on show, or stopped.
    void runEnded();

  public slots:
    void done(int result) override;

  private:
    void showOutcome(const std::shared_ptr<const ScoreOutcome>& outcome);
    void showProgress(long long done, long long total);
    void showScores();
    void clearScores();
    void endRun(const QString& status);
    void updateChartMarks();
    int selectedCommand() const;

    UiEffects& effects_;
    ScoreRun* run_ = nullptr;
    QTimer* progressDelay_ = nullptr;
    ScoreSubject subject_;
    // What the scores on show were computed with, for the export.
    double shownThreshold_ = 0;
    int shownTolerance_ = 0;
    std::vector<TurningPoint> pivots_;
    std::vector<CommandScore> scores_;
};

}  // namespace tarnvik
