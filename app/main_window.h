#pragma once

// The frame's names. The old short names stay as each item's objectName(), by which tests and
// automation find them; each page's header names its own widgets.
//
//   objectName                  what                                      caption
//   -------------------------------------------------------------------------------------------
//   form1                       MainWindow                                Tarnvik股票预测 V 6.0
//   N14 > N1 > N2, N6           系统 > 文件 > the price log saved, close   系统, 文件, 另存为, 退出
//   N14 > N8 > N9, N10          系统 > 设置 > the price log's look        设置, 字体, 背景色
//   N14 > NExportWindows, NRemindDayBefore  timeWindows_ (TimeWindowDesk)  导出时间窗口…, …提醒
//   N3, N13                     spacers of the bar                        (blank)
//   N4 > N11, N24, N12          工具 > the three command pages            黄金目标, 螺旋历法,
//   大盘波浪 N4 > N7, N5                 the desktop's text editor and calculator  记事本, 计算器
//   N4 > NChart, NPnl, NScan    onOpenChart, onOpenPositionCalculator, onOpenMarketScan
//   N20                         the calendar page                         万年历
//   N16 > N15                   关于 (its page on opening) > the help page  关于, 帮助
//   pm1 > NCut, NCopy, NPaste   editMenu_ (logs and boxes)                剪切, 复制, 粘贴
//   TopPnl > img2, img3         bannerStrip_ > leftBanner_, rightBanner_
//   pgc1                        pages_: ts1 PricePage, ts2 and ts6 DateCommandPage (大盘波浪,
//                               螺旋历法), ts7 CalendarPage, ts4 AboutPage
//   RzStatusBar1                statusBar(), with the clock RzClockStatus1

#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/ui_effects.h"
#include "app/window_settings.h"

class QLabel;
class QMenu;
class QTabWidget;

namespace tarnvik {

class AboutPage;
class BannerFlow;
class CalendarPage;
class ChartWindow;
class DateCommandPage;
class LinkImage;
class MarketDesk;
class PageAnchors;
class PositionCalculatorDialog;
class PricePage;
class TimeWindowDesk;

// The one window of the program: the menu bar, the banner strip, five pages and the status bar.
// The pages run their own commands; the window switches between them, keeps what is remembered
// between runs, marks and exports the date commands' runs and hosts the tool windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(UiEffects& effects, QWidget* parent = nullptr);
    ~MainWindow() override;

    PricePage& pricePage() const { return *pricePage_; }
    DateCommandPage& wavePage() const { return *wavePage_; }
    DateCommandPage& spiralPage() const { return *spiralPage_; }
    CalendarPage& calendarPage() const { return *calendarPage_; }

    // What is remembered between runs (see WindowSettings), and giving it back.
    WindowState state() const;
    void applyState(const WindowState& state);

    // 工具 → K线图… and 选股扫描…, and the market folder and scan dialog they share.
    void onOpenChart();
    void onOpenMarketScan();
    MarketDesk* marketDesk() const { return market_; }
    ChartWindow* chartWindow() const { return chartWindow_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus();
    void buildBannerStrip(QWidget* central);
    void buildPages(QWidget* central);
    void buildStatusBar();
    void fitBannerStrip();  // the strip takes room only while a banner has a picture
    void refreshClock();
    void setUpMarketScan();  // 工具 → 选股扫描… and what it shares with the chart window

    void onStartProgram(UiEffects::Program program, const char* missing);
    void onOpenPositionCalculator();
    void sendEditRequest(const char* slot);

    UiEffects& effects_;
    QMenu* editMenu_ = nullptr;
    QWidget* bannerStrip_ = nullptr;
    LinkImage* leftBanner_ = nullptr;
    LinkImage* rightBanner_ = nullptr;
    QTabWidget* pages_ = nullptr;
    PricePage* pricePage_ = nullptr;
    DateCommandPage* wavePage_ = nullptr;
    DateCommandPage* spiralPage_ = nullptr;
    CalendarPage* calendarPage_ = nullptr;
    AboutPage* aboutPage_ = nullptr;
    QLabel* clockPane_ = nullptr;

    std::unique_ptr<BannerFlow> banners_;             // fills the banners on showing
    PageAnchors* centralAnchors_ = nullptr;           // places the banner strip and the pages
    ChartWindow* chartWindow_ = nullptr;              // made on first use, a child of this window
    ChartWindowState chartState_;                     // remembered for the chart window
    PositionCalculatorDialog* calculator_ = nullptr;  // likewise; kept when closed
    std::optional<PositionTexts> calculatorRates_;    // remembered rates for the calculator
    TimeWindowDesk* timeWindows_ = nullptr;           // the date commands' runs: marks and export
    MarketDesk* market_ = nullptr;
};

}  // namespace tarnvik
