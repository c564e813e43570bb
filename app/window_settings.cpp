#include "app/window_settings.h"

#include "app/market_settings.h"
#include "widgets/qt_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>
#include <variant>

namespace tarnvik {
namespace {

// Keys of the file; the log and picker keys in the order of WindowState's enums.
constexpr const char* kDecimalsKey = "prices/decimals";
constexpr std::array<const char*, WindowState::kLogCount> kLogKeys = {"logs/price", "logs/wave",
                                                                      "logs/spiral"};
constexpr const char* kGeometryKey = "window/geometry";
constexpr std::array<const char*, WindowState::kPickerCount> kPickerKeys = {
    "pickers/waveStart", "pickers/waveEnd", "pickers/focalDate"};
constexpr const char* kSaveFolderKey = "files/saveFolder";
constexpr const char* kMarksVisibleKey = "calendar/marksVisible";
constexpr const char* kRemindDayBeforeKey = "export/remindDayBefore";
constexpr const char* kCommissionKey = "calculator/commission";
constexpr const char* kMinimumCommissionKey = "calculator/minimumCommission";
constexpr const char* kStampDutyKey = "calculator/stampDuty";
constexpr const char* kTransferFeeKey = "calculator/transferFee";
// The chart window's, as it kept them itself before, so that a user's recent files stay.
constexpr const char* kChartSizeKey = "chart/size";
constexpr const char* kChartMaximizedKey = "chart/maximized";
constexpr const char* kChartRecentFilesKey = "chart/recentFiles";

// A window larger than this is a damaged value, not a screen.
constexpr int kLargestExtent = 16384;
constexpr int kSmallestWidth = 880;
constexpr int kSmallestHeight = 488;

// Names tried for a copy of a damaged file when one of the same second exists.
constexpr int kAsideAttempts = 100;

QString Key(const char* group, const char* field) {
    return QString::fromLatin1(group) + u'/' + QString::fromLatin1(field);
}

std::optional<QString> ReadString(const QSettings& file, const QString& key) {
    const QVariant value = file.value(key);
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// An on/off switch, stored as "true" or "false"; anything else is no value.
std::optional<bool> ReadSwitch(const QSettings& file, const char* key) {
    const std::optional<QString> text = ReadString(file, QString::fromLatin1(key));
    if (text == QStringLiteral("true")) return true;
    if (text == QStringLiteral("false")) return false;
    return std::nullopt;
}

void WriteSwitch(QSettings& file, const char* key, bool on) {
    file.setValue(QString::fromLatin1(key), on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<QColor> ReadColour(const QSettings& file, const QString& key) {
    const std::optional<QString> text = ReadString(file, key);
    if (!text) return std::nullopt;
    const QColor colour = QColor::fromString(*text);
    if (!colour.isValid()) return std::nullopt;
    // As the file keeps a colour: opaque, eight bits a channel ("#AARRGGBB" and
    // "#RRRGGGBBB" read too).
    return QColor(colour.rgb());
}

std::optional<LogLook> ReadLog(const QSettings& file, const char* group) {
    const std::optional<QString> fontText = ReadString(file, Key(group, "font"));
    const std::optional<QColor> text = ReadColour(file, Key(group, "text"));
    const std::optional<QColor> background = ReadColour(file, Key(group, "background"));
    QFont font;
    if (!fontText || !font.fromString(*fontText) || !text || !background) return std::nullopt;
    if (font.pointSizeF() > 200 || font.pixelSize() > 300) return std::nullopt;
    // QFont reads some texts it cannot write back (a stray NUL, an overlong number): such a
    // font is a damaged value, not one to carry on.
    QFont again;
    if (!again.fromString(font.toString()) || again != font) return std::nullopt;
    return LogLook{font, *text, *background};
}

std::optional<QRect> ReadGeometry(const QSettings& file) {
    const QVariant value = file.value(QString::fromLatin1(kGeometryKey));
    if (value.typeId() != QMetaType::QRect) return std::nullopt;
    const QRect rect = value.toRect();
    const bool sane = rect.width() >= kSmallestWidth && rect.height() >= kSmallestHeight &&
                      rect.width() <= kLargestExtent && rect.height() <= kLargestExtent &&
                      std::abs(rect.x()) <= kLargestExtent && std::abs(rect.y()) <= kLargestExtent;
    if (!sane) return std::nullopt;
    return rect;
}

std::optional<QDateTime> ReadPicker(const QSettings& file, const char* key) {
    const std::optional<QString> text = ReadString(file, QString::fromLatin1(key));
    if (!text) return std::nullopt;
    QDateTime value = QDateTime::fromString(*text, Qt::ISODate);
    if (!value.isValid() || value.date().year() < 1 || value.date().year() > 9999)
        return std::nullopt;
    // Whole seconds, as the file is written ("18:45.00002" reads as 18:45:00.001).
    const QTime time = value.time();
    value.setTime(QTime(time.hour(), time.minute(), time.second()));
    return value;
}

std::optional<QSize> ReadChartSize(const QSettings& file) {
    const QVariant value = file.value(QString::fromLatin1(kChartSizeKey));
    if (value.typeId() != QMetaType::QSize) return std::nullopt;
    const QSize size = value.toSize();
    if (size.width() < 1 || size.height() < 1 || size.width() > kLargestExtent ||
        size.height() > kLargestExtent)
        return std::nullopt;
    return size;
}

// A list of one reads back as its only text; empty names are no files.
QStringList ReadRecentFiles(const QSettings& file) {
    const QVariant value = file.value(QString::fromLatin1(kChartRecentFilesKey));
    QStringList names;
    if (value.typeId() == QMetaType::QStringList)
        names = value.toStringList();
    else if (value.typeId() == QMetaType::QString)
        names = {value.toString()};
    names.removeAll(QString());
    return names.mid(0, kRecentFileCount);
}

// The four rates, checked by the calculator's own reader on a sample trade.
std::optional<PositionTexts> ReadFeeRates(const QSettings& file) {
    PositionTexts rates = DefaultRateTexts();
    rates.buyPrice = rates.sellPrice = "10";
    rates.shares = "100";
    const std::pair<const char*, std::string*> fields[] = {
        {kCommissionKey, &rates.commission},
        {kMinimumCommissionKey, &rates.minimumCommission},
        {kStampDutyKey, &rates.stampDuty},
        {kTransferFeeKey, &rates.transferFee},
    };
    for (const auto& [key, field] : fields) {
        const std::optional<QString> text = ReadString(file, QString::fromLatin1(key));
        if (!text) return std::nullopt;
        *field = text->toStdString();
    }
    if (std::holds_alternative<std::string>(ReadPositionTexts(rates))) return std::nullopt;
    rates.buyPrice = rates.sellPrice = rates.shares = {};
    return rates;
}

// What the file at `path` is before QSettings opens it: a reader must not wait on a pipe or a
// device, nor take a file it cannot open for an empty one.
SettingsFileCondition ConditionBeforeReading(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return SettingsFileCondition::kAbsent;
    if (!info.isFile()) return SettingsFileCondition::kUnreadable;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) return SettingsFileCondition::kUnreadable;
    return SettingsFileCondition::kRead;
}

std::filesystem::path ToPath(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

}  // namespace

QString WindowSettings::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tarnvik/tarnvik.conf");
}

SettingsRead WindowSettings::read() const {
    SettingsRead result;
    result.condition = ConditionBeforeReading(filePath_);
    if (result.condition != SettingsFileCondition::kRead) return result;
    const QSettings file(filePath_, QSettings::IniFormat);
    // A line QSettings cannot parse costs only that line: the keys of the others are read. It
    // parses a section when first asked for one of its keys, and only then finds its faults.
    file.allKeys();
    if (file.status() == QSettings::FormatError)
        result.condition = SettingsFileCondition::kDamaged;
    else if (file.status() != QSettings::NoError)
        result.condition = SettingsFileCondition::kUnreadable;
    WindowState& state = result.state;

    const QVariant decimals = file.value(QString::fromLatin1(kDecimalsKey));
    bool isNumber = false;
    const int places = decimals.toString().toInt(&isNumber);
    if (decimals.typeId() == QMetaType::QString && isNumber && (places == 2 || places == 4))
        state.decimals = places;
    for (int i = 0; i < WindowState::kLogCount; ++i)
        state.logs[static_cast<std::size_t>(i)] =
            ReadLog(file, kLogKeys[static_cast<std::size_t>(i)]);
    state.geometry = ReadGeometry(file);
    for (int i = 0; i < WindowState::kPickerCount; ++i)
        state.pickers[static_cast<std::size_t>(i)] =
            ReadPicker(file, kPickerKeys[static_cast<std::size_t>(i)]);
    if (const std::optional<QString> folder = ReadString(file, QString::fromLatin1(kSaveFolderKey));
        folder && QDir(*folder).exists())
        state.saveFolder = *folder;
    state.feeRates = ReadFeeRates(file);
    state.marksVisible = ReadSwitch(file, kMarksVisibleKey).value_or(state.marksVisible);
    state.remindDayBefore = ReadSwitch(file, kRemindDayBeforeKey).value_or(state.remindDayBefore);
    state.chart.size = ReadChartSize(file);
    state.chart.maximized = ReadSwitch(file, kChartMaximizedKey).value_or(state.chart.maximized);
    state.chart.recentFiles = ReadRecentFiles(file);
    ReadMarketKeys(file, state);
    return result;
}

std::optional<QString> WindowSettings::keepAside(SettingsFileCondition condition) const {
    if (condition == SettingsFileCondition::kAbsent || condition == SettingsFileCondition::kRead)
        return std::nullopt;
    const QString stem = filePath_ + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
        const QString aside =
            attempt == 1 ? stem : stem + QStringLiteral("-") + QString::number(attempt);
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink()) continue;
        std::error_code error;
        // std::filesystem, not QFile: QFile::rename falls back to copying, which would open
        // (and wait on) a pipe.
        if (condition == SettingsFileCondition::kDamaged)
            std::filesystem::copy_file(ToPath(filePath_), ToPath(aside), error);
        else
            std::filesystem::rename(ToPath(filePath_), ToPath(aside), error);
        if (!error) return aside;
        if (error != std::errc::file_exists) return std::nullopt;
    }
    return std::nullopt;
}

bool WindowSettings::save(const WindowState& state) const {
    // What cannot be read is not written over (QSettings would read it first, or wait on it).
    if (ConditionBeforeReading(filePath_) == SettingsFileCondition::kUnreadable) return false;
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSettings file(filePath_, QSettings::IniFormat);
    file.setValue(QString::fromLatin1(kDecimalsKey), QString::number(state.decimals));
    for (std::size_t i = 0; i < state.logs.size(); ++i) {
        if (!state.logs[i]) continue;
        file.setValue(Key(kLogKeys[i], "font"), state.logs[i]->font.toString());
        file.setValue(Key(kLogKeys[i], "text"), state.logs[i]->text.name());
        file.setValue(Key(kLogKeys[i], "background"), state.logs[i]->background.name());
    }
    if (state.geometry) file.setValue(QString::fromLatin1(kGeometryKey), *state.geometry);
    for (std::size_t i = 0; i < state.pickers.size(); ++i)
        if (state.pickers[i])
            file.setValue(QString::fromLatin1(kPickerKeys[i]),
                          state.pickers[i]->toString(Qt::ISODate));
    file.setValue(QString::fromLatin1(kSaveFolderKey), state.saveFolder);
    if (state.feeRates) {
        file.setValue(QString::fromLatin1(kCommissionKey), FromUtf8(state.feeRates->commission));
        file.setValue(QString::fromLatin1(kMinimumCommissionKey),
                      FromUtf8(state.feeRates->minimumCommission));
        file.setValue(QString::fromLatin1(kStampDutyKey), FromUtf8(state.feeRates->stampDuty));
        file.setValue(QString::fromLatin1(kTransferFeeKey), FromUtf8(state.feeRates->transferFee));
    }
    WriteSwitch(file, kMarksVisibleKey, state.marksVisible);
    WriteSwitch(file, kRemindDayBeforeKey, state.remindDayBefore);
    if (state.chart.size) file.setValue(QString::fromLatin1(kChartSizeKey), *state.chart.size);
    WriteSwitch(file, kChartMaximizedKey, state.chart.maximized);
    file.setValue(QString::fromLatin1(kChartRecentFilesKey), state.chart.recentFiles);
    WriteMarketKeys(file, state);
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace tarnvik
