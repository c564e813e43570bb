#include "app/score_run.h"

#include <QMetaObject>

namespace tarnvik {

ScoreRun::ScoreRun(QObject* parent) : QObject(parent) {}

// Waits for the thread while this object still stands: what it posts until then is dropped with
// the object's pending events.
ScoreRun::~ScoreRun() {
    stopAndJoin();
}

void ScoreRun::stopAndJoin() {
    ++generation_;
    running_ = false;
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}

void ScoreRun::cancel() {
    stopAndJoin();
}

void ScoreRun::start(ScoreRequest request) {
    stopAndJoin();
    running_ = true;
    const unsigned long long generation = generation_;
    thread_ = std::jthread([this, generation, request = std::move(request)](std::stop_token stop) {
        // Runs on the worker; `this` is only posted to, and read back on its own thread.
        const auto deliver = [this, generation](auto call) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, call = std::move(call)] {
                    if (generation == generation_) call();
                },
                Qt::QueuedConnection);
        };
        auto outcome = std::make_shared<ScoreOutcome>();
        outcome->pivots = FindTurningPoints(*request.bars, request.reversal).pivots;
        ScoreControl control;
        control.stop = stop;
        control.progress = [&](long long done, long long total) {
            deliver([this, done, total] { emit progressed(done, total); });
        };
        auto scores = ScoreTimeWindows(*request.bars, outcome->pivots, request.tolerance,
                                       kFocalDateCommands, control);
        if (!scores) return;  // stopped: whoever stopped it wants nothing more
        outcome->scores = std::move(*scores);
        deliver([this, outcome = std::shared_ptr<const ScoreOutcome>(std::move(outcome))] {
            running_ = false;
            emit finished(outcome);
        });
    });
}

}  // namespace tarnvik
