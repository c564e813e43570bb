// The settings file reader: whatever the file holds, reading gives values the window can take,
// what is read is written and read back unchanged, and a file that was not read whole is kept
// aside byte for byte. Files live in a scratch directory of their own.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <variant>

#include "app/window_settings.h"
#include "fuzz_check.h"

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// In memory where there is such a file system: QSettings syncs every file it writes to disk.
QString ScratchTemplate() {
    const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return base + QStringLiteral("/fuzz_window_settings-XXXXXX");
}

struct Scratch {
    std::unique_ptr<QGuiApplication> application;
    QTemporaryDir directory{ScratchTemplate()};
    std::int64_t runs = 0;
};
Scratch* scratch = nullptr;

// QSettings keeps what it parsed of a path and trusts it while the file's size and time stay the
// same, as they may from one input to the next: every input's file gets a time of its own.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush() &&
           file.setFileTime(QDateTime::fromMSecsSinceEpoch(++scratch->runs * 1000),
                            QFileDevice::FileModificationTime);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CheckValues(const tarnvik::WindowState& state) {
    FUZZ_CHECK(state.decimals == 2 || state.decimals == 4);
    if (state.geometry) {
        const QRect& rect = *state.geometry;
        FUZZ_CHECK(rect.width() >= 880 && rect.height() >= 488);
        FUZZ_CHECK(rect.width() <= 16384 && rect.height() <= 16384);
    }
    for (const auto& picker : state.pickers)
        if (picker)
            FUZZ_CHECK(picker->isValid() && picker->date().year() >= 1 &&
                       picker->date().year() <= 9999);
    for (const auto& log : state.logs)
        if (log) FUZZ_CHECK(log->text.isValid() && log->background.isValid());
    if (state.feeRates) {
        tarnvik::PositionTexts texts = *state.feeRates;
        texts.buyPrice = texts.sellPrice = "10";
        texts.shares = "100";
        FUZZ_CHECK(std::holds_alternative<tarnvik::PositionInputs>(ReadPositionTexts(texts)));
    }
    if (state.chart.size)
        FUZZ_CHECK(state.chart.size->width() >= 1 && state.chart.size->height() >= 1 &&
                   state.chart.size->width() <= 16384 && state.chart.size->height() <= 16384);
    FUZZ_CHECK(state.chart.recentFiles.size() <= tarnvik::kRecentFileCount);
    FUZZ_CHECK(!state.chart.recentFiles.contains(QString()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(Quiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    scratch = new Scratch;
    scratch->application = std::make_unique<QGuiApplication>(*argc, *argv);
    if (!scratch->directory.isValid()) std::abort();
    std::atexit([] { scratch->directory.remove(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QDir directory(scratch->directory.path());
    const QString path = directory.filePath(QStringLiteral("tarnvik.conf"));
    const QString copy = directory.filePath(QStringLiteral("written.conf"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FUZZ_CHECK(Write(path, bytes));

    const tarnvik::WindowSettings settings(path);
    const tarnvik::SettingsRead read = settings.read();
    FUZZ_CHECK(read.condition == tarnvik::SettingsFileCondition::kRead ||
               read.condition == tarnvik::SettingsFileCondition::kDamaged);
    CheckValues(read.state);

    // What was read, written to a new file, reads back the same and whole.
    const tarnvik::WindowSettings written(copy);
    FUZZ_CHECK(written.save(read.state));
    const tarnvik::SettingsRead back = written.read();
    FUZZ_CHECK(back.condition == tarnvik::SettingsFileCondition::kRead);
    FUZZ_CHECK(back.state == read.state);

    if (read.condition == tarnvik::SettingsFileCondition::kDamaged) {
        const std::optional<QString> aside = settings.keepAside(read.condition);
        FUZZ_CHECK(aside.has_value());
        FUZZ_CHECK(Read(*aside) == bytes);
        QFile::remove(*aside);
    }
    QFile::remove(path);
    QFile::remove(copy);
    return 0;
}
