#pragma once

// Names of the window. The old short names stay as each widget's objectName(), by which tests and
// automation find them; the members and handlers carry the descriptive names. A date command's
// button shows its caption from the command table and runs it by its companion name.
//
//   objectName            member / handler                         caption
//   ---------------------------------------------------------------------------------------
//   form1                 MainWindow                               Tarnvik股票预测 V 6.0
//   (menu bar)            mainMenu
//   N14                   systemMenu (local)                       系统
//   N1                    fileMenu (local)                         文件
//   N2                    onSavePriceLog                           另存为
//   N6                    onExit                                   退出
//   N8                    settingsMenu (local)                     设置
//   N9                    onChoosePriceLogFont                     字体
//   N10                   onChoosePriceLogBackground               背景色
//   N3, N13               spacerAfterSystem, spacerAfterTools      (blank)
//   N4                    toolsMenu (local)                        工具
//   N11                   onShowPricePage                          黄金目标
//   N24                   onShowSpiralPage                         螺旋历法
//   N12                   onShowWavePage                           大盘波浪
//   N7                    onOpenTextEditor                         记事本
//   N5                    onOpenCalculator                         计算器
//   NChart                onOpenChart                              K线图…
//   NPnl                  onOpenPositionCalculator                 盈亏计算…
//   NScan                 onOpenMarketScan                         选股扫描…
//   N20                   calendarAction (local), onShowCalendarPage  万年历
//   N16                   aboutMenu (local), onShowAboutPage       关于
//   N15                   onOpenHelp                               帮助
//   pm1                   editMenu                                 (pop-up of logs and boxes)
//   NCut, NCopy, NPaste   onCut, onCopy, onPaste                   剪切, 复制, 粘贴
//   TopPnl                bannerStrip
//   img2, img3            leftBanner, rightBanner
//   pgc1                  pages
//   ts1                   pricePage                                数值运算
//     mmo1                priceLog
//     lbl4, edt2          highPriceEdit                            输入高点
//     lbl3, edt1          lowPriceEdit, onPriceTextChanged         输入低点
//     rb1                 decimalsGroup                            保留小数
//     (rb1 items)         twoDecimalsButton, fourDecimalsButton    保留2位, 保留4位
//     btn1                highDownButton, onHighDown               高点下跌
//     btn3                lowUpButton, onLowUp                     低点上涨
//     btn4                resistanceButton, onResistance           阻力线
//     btn5                supportButton, onSupport                 支撑线
//     btn8                clearPriceLogButton, onClearPriceLog     清屏
//   ts2                   wavePage                                 大盘波浪
//     mmo2                waveLog
//     lbl1, ChnCalendarPicker1  waveStartPicker                    波段起点
//     lbl2, ChnCalendarPicker2  waveEndPicker                      波段终点
//     btn6                runDateCommand(stock)                    个股推演
//     btn7                runDateCommand(index)                    大盘推演
//     btn9                runDateCommand(wave)                     波浪推演
//     btn16               clearWaveLogButton, onClearWaveLog       清屏
//   ts6                   spiralPage                               螺旋历法
//     mmo5                spiralLog
//     lbl16, chnclndrpckr1  focalDatePicker                        选择焦点
//     btn15               runDateCommand(spiral)                   螺旋时间推演
//     btn19               runDateCommand(fibonacci)                斐波那契推演
//     btn17               runDateCommand(solar-month)              节月系推演
//     btn18               runDateCommand(lucas)                    鲁卡斯
//     btn20               runDateCommand(carolan)                  嘉路兰螺旋
//     btn2                clearSpiralLogButton, onClearSpiralLog   清屏
//   ts7                   calendarPage                             万年历
//     chnclndr1           perpetualCalendar
//   ts4                   aboutPage                                关于
//     img1, lbl10         emblem, studioLabel (locals)             Tarnvik 工作室
//     redt1               aboutText
//   RzStatusBar1          statusBar()
//   RzClockStatus1        clockPane                                (the clock)
//   (showing)             showBanners

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/time_window_book.h"
#include "app/window_settings.h"
#include "price/price_commands.h"
#include "projections/projected_dates.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace tarnvik {

class BannerFlow;
class ChartWindow;
class PositionCalculatorDialog;
class OutputLog;
class LinkImage;
class MarketDesk;
class PageAnchors;
class ChineseCalendar;
class DateTimePicker;
class UiEffects;

// The one window of the program: the menu bar, the banner strip, five pages and the status bar.
// Its command methods read widgets, call the pure computations and append their lines.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(UiEffects& effects, QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- Menus ---
    void onSavePriceLog();
    void onExit();
    void onChoosePriceLogFont();
    void onChoosePriceLogBackground();
    void onShowPricePage();
    void onShowWavePage();
    void onShowSpiralPage();
    void onShowCalendarPage();
    void onShowAboutPage();
    void onOpenTextEditor();
    void onOpenCalculator();
    void onOpenHelp();
    void onOpenChart();
    void onOpenPositionCalculator();
    void onOpenMarketScan();
    void onCut();
    void onCopy();
    void onPaste();

    // 数值运算.
    void onPriceTextChanged(QLineEdit* box);
    void onHighDown();
    void onLowUp();
    void onResistance();
    void onSupport();
    void onClearPriceLog();

    // 大盘波浪 and 螺旋历法: a date command's button runs it on the dates of its page's pickers.
    void runDateCommand(DateCommand command);
    void onClearWaveLog();
    void onClearSpiralLog();

    // What is remembered between runs (see WindowSettings), and giving it back.
    WindowState state() const;
    void applyState(const WindowState& state);

    // 系统 menu: the date commands' windows of the current projection page as .ics or .csv.
    void exportTimeWindows();
    QAction* exportTimeWindowsAction = nullptr;
    QAction* remindDayBeforeAction = nullptr;  // the exported events remind a day before

    // Every showing of the window.
    void showBanners();

    // The market folder and the scan dialog, shared with the chart window.
    MarketDesk* marketDesk() const { return market_; }
    ChartWindow* chartWindow() const { return chartWindow_; }

    // The widgets, grouped per page; the table above gives each one's object name.
    QMenuBar* mainMenu = nullptr;
    QMenu* editMenu = nullptr;
    QWidget* bannerStrip = nullptr;
    LinkImage* leftBanner = nullptr;
    LinkImage* rightBanner = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* pricePage = nullptr;
    QWidget* wavePage = nullptr;
    QWidget* spiralPage = nullptr;
    QWidget* calendarPage = nullptr;
    QWidget* aboutPage = nullptr;

    // 数值运算
    OutputLog* priceLog = nullptr;
    QLineEdit* highPriceEdit = nullptr;
    QLineEdit* lowPriceEdit = nullptr;
    QGroupBox* decimalsGroup = nullptr;
    QRadioButton* twoDecimalsButton = nullptr;
    QRadioButton* fourDecimalsButton = nullptr;
    QPushButton* highDownButton = nullptr;
    QPushButton* lowUpButton = nullptr;
    QPushButton* resistanceButton = nullptr;
    QPushButton* supportButton = nullptr;
    QPushButton* clearPriceLogButton = nullptr;

    // 大盘波浪
    OutputLog* waveLog = nullptr;
    DateTimePicker* waveStartPicker = nullptr;
    DateTimePicker* waveEndPicker = nullptr;
    QPushButton* clearWaveLogButton = nullptr;

    // 螺旋历法
    OutputLog* spiralLog = nullptr;
    DateTimePicker* focalDatePicker = nullptr;
    QPushButton* clearSpiralLogButton = nullptr;

    // 万年历 and 关于
    ChineseCalendar* perpetualCalendar = nullptr;

    QTextEdit* aboutText = nullptr;
    QLabel* clockPane = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus();
    void buildBannerStrip(QWidget* central);
    void buildPages(QWidget* central);
    void buildPricePage();
    void buildWavePage();
    void buildSpiralPage();
    void buildCalendarPage();
    void buildAboutPage();
    void buildStatusBar();
    void buildDateCommandButtons(ProjectionPage page);
    void fitBannerStrip();  // the strip takes room only while a banner has a picture
    void attachEditMenu(QWidget* widget);
    void refreshClock();
    void setUpTimeWindows();  // calendar marks and export of the date commands' runs
    void setUpMarketScan();   // 工具 → 选股扫描… and what it shares with the chart window
    void noteTimeWindows(ProjectionPage page, const DateCommandRun& run);
    void forgetTimeWindows(ProjectionPage page);

    void runPriceCommand(PriceOutcome (*command)(const PriceInputs&), QPushButton* own);
    void enablePriceButtons();
    void sendEditRequest(const char* slot);

    UiEffects& effects_;
    QTimer* clockTimer_ = nullptr;
    bool filtering_ = false;
    QString lastSaveName_;
    std::optional<QFont> lastFont_;
    std::unique_ptr<BannerFlow> banners_;             // fills leftBanner and rightBanner on showing
    PageAnchors* centralAnchors_ = nullptr;           // places the banner strip and the pages
    ChartWindow* chartWindow_ = nullptr;              // made on first use, a child of this window
    ChartWindowState chartState_;                     // remembered for the chart window
    PositionCalculatorDialog* calculator_ = nullptr;  // likewise; kept when closed
    std::optional<PositionTexts> calculatorRates_;    // remembered rates for the calculator
    QString saveFolder_;  // where the last log was saved, remembered between runs
    std::unique_ptr<TimeWindowBook> timeWindows_;
    QString lastExportName_;
    MarketDesk* market_ = nullptr;
};

}  // namespace tarnvik
