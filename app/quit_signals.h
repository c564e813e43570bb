#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace tarnvik {

// SIGTERM, SIGHUP and SIGINT (shutdown, logout, Ctrl+C) as a Qt signal in the event loop, so that
// the program can write what it keeps before it ends. The handler only writes the signal's number
// to a socket; everything else happens when the event loop reads it. A signal the program was
// started with ignored (nohup) stays ignored. One instance at a time; without POSIX signals
// (Windows) it does nothing.
class QuitSignals : public QObject {
    Q_OBJECT
  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;  // the signals are handled as before again

    // False when the signals could not be caught (no socket, or another instance catches them).
    bool catching() const { return notifier_ != nullptr; }

  signals:
    void received(int signalNumber);

  private:
    void readSignals();

    struct EarlierHandlers;
    int sockets_[2] = {-1, -1};  // written by the handler, read by the event loop
    QSocketNotifier* notifier_ = nullptr;
    std::unique_ptr<EarlierHandlers> earlier_;
};

}  // namespace tarnvik
