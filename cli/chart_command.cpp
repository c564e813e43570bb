// tarnvik-cli chart: the chart window's picture of a price-data file, rendered without a display.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cli/commands.h"
#include "cli/date_command_names.h"
#include "price/price_input.h"
#include "projections/date_commands.h"
#include "quotes/quotes_reader.h"
#include "widgets/chart_painter.h"
#include "widgets/png_file.h"

namespace tarnvik::cli {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr int kMaxSide = 16384;

// Reads "--name A B" and removes it; false when the option does not occur.
bool TakePair(std::vector<std::string>& arguments, std::string_view name, std::string& first,
              std::string& second) {
    const auto it = std::find(arguments.begin(), arguments.end(), name);
    if (it == arguments.end()) return false;
    if (arguments.end() - it < 3) throw UsageError(std::string(name) + " needs two values");
    first = *(it + 1);
    second = *(it + 2);
    arguments.erase(it, it + 3);
    return true;
}

std::pair<int, int> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    const auto number = [&](const std::string& part) {
        if (part.empty() || part.size() > 5 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
        return std::stoi(part);
    };
    const int w = x == std::string::npos ? 0 : number(text.substr(0, x));
    const int h = x == std::string::npos ? 0 : number(text.substr(x + 1));
    if (w < 200 || h < 150 || w > kMaxSide || h > kMaxSide)
        throw UsageError("--size must be WxH, from 200x150 to 16384x16384, not '" + text + "'");
    return {w, h};
}

// The levels of 高点下跌 from HIGH to LOW with `decimals` decimals. The price page's messages
// (an empty box, a high below the low) stop the command as they stop the page (exit 1); a text
// that is no price, or a pair the page would pass over in silence (equal prices, a low not above
// 0), draws nothing and is bad usage.
Drawing LevelDrawing(const std::string& high, const std::string& low, int decimals) {
    Drawing drawing = DrawPriceCommand(PriceCommand::kHighDown, {high, low, decimals});
    switch (drawing.outcome) {
        case PriceOutcome::Kind::kOutput:
        case PriceOutcome::Kind::kMessage:
            return drawing;
        case PriceOutcome::Kind::kError:
            for (const auto& [name, text] : {std::pair{"HIGH", &high}, std::pair{"LOW", &low}})
                if (!ParsePrice(*text))
                    throw UsageError(std::string("--levels ") + name + " must be a price, not '" +
                                     *text + "'");
            break;
        case PriceOutcome::Kind::kSilent:
            break;
    }
    throw UsageError("--levels needs HIGH above LOW and LOW above 0, not '" + high + "' and '" +
                     low + "'");
}

// Qt's own notes (a missing runtime directory and the like) are not the companion's output.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A display-less application for the painter's fonts, unless one is running already.
std::unique_ptr<QGuiApplication> OffscreenApplication() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtNotes);
    static int argc = 1;
    static char name[] = "tarnvik-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

const std::string& ChartUsage() {
    static const std::string kUsage =
        "tarnvik-cli chart FILE -o OUT.png [--size WxH] [--levels HIGH LOW] [--windows COMMAND "
        "FOCAL] [--unit 0.01|0.001]\n"
        "  renders the chart window's picture of FILE to a PNG, without a display; OUT.png is\n"
        "  replaced only once it is written whole\n"
        "  --size     picture size in pixels (default 1280x720)\n"
        "  --levels   the golden-section levels of 高点下跌 from HIGH to LOW (HIGH above LOW,\n"
        "             LOW above 0)\n"
        "  --windows  the projected dates of " +
        DateCommandNames(true, ", ", " or ") +
        "\n"
        "             around the date FOCAL (1582-10-05 to 1582-10-14 did not exist)\n"
        "  --unit     the yuan a day file's whole numbers count (default: as its name says)\n";
    return kUsage;
}

CommandResult RunChart(Arguments arguments) {
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    std::string out;
    TakeOption(rest, "-o", out);
    std::string size = std::to_string(kDefaultWidth) + "x" + std::to_string(kDefaultHeight);
    TakeOption(rest, "--size", size);
    std::string high, low, command, focalText, unitText;
    const bool levels = TakePair(rest, "--levels", high, low);
    const bool windows = TakePair(rest, "--windows", command, focalText);
    std::optional<PriceUnit> unit;
    if (TakeOption(rest, "--unit", unitText)) {
        unit = ParsePriceUnit(unitText);
        if (!unit) throw UsageError("--unit must be 0.01 or 0.001, not '" + unitText + "'");
    }
    if (rest.empty()) throw UsageError("missing the price-data FILE");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");
    if (out.empty()) throw UsageError("missing -o OUT.png");
    const auto [width, height] = ParseSize(size);
    std::optional<DateCommandRun> windowRun;
    if (windows) {
        const std::optional<DateCommand> named = FindDateCommand(command);
        if (!named || (*named)->kind != DateCommandKind::kFocal)
            throw UsageError("unknown date command '" + command + "' (" +
                             DateCommandNames(true, ", ", " or ") + ")");
        windowRun = DateCommandRun{*named, ParseCalendarDateArgument(focalText)};
    }
    CommandResult result;
    if (levels) {
        const Drawing drawing = LevelDrawing(high, low, 2);
        if (drawing.outcome == PriceOutcome::Kind::kMessage) {
            result.exitCode = 1;
            result.message = drawing.message;
            return result;
        }
    }

    const QuotesReadResult file = ReadQuotesFile(rest[0], unit);
    if (!file.ok()) {
        result.exitCode = 1;
        result.message = QuotesFileMessage(rest[0], file.error);
        return result;
    }
    ChartMarks marks;
    // Labelled with the decimals of the file's unit, as the window labels them.
    if (levels) marks.levels = LevelDrawing(high, low, UnitDecimals(file.series.unit)).levels;
    if (windowRun) marks.windows = DrawDateCommand(*windowRun).windows;

    const auto application = OffscreenApplication();
    ChartView view(file.series.bars, file.series.unit);
    view.setPriceAxisWidth(PriceAxisWidthFor(view, QGuiApplication::font()));
    view.resize(width, height);
    view.FitAll();
    // Room for the windows that reach past the last bar.
    if (!marks.windows.empty()) {
        const double lastSlot = view.axis().SlotOf(
            std::max_element(marks.windows.begin(), marks.windows.end(),
                             [](const WindowLine& a, const WindowLine& b) { return a.day < b.day; })
                ->day);
        const double slotCount =
            std::max(lastSlot + 1, static_cast<double>(view.barCount())) * 1.03;
        view.ZoomAt(view.layout().price.left,
                    view.layout().price.width / slotCount / view.slotWidth());
        view.ShowFirst();
    }
    const QImage image = RenderChart(view, marks, ChartStyle());
    if (!SavePngFile(image, QString::fromStdString(out))) {
        result.exitCode = 1;
        result.message = out + ": 无法写入文件";
    }
    return result;
}

}  // namespace tarnvik::cli
