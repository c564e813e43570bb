#pragma once

#include <QObject>
#include <memory>
#include <thread>
#include <vector>

#include "quotes/daily_bar.h"
#include "turns/window_score.h"
#include "turns/zigzag.h"

namespace tarnvik {

// What one score is computed from. The bars are shared, not copied, and never change.
struct ScoreRequest {
    std::shared_ptr<const std::vector<DailyBar>> bars;
    double reversal = 0.08;  // the zigzag's threshold as a fraction
    int tolerance = 2;       // K, in bars
};

struct ScoreOutcome {
    std::vector<TurningPoint> pivots;
    std::vector<CommandScore> scores;  // in the order of kFocalDateCommands
};

// Runs the zigzag and the score of the five focal commands on a thread of its own and hands
// progress and the outcome to the thread it lives on, by queued calls. One run at a time: a new
// one, cancel() and the destructor stop the earlier run and wait for its thread, which a stop
// ends within one focal's windows. Nothing of a stopped run arrives afterwards.
class ScoreRun : public QObject {
    Q_OBJECT
  public:
    explicit ScoreRun(QObject* parent = nullptr);
    ~ScoreRun() override;

    void start(ScoreRequest request);
    void cancel();
    bool running() const { return running_; }

  signals:
    void progressed(long long done, long long total);
    void finished(std::shared_ptr<const ScoreOutcome> outcome);

  private:
    void stopAndJoin();

    std::jthread thread_;
    unsigned long long generation_ = 0;  // the run whose messages are still wanted
    bool running_ = false;
};

}  // namespace tarnvik
