#pragma once

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <memory>
#include <optional>

#include "price/price_commands.h"
#include "projections/focal_commands.h"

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
class OutputLog;
class TbsSkinLinkImage;
class TChnCalendar;
class TcDateTimePicker;
class TimeWindowBook;
class UiEffects;

// The one window of the program: the menu bar, the banner strip, five pages and the status bar.
// Its command methods read widgets, call the pure computations and append their lines.
class Tform1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Tform1(UiEffects& effects, QWidget* parent = nullptr);
    ~Tform1() override;

    // Menu commands.
    void N2Click();
    void N6Click();
    void N9Click();
    void N10Click();
    void N11Click();
    void N12Click();
    void N24Click();
    void N20Click();
    void N16Click();
    void N7Click();
    void N5Click();
    void N17Click();
    void NChartClick();
    void NCutClick();
    void NCopyClick();
    void NPasteClick();

    // Price page.
    void edt1Change(QLineEdit* box);
    void btn1Click();
    void btn3Click();
    void btn4Click();
    void btn5Click();
    void btn8Click();

    // Wave and spiral-calendar pages.
    void btn6Click();
    void btn7Click();
    void btn9Click();
    void btn16Click();
    void btn15Click();
    void btn17Click();
    void btn18Click();
    void btn19Click();
    void btn20Click();
    void btn2Click();

    // 系统 menu: the date commands' windows of the current projection page as .ics or .csv.
    void exportTimeWindows();
    QAction* exportTimeWindowsAction = nullptr;
    QAction* remindDayBeforeAction = nullptr;  // the exported events remind a day before

    // Every showing of the window.
    void FormShow();

    // The widgets, by the names the program gives them.
    QMenuBar* mm1 = nullptr;
    QMenu* pm1 = nullptr;
    QWidget* TopPnl = nullptr;
    TbsSkinLinkImage* img2 = nullptr;
    TbsSkinLinkImage* img3 = nullptr;
    QTabWidget* pgc1 = nullptr;
    QWidget* ts1 = nullptr;
    QWidget* ts2 = nullptr;
    QWidget* ts6 = nullptr;
    QWidget* ts7 = nullptr;
    QWidget* ts4 = nullptr;

    OutputLog* mmo1 = nullptr;
    QLineEdit* edt1 = nullptr;  // low
    QLineEdit* edt2 = nullptr;  // high
    QGroupBox* rb1 = nullptr;
    QRadioButton* rb1Two = nullptr;
    QRadioButton* rb1Four = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn3 = nullptr;
    QPushButton* btn4 = nullptr;
    QPushButton* btn5 = nullptr;
    QPushButton* btn8 = nullptr;

    OutputLog* mmo2 = nullptr;
    TcDateTimePicker* ChnCalendarPicker1 = nullptr;
    TcDateTimePicker* ChnCalendarPicker2 = nullptr;
    QPushButton* btn6 = nullptr;
    QPushButton* btn7 = nullptr;
    QPushButton* btn9 = nullptr;
    QPushButton* btn16 = nullptr;

    OutputLog* mmo5 = nullptr;
    TcDateTimePicker* chnclndrpckr1 = nullptr;
    QPushButton* btn15 = nullptr;
    QPushButton* btn19 = nullptr;
    QPushButton* btn17 = nullptr;
    QPushButton* btn18 = nullptr;
    QPushButton* btn20 = nullptr;
    QPushButton* btn2 = nullptr;

    TChnCalendar* chnclndr1 = nullptr;

    QTextEdit* redt1 = nullptr;
    QLabel* RzClockStatus1 = nullptr;

    // Used by the banner strip.
    QString ProfileName;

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
    void attachEditMenu(QWidget* widget);
    void refreshClock();
    void setUpTimeWindows();  // calendar marks and export of the date commands' runs

    void runFocalCommand(FocalCommand command);
    void runPriceCommand(PriceOutcome (*command)(const PriceInputs&), QPushButton* own);
    void enablePriceButtons();
    void sendEditRequest(const char* slot);

    UiEffects& effects_;
    QTimer* clockTimer_ = nullptr;
    bool filtering_ = false;
    QString lastSaveName_;
    std::optional<QFont> lastFont_;
    std::unique_ptr<BannerFlow> banners_;  // fills img2 and img3 on showing
    ChartWindow* chartWindow_ = nullptr;   // made on first use, a child of this window
    std::unique_ptr<TimeWindowBook> timeWindows_;
    QString lastExportName_;
};

}  // namespace tarnvik
