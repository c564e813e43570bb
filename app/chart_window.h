#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window_settings.h"
#include "chart/chart_drawings.h"
#include "chart/drawing_tools.h"
#include "chart/range_stats.h"
#include "price/price_commands.h"
#include "projections/projected_dates.h"
#include "quotes/daily_bar.h"
#include "series/adjusted_prices.h"
#include "series/periods.h"

class QAction;
class QActionGroup;
class QDockWidget;
class QHelpEvent;
class QKeyEvent;
class QLabel;
class QPointF;
class QMenu;
class QTimer;

namespace tarnvik {

class ChartWidget;
class ScoreDialog;
class FileFollower;
class MarketDesk;
class MarketListPanel;
class UiEffects;
class DrawingBook;
struct ChartWorkbench;
struct StockSignal;

// The pages whose logs the chart's drawings can append to.
enum class LogPage { kPrice, kWave, kSpiral };

// What the chart window takes from the main window: the price page's boxes and the logs.
struct ChartHost {
    std::function<PriceInputs()> priceBoxes;
    std::function<void(LogPage, const std::vector<std::string>&)> appendToLog;
    // The program's market folder and scan dialog; without one the window keeps its own.
    MarketDesk* market = nullptr;
    // A drawing's date run appended to a page's log, for the calendar's marks and the export
    // as the page's own runs are.
    std::function<void(LogPage, const DateCommandRun&)> recordRun;
    // Where the securities' chart state files go; empty: $XDG_DATA_HOME/tarnvik/charts.
    QString stateFolder;
};

// The K-line chart window: opens a price-data file (dialog, drag and drop, recent files), shows
// it, and draws the program's levels and time windows from bars the user picks with a right
// click. Its size, whether it was maximised, and the recent files are remembered with the main
// window's settings (state, applyState); the price unit the user chose for a file holds for the
// rest of the session.
class ChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    ChartWindow(UiEffects& effects, ChartHost host, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // What is remembered between runs, and giving it back: a size never outgrows the screen,
    // a maximised window shows maximised.
    ChartWindowState state() const;
    void applyState(const ChartWindowState& state);

    // Opens a file; a file that cannot be read leaves the chart as it was and shows why.
    bool openFile(const QString& path);
    void openByDialog();
    // Reads the open file again with its prices counted in `unit` (查看 → 价格单位), and
    // keeps that unit for the file until the program ends.
    bool setPriceUnit(PriceUnit unit);
    PriceUnit priceUnit() const { return series_.unit; }
    // Writes the chart as PNG, whole or not at all (an old file stays); false (and a message)
    // on failure.
    bool exportPng(const QString& path);
    void exportByDialog();

    // The tools. Picks are bar indices of the open series.
    void pickHigh(int bar);
    void pickLow(int bar);
    void pickFocal(int bar);
    void pickWaveEnd(int bar);
    void drawPriceCommand(PriceCommand command);
    // From the picked focal bar (a wave's start) and, for 波浪推演, the picked end.
    void drawDateCommand(DateCommand command);
    void clearDrawings();

    // When set, price commands take the price page's two boxes instead of the picked bars.
    void setUsePricePage(bool use);
    // When set, each drawing also appends its command's lines to its page's log.
    void setAppendToLog(bool append);

    // 工具 → 时间窗口检验: the score of the bars on show, in a dialog beside the chart.
    void openScoreDialog();
    ScoreDialog* scoreDialog() const { return scoreDialog_; }
    // The bars the chart shows, and their period and adjustment as the score's title names them.
    const BarSeries& shownSeries() const;
    QString shownPeriod() const;
    QString shownAdjustment() const;
    // The market folder (文件 → 打开数据目录…): its codes listed beside the chart.
    void openFolder(const QString& folder);
    void openFolderByDialog();
    // PageUp (-1) and PageDown (+1): the previous or next code of the folder's list.
    bool stepSecurity(int steps);
    // Reads the open file again and keeps the view's place, the picks and the drawings: the
    // window follows a file a terminal updates. False, with a status message and the chart as
    // it was, when the file cannot be read.
    bool reloadFile();
    // Opens a stock chosen in the scan's table with its swing's two ends picked as high and low
    // and its last turn as the focal bar.
    bool openScannedStock(const QString& file, const StockSignal& signal);
    MarketListPanel* marketList() const { return marketList_; }
    QDockWidget* marketDock() const { return marketDock_; }
    MarketDesk* marketDesk() const { return desk_; }

    ChartWidget* chart() const { return chart_; }
    const QStringList& recentFiles() const { return recent_; }
    QString statusText() const;

    // 查看: the adjustment (asks for the security's events file the first time one is needed;
    // false when none is chosen or it cannot be read), the period, the averages, the turning
    // points and their threshold in percent.
    bool setAdjustment(Adjustment adjustment);
    Adjustment adjustment() const;
    void setPeriod(Period period);
    Period period() const;
    bool chooseEventsFile();  // 查看 → 除权事件文件…
    QString eventsFile() const;
    void setAverage(int length, bool on);
    void setTurningPoints(bool on);
    bool setTurnThreshold(double percent);
    void askTurnThreshold();

    // 画线: a tool waits for its anchors' clicks (with the magnet, on the bar's nearest price;
    // Shift held, on the swing's extreme); 时间窗口 asks for its date command after its click.
    void beginDrawing(DrawingTool tool);
    void setMagnet(bool on);
    // A drawing placed from bars and prices as shown, as a click there would: the drawing's
    // index in the book, nullopt (with the price page's message where it has one) when none.
    std::optional<std::size_t> addDrawing(DrawingTool tool, std::vector<std::pair<int, double>> at,
                                          const std::string& dateCommand = {});
    // 最近波段: the levels of the zigzag's last swing and the windows of the date command
    // (its companion name) from its last pivot.
    bool drawLastSwing(const std::string& dateCommand);
    DrawingBook& drawingBook();
    bool undo();
    bool redo();
    bool deleteSelected();

    // Ctrl+G 转到日期 and 区间统计.
    bool goToDate(const CivilDate& date);
    void goToDateByDialog();
    std::optional<int> crosshairBar() const;
    void showRange(int first, int last);
    const std::optional<RangeStats>& rangeStats() const;
    // The tooltip of a turning point's mark at a point of the chart: its price, its day and the
    // day that confirmed it; empty where there is none.
    QString turnToolTipAt(const QPointF& at) const;
    // Writes the security's state file now (the window otherwise does so shortly after each
    // change and when it closes).
    void saveChartState();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildMenus();
    void setUpMarketFolder();
    void followOpenFile();
    bool load(const QString& path, std::optional<PriceUnit> unit);
    void showBarMenu(int bar, const QPoint& globalPos);
    void rememberRecent(const QString& path);
    void rebuildRecentMenu();
    void updateMarks();
    void updateStatus();
    // Shows a stopped drawing's message, or puts the drawing up and appends its lines.
    void apply(Drawing drawing, bool levels, LogPage page);
    void message(const QString& text);
    std::optional<DateTime> dateOfBar(std::optional<int> bar) const;  // at 00:00
    // Gives an open score dialog the bars on show; their marks left the chart with the old bars.
    void rescoreShownSeries();

    // The workbench (chart_window_view_menu.cpp, chart_drawing_tools.cpp, chart_window_keys.cpp,
    // chart_window_state.cpp).
    enum class Reshow { kFresh, kSamePlace, kFollow };
    void setUpWorkbench();
    void buildViewMenu(QMenu* view);
    void buildDrawingTools(QMenu* tools);
    void reshow(Reshow how);
    void placeDrawings();
    void updateWorkbenchMarks();
    void drawingsChanged();
    void afterDrawingAdded(std::size_t index);
    // Appends a drawing's lines to its page's log when 同时写入日志 is on.
    void logDrawing(std::size_t index);
    bool readEventsFile(const QString& path);
    void restoreChartState();
    QString stateFolder() const;
    void updateViewMenu();
    bool mouseOnChart(QEvent* event);
    bool keyOnChart(QKeyEvent* event);
    bool toolTipOnChart(QHelpEvent* event);
    void setCrosshairBar(std::optional<int> bar);
    std::optional<std::string> chooseDateCommand(const QPoint& globalPos);
    const std::vector<DailyBar>& bars() const;
    void keepDrawingsOnTheirPrices(PriceUnit before);

    UiEffects& effects_;
    ChartHost host_;
    ChartWidget* chart_ = nullptr;
    ScoreDialog* scoreDialog_ = nullptr;
    QLabel* status_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QActionGroup* unitGroup_ = nullptr;
    QString fileName_;
    BarSeries series_;
    QStringList recent_;
    std::map<QString, PriceUnit> chosenUnits_;  // by absolute path
    std::optional<int> high_, low_, focal_, waveEnd_;
    Drawing levelDrawing_, windowDrawing_;
    bool usePricePage_ = false;
    bool appendToLog_ = false;
    MarketDesk* desk_ = nullptr;
    MarketListPanel* marketList_ = nullptr;
    QDockWidget* marketDock_ = nullptr;
    FileFollower* follower_ = nullptr;
    std::unique_ptr<ChartWorkbench> bench_;
    QTimer* saveTimer_ = nullptr;
    QActionGroup* adjustmentGroup_ = nullptr;
    QActionGroup* periodGroup_ = nullptr;
    QActionGroup* toolGroup_ = nullptr;
    QAction* turnsAction_ = nullptr;
    QAction* magnetAction_ = nullptr;
};

}  // namespace tarnvik
