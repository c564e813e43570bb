#include "app/quit_signals.h"

#include <QSocketNotifier>
#include <QtGlobal>
#include <array>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tarnvik {

#ifdef Q_OS_UNIX
namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler can reach nothing but a variable of its own: the socket it writes to, set while an
// instance catches the signals, -1 otherwise.
volatile sig_atomic_t handlerSocket = -1;

// Async-signal-safe: one write of one byte, errno left as it was.
extern "C" void WriteSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (handlerSocket >= 0) {
        const ssize_t written = ::write(handlerSocket, &byte, 1);
        static_cast<void>(written);  // a full socket already holds a signal to act on
    }
    errno = savedErrno;
}

bool WasIgnored(int signalNumber) {
    struct sigaction current {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

struct QuitSignals::EarlierHandlers {
    std::array<struct sigaction, kQuitSignals.size()> actions{};
    std::array<bool, kQuitSignals.size()> replaced{};
};

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (handlerSocket >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets_) != 0) {
        sockets_[0] = sockets_[1] = -1;
        return;
    }
    // A full socket must never block the handler: the signals already in it suffice.
    for (const int socket : sockets_)
        ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignals);
    handlerSocket = sockets_[0];

    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    earlier_ = std::make_unique<EarlierHandlers>();
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        if (!WasIgnored(kQuitSignals[i]))
            earlier_->replaced[i] =
                ::sigaction(kQuitSignals[i], &action, &earlier_->actions[i]) == 0;
}

QuitSignals::~QuitSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        if (earlier_->replaced[i]) ::sigaction(kQuitSignals[i], &earlier_->actions[i], nullptr);
    handlerSocket = -1;
    delete notifier_;
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void QuitSignals::readSignals() {
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(sockets_[1], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
}

#else

struct QuitSignals::EarlierHandlers {};
QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {}
QuitSignals::~QuitSignals() = default;
void QuitSignals::readSignals() {}

#endif

}  // namespace tarnvik
