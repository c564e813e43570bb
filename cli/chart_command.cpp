// tarnvik-cli chart: the chart window's picture of a price-data file, rendered without a display.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "chart/averages.h"
#include "chart/chart_state_file.h"
#include "chart/drawing_figure.h"
#include "chart/ex_rights_marks.h"
#include "cli/bar_options.h"
#include "cli/commands.h"
#include "cli/date_command_names.h"
#include "price/price_input.h"
#include "projections/date_commands.h"
#include "quotes/quotes_reader.h"
#include "series/moving_average.h"
#include "widgets/chart_painter.h"
#include "widgets/png_file.h"

namespace tarnvik::cli {
namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
// The largest width or height --size accepts; ParseSize also sets the smallest, 200x150.
constexpr int kMaxSide = 16384;

// Reads "--name A B" and removes it; false when the option does not occur.
bool TakePair(std::vector<std::string>& arguments, std::string_view name, std::string& first,
              std::string& second) {
    // Only the first occurrence is taken. Callers loop to collect repeats, and each call removes
    // the pair it read.
    const auto it = std::find(arguments.begin(), arguments.end(), name);
    if (it == arguments.end()) return false;
    // Fewer than two words after the name is bad usage; the two words are taken as they stand,
    // even when they look like options.
    if (arguments.end() - it < 3) throw UsageError(std::string(name) + " needs two values");
    first = *(it + 1);
    second = *(it + 2);
    arguments.erase(it, it + 3);
    return true;
}

// Accepts only digits on each side of the first 'x', at most five each, so stoi cannot overflow.
// Anything else becomes 0 and fails the range check: '1920x1080' gives {1920, 1080}, while
// '1920X1080' and '800x' are refused.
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

struct LevelsCommandName {
    std::string_view key;
    PriceCommand command;
};
constexpr LevelsCommandName kLevelsCommands[] = {
    {"down", PriceCommand::kHighDown},
    {"up", PriceCommand::kLowUp},
    {"resistance", PriceCommand::kResistance},
    {"support", PriceCommand::kSupport},
};

// Unknown keys are bad usage rather than a default.
PriceCommand LevelsCommandOf(const std::string& key) {
    for (const LevelsCommandName& name : kLevelsCommands)
        if (name.key == key) return name.command;
    throw UsageError("--levels-command must be down, up, resistance or support, not '" + key + "'");
}

// The levels of the price command from HIGH to LOW with `decimals` decimals. The price page's
// messages (an empty box, a high below the low) stop the command as they stop the page (exit 1);
// a text that is no price, or a pair the page would pass over in silence (equal prices, a low
// not above 0), draws nothing and is bad usage.
DrawingFigure LevelFigure(PriceCommand command, const std::string& high, const std::string& low,
                          int decimals, Rgb colour) {
    // PriceFigure runs the price page's command; its outcome says whether it drew levels, gave a
    // message, found an error, or stayed silent.
    DrawingFigure figure = PriceFigure(command, {high, low, decimals}, colour);
    switch (figure.outcome) {
        case PriceOutcome::Kind::kOutput:
        case PriceOutcome::Kind::kMessage:
            return figure;
        case PriceOutcome::Kind::kError:
            // HIGH is checked before LOW, so the message names the first text that is no price;
            // when both parse, control falls through to the general message.
            for (const auto& [name, text] : {std::pair{"HIGH", &high}, std::pair{"LOW", &low}})
                if (!ParsePrice(*text))
                    throw UsageError(std::string("--levels ") + name + " must be a price, not '" +
                                     *text + "'");
            break;
        case PriceOutcome::Kind::kSilent:
            break;
    }
    // Reached by silent outcomes and by errors on two valid prices.
    throw UsageError("--levels needs HIGH above LOW and LOW above 0, not '" + high + "' and '" +
                     low + "'");
}

// "5,10,20,60": lengths from 1 to 999, each once.
std::vector<int> ParseAverageLengths(const std::string& text) {
    std::vector<int> lengths;
    std::size_t start = 0;
    // Looping while start <= size gives a trailing comma an empty last part, which is refused; an
    // empty text is refused the same way.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const bool digits =
            !part.empty() && part.size() <= 3 &&
            std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Three digits at most keep stoi within 0..999, and "0" or "000" give 0, which is refused.
        const int length = digits ? std::stoi(part) : 0;
        if (length < 1 || std::find(lengths.begin(), lengths.end(), length) != lengths.end())
            throw UsageError(
                "--ma must list lengths from 1 to 999, each once, as 5,10,20,60, not '" + text +
                "'");
        lengths.push_back(length);
        // Skips the comma; past the end, start exceeds the size and the loop stops.
        start = comma + 1;
    }
    return lengths;
}

// "sh600000  周线  前复权": the code of a terminal's file, else the file's name.
std::string ChartTitle(const std::string& file, const BarOptions& options) {
    std::string title = SecurityKey(file);
    // When SecurityKey gives the path back unchanged, the file's stem is used, e.g. 'data/abc.csv'
    // becomes 'abc'.
    if (title == file) title = std::filesystem::path(file).stem().string();
    if (options.period != Period::kDay) title += "  " + std::string(PeriodTitle(options.period));
    if (options.adjustment != Adjustment::kNone)
        title += "  " + std::string(AdjustmentTitle(options.adjustment));
    return title;
}

// Qt's own notes (a missing runtime directory and the like) are not the companion's output.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Only critical and fatal notes reach stderr; all others are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A display-less application for the painter's fonts, unless one is running already.
std::unique_ptr<QGuiApplication> OffscreenApplication() {
    // Returns null when an application exists, so the caller may hold an empty pointer.
    if (QCoreApplication::instance()) return nullptr;
    // A platform the user has set already is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtNotes);
    // Static storage, because QGuiApplication needs argc and argv to stay valid for its whole
    // life.
    static int argc = 1;
    static char name[] = "tarnvik-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

const std::string& ChartUsage() {
    // Built once; the list of date command names is filled in at that point.
    static const std::string kUsage =

        "tarnvik-cli chart FILE -o OUT.png [--size WxH] [--levels HIGH LOW [--levels-command "
        "down|up|resistance|support]] [--windows COMMAND FOCAL] [--ma 5,10,20,60] [--from DATE] "
        "[--to DATE] [--period day|week|month] [--adjust none|forward|back --events EVENTS] "
        "[--unit 0.01|0.001] [--log]\n"
        "  renders the chart window's picture of FILE to a PNG, without a display; OUT.png is\n"
        "  replaced only once it is written whole. The title names the security, a legend each\n"
        "  drawing.\n"
        "  --size     picture size in pixels (default 1280x720)\n"
        "  --levels   the golden-section levels between HIGH and LOW (HIGH above LOW, LOW above\n"
        "             0); may be given several times, each a drawing of its own colour\n"
        "  --levels-command  the price command of the levels: down (高点下跌, default), up\n"
        "             (低点上涨), resistance (阻力线, from LOW) or support (支撑线, from HIGH); "
        "once\n"
        "             for all --levels, or once for each in order\n"
        "  --windows  the projected dates of " +
        OneDateCommandNames(", ", " or ") +
        "\n"
        "             around the date FOCAL (1582-10-05 to 1582-10-14 did not exist); may be\n"
        "             given several times\n"
        "  --ma       moving averages of the close over these numbers of bars, with MA5 and MA10\n"
        "             of the volume\n"
        "  --from, --to  the bars shown, both included (default: all, and the windows' dates)\n"
        "  --period   day (default), week or month bars\n"
        "  --adjust   none (default), forward (前复权) or back (后复权), from the ex-rights "
        "events\n"
        "             file EVENTS; ex-rights days are marked 除权\n"
        "  --unit     the yuan a day file's whole numbers count (default: as its name says)\n"
        "  --log      print the drawings' log lines, as the window appends them to its pages\n";
    return kUsage;
}

CommandResult RunChart(Arguments arguments) {
    // A copy, so options can be removed; exactly the file must remain afterwards.
    std::vector<std::string> rest(arguments.begin(), arguments.end());
    std::string out;
    // Missing -o is reported only after the file argument checks below.
    TakeOption(rest, "-o", out);
    std::string size = std::to_string(kDefaultWidth) + "x" + std::to_string(kDefaultHeight);
    // The default goes through ParseSize like a given size.
    TakeOption(rest, "--size", size);
    struct LevelsOption {
        std::string high, low;
    };
    std::vector<LevelsOption> levels;
    // Collects every --levels pair in the order given.
    for (LevelsOption option; TakePair(rest, "--levels", option.high, option.low);)
        levels.push_back(option);
    std::vector<PriceCommand> levelsCommands;
    for (std::string key; TakeOption(rest, "--levels-command", key);)
        levelsCommands.push_back(LevelsCommandOf(key));
    // One --levels-command applies to every --levels; several must match the --levels one to one.
    if (levelsCommands.size() > 1 && levelsCommands.size() != levels.size())
        throw UsageError("--levels-command must be given once, or once for each --levels");
    if (!levelsCommands.empty() && levels.empty())
        throw UsageError("--levels-command needs --levels HIGH LOW");
    struct WindowsOption {
        std::string command, focal;
    };
    std::vector<WindowsOption> windows;
    for (WindowsOption option; TakePair(rest, "--windows", option.command, option.focal);)
        windows.push_back(option);
    std::string maText, fromText, toText;
    const std::vector<int> averages =
        TakeOption(rest, "--ma", maText) ? ParseAverageLengths(maText) : std::vector<int>();
    const bool hasFrom = TakeOption(rest, "--from", fromText);
    const bool hasTo = TakeOption(rest, "--to", toText);
    // Only the first --log is removed; a second one would be left over and refused as an
    // unexpected argument.
    const auto logAt = std::find(rest.begin(), rest.end(), "--log");
    const bool log = logAt != rest.end();
    if (log) rest.erase(logAt);
    // Taken last among the options, so what remains should be the file alone.
    const BarOptions barOptions = TakeBarOptions(rest);
    if (rest.empty()) throw UsageError("missing the price-data FILE");
    if (rest.size() > 1) throw UsageError("unexpected argument '" + rest[1] + "'");
    if (out.empty()) throw UsageError("missing -o OUT.png");
    // The size is checked only once the file and -o are known to be present.
    const auto [width, height] = ParseSize(size);
    std::optional<int> from, to;
    if (hasFrom) from = ParseDateArgument(fromText).day;
    if (hasTo) to = ParseDateArgument(toText).day;
    if (from && to && *from > *to)
        throw UsageError("--from " + fromText + " is after --to " + toText);
    std::vector<DrawingFigure> figures;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        // A one-element array, since DateFigure takes a list of focal dates.
        const DateTime focal[] = {ParseCalendarDateArgument(windows[k].focal)};
        // DateFigure gives nullopt for a command name it does not know.
        std::optional<DrawingFigure> figure = DateFigure(windows[k].command, focal, {});
        if (!figure)
            throw UsageError("unknown date command '" + windows[k].command + "' (" +
                             OneDateCommandNames(", ", " or ") + ")");
        figures.push_back(std::move(*figure));
    }
    const auto levelsCommand = [&](std::size_t k) {
        return levelsCommands.empty()       ? PriceCommand::kHighDown
               : levelsCommands.size() == 1 ? levelsCommands[0]
                                            : levelsCommands[k];
    };
    CommandResult result;
    // The levels are tried with 2 decimals before the file is read, so bad levels fail without
    // reading it. Usage errors throw, and a page message ends the command with exit status 1.
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const DrawingFigure figure =
            LevelFigure(levelsCommand(k), levels[k].high, levels[k].low, 2, {});
        if (figure.outcome == PriceOutcome::Kind::kMessage) {
            result.exitCode = 1;
            result.message = figure.message;
            return result;
        }
    }

    // A read failure already carries exit status 1 and its message.
    const BarsRead read = ReadBars(rest[0], barOptions);
    if (!read.ok()) return read.failure;
    const std::vector<DailyBar>& bars = read.shown.series.bars;
    const PriceUnit unit = read.shown.series.unit;
    // Levels first, then windows, as the legend lists them; each in the palette's next colour,
    // labelled with the decimals of the file's unit, as the window labels them.
    std::vector<DrawingFigure> levelFigures;
    // Built again with the decimals of the file's unit, for the labels.
    for (std::size_t k = 0; k < levels.size(); ++k)
        levelFigures.push_back(
            LevelFigure(levelsCommand(k), levels[k].high, levels[k].low, UnitDecimals(unit), {}));
    figures.insert(figures.begin(), levelFigures.begin(), levelFigures.end());
    for (std::size_t k = 0; k < figures.size(); ++k)
        figures[k].colour = DrawingColour(static_cast<int>(k));
    if (log)
        for (const DrawingFigure& figure : figures)
            result.lines.insert(result.lines.end(), figure.logLines.begin(), figure.logLines.end());

    ChartMarks marks;
    marks.title = ChartTitle(rest[0], barOptions);
    marks.drawings = std::move(figures);
    marks.exRights = ExRightsMarks(read.shown);
    // Averages are computed only when --ma was given.
    if (!averages.empty()) marks.averages = ComputeAverages(bars, averages, kVolumeAverageLengths);

    // Kept until the function returns, since the painter's font and rendering need the application
    // alive.
    const auto application = OffscreenApplication();
    ChartView view(bars, unit,
                   barOptions.period == Period::kWeek    ? TimeAxis::Step::kWeek
                   : barOptions.period == Period::kMonth ? TimeAxis::Step::kMonth
                                                         : TimeAxis::Step::kWeekday);
    // Measured from the application font before the resize, so the layout reserves the right axis
    // width.
    view.setPriceAxisWidth(PriceAxisWidthFor(view, QGuiApplication::font()));
    view.resize(width, height);
    // The bars asked for, or all of them and the windows' dates that reach past the last bar.
    double first = 0, last = std::max(0, view.barCount() - 1);
    if (from || to) {
        const auto inRange = [&](const DailyBar& bar) {
            // A bar date that cannot be encoded becomes day 0 and so falls before any --from.
            const int day = TryEncodeDate(bar.date.year, bar.date.month, bar.date.day).value_or(0);
            return (!from || day >= *from) && (!to || day <= *to);
        };
        // The shown run starts at the first bar inside the dates and ends before the next bar
        // outside them.
        const auto begin = std::find_if(bars.begin(), bars.end(), inRange);
        if (begin == bars.end()) {
            result.exitCode = 1;
            // Log lines are dropped, so only the failure is printed.
            result.lines.clear();
            // The message quotes the bounds given and leaves a missing one blank.
            result.message = rest[0] + ": " + (hasFrom ? fromText : "") + " 至 " +
                             (hasTo ? toText : "") + " 没有K线";
            return result;
        }
        const auto end =
            std::find_if(begin, bars.end(), [&](const DailyBar& b) { return !inRange(b); });
        first = static_cast<double>(begin - bars.begin());
        last = static_cast<double>(end - bars.begin() - 1);
    } else {
        // Not beyond a third of the bars again: the last windows of a focal command lie decades
        // ahead and would squeeze the bars into a corner.
        const double reach = last + std::max(10.0, (last + 1) / 3);
        for (const DrawingFigure& figure : marks.drawings)
            for (const WindowLine& window : figure.windows)
                last = std::max(last, std::min(reach, view.axis().SlotOf(window.day) + 1));
    }
    // Adds 3% of the span plus one slot as a margin on the right; e.g. 0 to 299 shows 0 to 308.97.
    view.ShowSlots(first, first + (last - first) * 1.03 + 1);
    const QImage image = RenderChart(view, marks, ChartStyle());
    // A failed save replaces the result with exit status 1 and a message naming OUT, and any log
    // lines are dropped.
    if (!SavePngFile(image, QString::fromStdString(out))) {
        result.exitCode = 1;
        result.lines.clear();
        result.message = out + ": 无法写入文件";
    }
    return result;
}

}  // namespace tarnvik::cli
