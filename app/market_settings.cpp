/*
 * Reads and writes the market folder and the scan dialog's keys between a QSettings file and a
 * WindowState. Every value is stored as text. On reading, Text accepts a key only when it holds a
 * string, and Number also needs a finite value within inclusive bounds. A missing or malformed key
 * leaves its scan field as it was, while the two folders fall back to an empty string.
 * WriteMarketKeys stores numbers through QString::number, so reading them back passes through the
 * same checks.
 */
#include "app/market_settings.h"

#include <QSettings>
#include <cmath>
#include <optional>

#include "app/window_settings.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr const char* kMarketFolderKey = "market/folder";
constexpr const char* kScanFolderKey = "scan/folder";
constexpr const char* kScanZigzagKey = "scan/zigzag";
constexpr const char* kScanCommandKey = "scan/command";
constexpr const char* kScanWithinKey = "scan/within";
constexpr const char* kScanNearKey = "scan/near";

// A missing key gives an invalid QVariant, whose type is not QString, so it yields nullopt like
// any non-string value.
std::optional<QString> Text(const QSettings& file, const char* key) {
    const QVariant value = file.value(QString::fromLatin1(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// Both bounds are inclusive: with least 0 and most 10, "10" gives 10, while "10.5", "abc" or "inf"
// give nullopt.
std::optional<double> Number(const QSettings& file, const char* key, double least, double most) {
    const std::optional<QString> text = Text(file, key);
    if (!text) return std::nullopt;
    bool ok = false;
    const double value = text->toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < least || value > most) return std::nullopt;
    return value;
}

// A command name is accepted only when it is found and its kind is kFocal; a known name of any
// other kind is refused like an unknown one.
std::optional<DateCommand> Command(const QSettings& file) {
    const std::optional<QString> key = Text(file, kScanCommandKey);
    if (!key) return std::nullopt;
    const std::optional<DateCommand> command = FindDateCommand(key->toStdString());
    if (!command || (*command)->kind != DateCommandKind::kFocal) return std::nullopt;
    return command;
}

}  // namespace

void ReadMarketKeys(const QSettings& file, WindowState& state) {
    state.marketFolder = Text(file, kMarketFolderKey).value_or(QString());
    ScanParameters& scan = state.scan;
    scan.folder = Text(file, kScanFolderKey).value_or(QString());
    scan.zigzagPercent = Number(file, kScanZigzagKey, kLeastZigzagPercent, kMostZigzagPercent)
                             .value_or(scan.zigzagPercent);
    scan.command = Command(file).value_or(scan.command);
    // The count must also be whole: "3" sets 3, while "2.5" fails the floor test and leaves
    // withinWeekdays unchanged.
    if (const std::optional<double> within = Number(file, kScanWithinKey, 0, kMostWithinWeekdays);
        within && *within == std::floor(*within))
        scan.withinWeekdays = static_cast<int>(*within);
    scan.nearPercent = Number(file, kScanNearKey, 0, kMostNearPercent).value_or(scan.nearPercent);
}

void WriteMarketKeys(QSettings& file, const WindowState& state) {
    const ScanParameters& scan = state.scan;
    file.setValue(QString::fromLatin1(kMarketFolderKey), state.marketFolder);
    file.setValue(QString::fromLatin1(kScanFolderKey), scan.folder);
    // Whole hundredths, as the dialog holds them; "8" and "1.5" read back as they were.
    file.setValue(QString::fromLatin1(kScanZigzagKey), QString::number(scan.zigzagPercent));
    // The command is written by name, and Command looks the name up again when reading.
    file.setValue(QString::fromLatin1(kScanCommandKey), FromUtf8(scan.command->name));
    file.setValue(QString::fromLatin1(kScanWithinKey), QString::number(scan.withinWeekdays));
    file.setValue(QString::fromLatin1(kScanNearKey), QString::number(scan.nearPercent));
}

}  // namespace tarnvik
