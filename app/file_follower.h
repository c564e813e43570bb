#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>

class QFileSystemWatcher;
class QTimer;

namespace tarnvik {

// How long a file must stay still before it is read again: a terminal writing the day's bar
// writes several times in a row, and each write would otherwise cost a reload.
inline constexpr std::chrono::milliseconds kFileSettleTime{300};

// Follows one file on disk for the chart: says once it has changed and settled, or once it has
// gone. A file replaced by another of its name (written aside and renamed over it) or removed
// and written anew is followed on.
class FileFollower : public QObject {
    Q_OBJECT
  public:
    explicit FileFollower(std::chrono::milliseconds settleTime = kFileSettleTime,
                          QObject* parent = nullptr);

    void follow(const QString& file);
    void stop();
    const QString& file() const { return file_; }

  signals:
    void changed(const QString& file);
    void vanished(const QString& file);

  private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp StampOf(const QString& file);
    void settle();

    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr;
    QString file_;
    Stamp seen_;            // as last reported
    bool touched_ = false;  // the file itself said it changed since
};

}  // namespace tarnvik
