// Builds the window: every widget at its place with its caption, hint and font.
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <span>

#include "app/about_text.h"
#include "app/app_texts.h"
#include "app/banner/banner_flow.h"
#include "app/banner/link_image.h"
#include "app/banner/program_dir.h"
#include "app/main_window.h"
#include "app/menu_bar_icon_style.h"
#include "app/output_log.h"
#include "app/page_anchors.h"
#include "app/time_window_book.h"
#include "platform/date_value.h"
#include "projections/date_commands.h"
#include "widgets/chn_calendar.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr int kClientWidth = 880;
constexpr int kClientHeight = 488;
constexpr int kMenuBarHeight = 22;
constexpr int kBannerHeight = 49;
constexpr int kTabsHeight = 398;
constexpr int kStatusBarHeight = 19;
constexpr int kLeftBannerWidth = 463;
constexpr int kRightBannerWidth = 415;
// Every page is laid out for this size; a larger window gives the logs the difference.
constexpr QSize kPageSize(878, 376);

const QString kSong = QStringLiteral("宋体");
const QString kNewSong = QStringLiteral("新宋体");

QLabel* FramedLabel(QWidget* page, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, page);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

QPushButton* Button(QWidget* page, const char* name, const QString& caption, QRect geometry,
                    const QString& hint = {}) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}

OutputLog* Log(QWidget* page, const char* name) {
    auto* log = new OutputLog(page);
    log->setObjectName(QString::fromLatin1(name));
    log->setGeometry(0, 0, 660, 376);
    log->setFont(FaceFont(kSong, 16));
    return log;
}

DateTimePicker* Picker(QWidget* page, const char* name, QRect geometry) {
    auto* picker = new DateTimePicker(page);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setGeometry(geometry);
    // Today at midnight until remembered dates are applied.
    picker->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    return picker;
}

// Where a page's date-command buttons stand: one column, top to bottom.
struct ButtonColumn {
    int left;
    int top;
    int pitch;  // from one button's top to the next one's
    QSize size;
};

// One date command's button: the command by its companion name, the button's object name (see
// the table at the top of main_window.h) and its hint. Its caption is the command's own.
struct DateButton {
    DateCommand command;
    const char* objectName;
    const char* hint;
};

constexpr ButtonColumn kWaveColumn = {712, 208, 48, {121, 33}};
constexpr DateButton kWaveButtons[] = {
    {DateCommandNamed("stock"), "btn6", "输入波段起点即可↓"},
    {DateCommandNamed("index"), "btn7", "1990-1-30以来的所有时间窗口↓"},
    {DateCommandNamed("wave"), "btn9", "输入起点 终点↓"},
};

// The column stands one place higher than the window was laid down with: the clear button,
// laid down at 375, would otherwise lie entirely below the page's bottom edge.
constexpr ButtonColumn kSpiralColumn = {728, 117, 43, {121, 33}};
constexpr DateButton kSpiralButtons[] = {
    {DateCommandNamed("spiral"), "btn15", "1990-1-30以来的所有时间窗口↓"},
    {DateCommandNamed("fibonacci"), "btn19", ""},
    {DateCommandNamed("solar-month"), "btn17", ""},
    {DateCommandNamed("lucas"), "btn18", ""},
    {DateCommandNamed("carolan"), "btn20", ""},
};

// The page frame of the tab control is one pixel wide, so each page gets 878 x 376.
class OnePixelPageFrame : public QProxyStyle {
  public:
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_TabWidgetTabContents)
            return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget)
                .adjusted(1, 1, -1, -1);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// The about picture: a golden spiral over its rectangles, this product's own emblem.
QPixmap AboutPicture(QSize size, qreal devicePixelRatio) {
    // Drawn at the screen's resolution, so it stays sharp on a high-density screen.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(QColor(250, 246, 232));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr double kPhi = 1.6180339887498949;
    QRectF square(16, 20, 105, 105);
    QPainterPath spiral;
    painter.setPen(QPen(QColor(190, 170, 120), 1));
    // Quarter arcs through successively smaller squares, turning clockwise.
    for (int i = 0; i < 8; ++i) {
        painter.drawRect(square);
        const double side = square.width();
        const double next = side / kPhi;
        const int turn = i % 4;
        QRectF arcRect;
        QRectF following;
        switch (turn) {
            case 0:  // arc from bottom-left to top-right, next square to the right
                arcRect = QRectF(square.left(), square.top(), 2 * side, 2 * side);
                following = QRectF(square.right(), square.top(), next, next);
                break;
            case 1:
                arcRect = QRectF(square.left() - side, square.top(), 2 * side, 2 * side);
                following = QRectF(square.right() - next, square.bottom(), next, next);
                break;
            case 2:
                arcRect = QRectF(square.left() - side, square.top() - side, 2 * side, 2 * side);
                following = QRectF(square.left() - next, square.bottom() - next, next, next);
                break;
            default:
                arcRect = QRectF(square.left(), square.top() - side, 2 * side, 2 * side);
                following = QRectF(square.left(), square.top() - next, next, next);
                break;
        }
        const int startAngle = 180 - 90 * turn;
        if (i == 0) spiral.arcMoveTo(arcRect, startAngle);
        spiral.arcTo(arcRect, startAngle, -90);
        square = following;
    }
    painter.setPen(QPen(QColor(200, 30, 30), 3));
    painter.drawPath(spiral);
    QFont font = FaceFont(QStringLiteral("黑体"), 22, true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRect(0, 140, size.width(), 34), Qt::AlignCenter, QStringLiteral("Tarnvik"));
    return pixmap;
}

}  // namespace

void MainWindow::buildMenus() {
    mainMenu = menuBar();
    // Menus use the desktop's menu font, not the window's large bold one.
    mainMenu->setFont(FaceFont(kSong, 12));
    // Items of the bar itself (万年历, 关于) show an icon beside the caption, not instead, and
    // the bar keeps its 22 pixels.
    auto* barStyle = new MenuBarIconStyle(kMenuBarHeight);
    barStyle->setParent(mainMenu);
    mainMenu->setStyle(barStyle);
    mainMenu->setFixedHeight(kMenuBarHeight);
    auto action = [this](QMenu* menu, const char* name, const char* caption,
                         void (MainWindow::*cmd)()) {
        QAction* a = menu->addAction(FromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, cmd);
        return a;
    };
    auto submenu = [](QMenu* parent, const char* name, const char* caption) {
        QMenu* menu = parent->addMenu(FromUtf8(caption));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* systemMenu = mainMenu->addMenu(FromUtf8("系统"));
    systemMenu->menuAction()->setObjectName(QStringLiteral("N14"));
    QMenu* fileMenu = submenu(systemMenu, "N1", "文件");
    action(fileMenu, "N2", "另存为", &MainWindow::onSavePriceLog);
    action(fileMenu, "N6", "退出", &MainWindow::onExit);
    QMenu* settingsMenu = submenu(systemMenu, "N8", "设置");
    action(settingsMenu, "N9", "字体", &MainWindow::onChoosePriceLogFont);
    action(settingsMenu, "N10", "背景色", &MainWindow::onChoosePriceLogBackground);

    QAction* spacerAfterSystem = mainMenu->addAction(QStringLiteral(" "));  // spacer, disabled
    spacerAfterSystem->setObjectName(QStringLiteral("N3"));
    spacerAfterSystem->setEnabled(false);

    QMenu* toolsMenu = mainMenu->addMenu(FromUtf8("工具"));
    toolsMenu->menuAction()->setObjectName(QStringLiteral("N4"));
    action(toolsMenu, "N11", "黄金目标", &MainWindow::onShowPricePage);
    action(toolsMenu, "N24", "螺旋历法", &MainWindow::onShowSpiralPage);
    action(toolsMenu, "N12", "大盘波浪", &MainWindow::onShowWavePage);
    action(toolsMenu, "N7", "记事本", &MainWindow::onOpenTextEditor);
    action(toolsMenu, "N5", "计算器", &MainWindow::onOpenCalculator);
    action(toolsMenu, "NChart", "K线图…", &MainWindow::onOpenChart)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action(toolsMenu, "NPnl", "盈亏计算…", &MainWindow::onOpenPositionCalculator);

    QAction* spacerAfterTools =
        mainMenu->addAction(QStringLiteral(" "));  // spacer, enabled, no command
    spacerAfterTools->setObjectName(QStringLiteral("N13"));

    QAction* calendarAction = mainMenu->addAction(FromUtf8("万年历"));
    calendarAction->setObjectName(QStringLiteral("N20"));
    connect(calendarAction, &QAction::triggered, this, &MainWindow::onShowCalendarPage);

    // 关于 selects its page when it opens and holds 帮助.
    QMenu* aboutMenu = mainMenu->addMenu(FromUtf8("关于"));
    aboutMenu->menuAction()->setObjectName(QStringLiteral("N16"));
    connect(aboutMenu, &QMenu::aboutToShow, this, &MainWindow::onShowAboutPage);
    action(aboutMenu, "N15", "帮助", &MainWindow::onOpenHelp);

    editMenu = new QMenu(this);
    editMenu->setFont(FaceFont(kSong, 12));
    editMenu->setObjectName(QStringLiteral("pm1"));
    action(editMenu, "NCut", "剪切", &MainWindow::onCut);
    action(editMenu, "NCopy", "复制", &MainWindow::onCopy);
    action(editMenu, "NPaste", "粘贴", &MainWindow::onPaste);
}

void MainWindow::attachEditMenu(QWidget* widget) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& pos) { editMenu->popup(widget->mapToGlobal(pos)); });
}

void MainWindow::buildBannerStrip(QWidget* central) {
    bannerStrip = new QWidget(central);
    bannerStrip->setObjectName(QStringLiteral("TopPnl"));
    bannerStrip->setGeometry(0, 0, kClientWidth, kBannerHeight);
    // White like the banners' own ground, so a widened strip shows no grey band beside them.
    QPalette stripPalette = bannerStrip->palette();
    stripPalette.setColor(QPalette::Window, Qt::white);
    bannerStrip->setPalette(stripPalette);
    bannerStrip->setAutoFillBackground(true);
    leftBanner = new LinkImage(effects_, bannerStrip);
    leftBanner->setObjectName(QStringLiteral("img2"));
    leftBanner->setGeometry(0, 0, kLeftBannerWidth, kBannerHeight);
    rightBanner = new LinkImage(effects_, bannerStrip);
    rightBanner->setObjectName(QStringLiteral("img3"));
    rightBanner->setGeometry(kClientWidth - kRightBannerWidth, 0, kRightBannerWidth, kBannerHeight);
    for (QWidget* image : {leftBanner, rightBanner})
        image->setCursor(Qt::PointingHandCursor);
    // The strip widens with the window: the left banner takes the room, the right one stays at
    // the right edge.
    auto* anchors = new PageAnchors(*bannerStrip, {kClientWidth, kBannerHeight});
    anchors->anchor(leftBanner, PageAnchors::Anchor::kGrowWidth);
    anchors->anchor(rightBanner, PageAnchors::Anchor::kKeepRight);
}

void MainWindow::buildPages(QWidget* central) {
    pages = new QTabWidget(central);
    pages->setObjectName(QStringLiteral("pgc1"));
    pages->setGeometry(0, kBannerHeight, kClientWidth, kTabsHeight);
    pages->setTabPosition(QTabWidget::South);
    pages->setUsesScrollButtons(false);
    auto* frameStyle = new OnePixelPageFrame;
    frameStyle->setParent(pages);
    pages->setStyle(frameStyle);
    // With these tabs each page is exactly 878 x 376 inside the one-pixel frame.
    // (A style sheet on the tab bar alone: on the tab widget it would stop the window's font
    // from reaching the pages.)
    pages->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: 22px; padding: 0px 10px; }"));
    pages->tabBar()->setMouseTracking(true);  // highlight under the mouse

    auto page = [this](const char* name, const char* caption) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(name));
        widget->resize(kPageSize);  // a page not shown yet is not resized by its tab widget
        pages->addTab(widget, FromUtf8(caption));
        return widget;
    };
    pricePage = page("ts1", "数值运算");
    wavePage = page("ts2", "大盘波浪");
    spiralPage = page("ts6", "螺旋历法");
    calendarPage = page("ts7", "万年历");
    aboutPage = page("ts4", "关于");
    pages->setCurrentWidget(pricePage);

    buildPricePage();
    buildWavePage();
    buildSpiralPage();
    buildCalendarPage();
    buildAboutPage();

    // Each log takes what the window grows by; the button columns stay at the right edge.
    for (auto [page, log] : {std::pair<QWidget*, QWidget*>{pricePage, priceLog},
                             {wavePage, waveLog},
                             {spiralPage, spiralLog}}) {
        auto* anchors = new PageAnchors(*page, kPageSize);
        anchors->anchor(log, PageAnchors::Anchor::kGrowBoth);
        anchors->keepOthersRight();
    }
    (new PageAnchors(*aboutPage, kPageSize))->anchor(aboutText, PageAnchors::Anchor::kGrowBoth);

    centralAnchors_ = new PageAnchors(*central, {kClientWidth, kBannerHeight + kTabsHeight});
    centralAnchors_->anchor(bannerStrip, PageAnchors::Anchor::kGrowWidth);
    centralAnchors_->anchor(pages, PageAnchors::Anchor::kGrowBoth);
    for (LinkImage* banner : {leftBanner, rightBanner})
        connect(banner, &LinkImage::pictureChanged, this, &MainWindow::fitBannerStrip);
    fitBannerStrip();
}

void MainWindow::fitBannerStrip() {
    const bool pictures = !leftBanner->picture().isNull() || !rightBanner->picture().isNull();
    const int height = pictures ? kBannerHeight : 0;
    bannerStrip->setVisible(pictures);
    centralAnchors_->rebase(bannerStrip, {0, 0, kClientWidth, height});
    centralAnchors_->rebase(pages, {0, height, kClientWidth, kBannerHeight + kTabsHeight - height});
}

void MainWindow::buildPricePage() {
    priceLog = Log(pricePage, "mmo1");
    // The price log's ground is the highlighted-text colour, white in the standard scheme.
    QPalette palette = priceLog->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::HighlightedText));
    priceLog->setPalette(palette);
    attachEditMenu(priceLog);

    FramedLabel(pricePage, FromUtf8("输入高点"), {688, 32, 144, 24})
        ->setObjectName(QStringLiteral("lbl4"));
    highPriceEdit = new QLineEdit(pricePage);
    highPriceEdit->setObjectName(QStringLiteral("edt2"));
    highPriceEdit->setGeometry(688, 60, 144, 22);
    FramedLabel(pricePage, FromUtf8("输入低点"), {688, 88, 144, 24})
        ->setObjectName(QStringLiteral("lbl3"));
    lowPriceEdit = new QLineEdit(pricePage);
    lowPriceEdit->setObjectName(QStringLiteral("edt1"));
    lowPriceEdit->setGeometry(688, 116, 144, 22);
    for (QLineEdit* box : {lowPriceEdit, highPriceEdit}) {
        attachEditMenu(box);
        connect(box, &QLineEdit::textChanged, this, [this, box] { onPriceTextChanged(box); });
    }

    decimalsGroup = new QGroupBox(FromUtf8("保留小数"), pricePage);
    decimalsGroup->setObjectName(QStringLiteral("rb1"));
    decimalsGroup->setGeometry(688, 144, 144, 65);
    twoDecimalsButton = new QRadioButton(FromUtf8("保留2位"), decimalsGroup);
    twoDecimalsButton->setGeometry(10, 20, 124, 20);
    fourDecimalsButton = new QRadioButton(FromUtf8("保留4位"), decimalsGroup);
    fourDecimalsButton->setGeometry(10, 40, 124, 20);
    twoDecimalsButton->setChecked(true);
    // The number of decimals is an input of the price commands like the two prices: a command
    // already run is worth running again.
    connect(twoDecimalsButton, &QRadioButton::toggled, this, &MainWindow::enablePriceButtons);

    // The price buttons stand 10 px higher than the window was laid down with, so that the clear
    // button below them lies inside the page instead of beyond its bottom edge.
    highDownButton = Button(pricePage, "btn1", FromUtf8("高点下跌"), {684, 229, 161, 25});
    lowUpButton = Button(pricePage, "btn3", FromUtf8("低点上涨"), {684, 258, 161, 25});
    resistanceButton =
        Button(pricePage, "btn4", FromUtf8("阻力线"), {684, 287, 161, 25}, FromUtf8("(输入低点)"));
    supportButton =
        Button(pricePage, "btn5", FromUtf8("支撑线"), {684, 316, 161, 25}, FromUtf8("(输入高点)"));
    clearPriceLogButton = Button(pricePage, "btn8", FromUtf8("清屏"), {684, 345, 161, 25});
    connect(highDownButton, &QPushButton::clicked, this, &MainWindow::onHighDown);
    connect(lowUpButton, &QPushButton::clicked, this, &MainWindow::onLowUp);
    connect(resistanceButton, &QPushButton::clicked, this, &MainWindow::onResistance);
    connect(supportButton, &QPushButton::clicked, this, &MainWindow::onSupport);
    connect(clearPriceLogButton, &QPushButton::clicked, this, &MainWindow::onClearPriceLog);
}

void MainWindow::buildWavePage() {
    waveLog = Log(wavePage, "mmo2");
    attachEditMenu(waveLog);
    FramedLabel(wavePage, FromUtf8("波段起点"), {712, 32, 121, 29})
        ->setObjectName(QStringLiteral("lbl1"));
    waveStartPicker = Picker(wavePage, "ChnCalendarPicker1", {712, 65, 121, 29});
    FramedLabel(wavePage, FromUtf8("波段终点"), {712, 98, 121, 29})
        ->setObjectName(QStringLiteral("lbl2"));
    waveEndPicker = Picker(wavePage, "ChnCalendarPicker2", {712, 131, 121, 29});
    for (DateTimePicker* picker : {waveStartPicker, waveEndPicker})
        picker->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key

    buildDateCommandButtons(ProjectionPage::kWave);
    // Inside the page: laid down at 360 it would hang 17 px below the bottom edge.
    clearWaveLogButton = Button(wavePage, "btn16", FromUtf8("清屏"), {712, 341, 121, 33});
    connect(clearWaveLogButton, &QPushButton::clicked, this, &MainWindow::onClearWaveLog);
}

void MainWindow::buildSpiralPage() {
    spiralLog = Log(spiralPage, "mmo5");
    spiralLog->add(QString());  // this log starts with one empty line
    attachEditMenu(spiralLog);
    FramedLabel(spiralPage, FromUtf8("选择焦点"), {728, 32, 121, 25})
        ->setObjectName(QStringLiteral("lbl16"));
    focalDatePicker = Picker(spiralPage, "chnclndrpckr1", {728, 72, 121, 20});
    focalDatePicker->setFont(FaceFont(kNewSong, 12, true));
    QPalette green = focalDatePicker->palette();
    green.setColor(QPalette::Text, QColor(0, 128, 0));
    focalDatePicker->setPalette(green);
    attachEditMenu(focalDatePicker);

    buildDateCommandButtons(ProjectionPage::kSpiral);
    clearSpiralLogButton = Button(spiralPage, "btn2", FromUtf8("清屏"), {728, 332, 121, 33});
    connect(clearSpiralLogButton, &QPushButton::clicked, this, &MainWindow::onClearSpiralLog);
}

void MainWindow::buildDateCommandButtons(ProjectionPage page) {
    const bool wave = page == ProjectionPage::kWave;
    const ButtonColumn& column = wave ? kWaveColumn : kSpiralColumn;
    const std::span<const DateButton> buttons =
        wave ? std::span<const DateButton>(kWaveButtons) : kSpiralButtons;
    int top = column.top;
    for (const DateButton& b : buttons) {
        QPushButton* button =
            Button(wave ? wavePage : spiralPage, b.objectName, FromUtf8(b.command->caption),
                   {{column.left, top}, column.size}, FromUtf8(b.hint));
        connect(button, &QPushButton::clicked, this,
                [this, command = b.command] { runDateCommand(command); });
        top += column.pitch;
    }
}

void MainWindow::buildCalendarPage() {
    perpetualCalendar = new ChineseCalendar(calendarPage);
    perpetualCalendar->setObjectName(QStringLiteral("chnclndr1"));
    perpetualCalendar->setGeometry(0, 0, 878, 376);
    auto* fill = new QVBoxLayout(calendarPage);  // the calendar fills its page
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(perpetualCalendar);
    CalendarLook look = perpetualCalendar->look();
    look.showTitle = true;
    look.showWeekNumbers = true;
    look.dayFont = FaceFont(QStringLiteral("黑体"), 16, true);
    look.lunarFont = FaceFont(QStringLiteral("宋体"), 16);
    look.stretchPicture = true;
    perpetualCalendar->setLook(look);
}

void MainWindow::buildAboutPage() {
    auto* emblem = new QLabel(aboutPage);
    emblem->setObjectName(QStringLiteral("img1"));
    emblem->setGeometry(0, 0, 200, 180);
    emblem->setScaledContents(true);
    emblem->setPixmap(AboutPicture({200, 180}, devicePixelRatioF()));

    auto* studioLabel = FramedLabel(aboutPage, FromUtf8(texts::kAboutLabel), {24, 200, 145, 35});
    studioLabel->setObjectName(QStringLiteral("lbl10"));

    aboutText = new QTextEdit(aboutPage);
    aboutText->setObjectName(QStringLiteral("redt1"));
    aboutText->setReadOnly(true);
    aboutText->setAcceptRichText(false);
    aboutText->setGeometry(878 - 673, 0, 673, 376);
    aboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    aboutText->setFont(FaceFont(kNewSong, 16, true));
    QPalette palette = aboutText->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    palette.setColor(QPalette::Base, QColor(192, 220, 192));
    aboutText->setPalette(palette);
    QStringList lines;
    for (std::string_view line : kAboutLines)
        lines.append(FromUtf8(line));
    aboutText->setPlainText(lines.join(u'\n'));
    attachEditMenu(aboutText);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("RzStatusBar1"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    auto pane = [bar](const char* name, const QString& text, int width, bool permanent) {
        auto* label = new QLabel(text);
        label->setObjectName(QString::fromLatin1(name));
        label->setFixedWidth(width);
        label->setFont(FaceFont(kSong, 12));
        if (permanent)
            bar->addPermanentWidget(label);
        else
            bar->addWidget(label);
        return label;
    };
    pane("RzStatusPane2", FromUtf8(texts::kStatusLeft), 225, false);
    pane("RzStatusPane1", FromUtf8(texts::kStatusRight), 269, true);
    clockPane = pane("RzClockStatus1", QString(), 199, true);
    clockPane->setAlignment(Qt::AlignCenter);
    pane("RzVersionInfoStatus1", FromUtf8(texts::kVersion), 100, true)
        ->setAlignment(Qt::AlignCenter);

    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(500);
    connect(clockTimer_, &QTimer::timeout, this, &MainWindow::refreshClock);
    clockTimer_->start();
    refreshClock();
}

MainWindow::MainWindow(UiEffects& effects, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      effects_(effects) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(FromUtf8(texts::kCaption));
    setFont(FaceFont(kNewSong, 16, true));

    buildMenus();
    auto* central = new QWidget(this);
    central->setToolTip(FromUtf8(texts::kWindowHint));  // shows over every widget without a hint
    setCentralWidget(central);
    buildBannerStrip(central);
    buildPages(central);
    buildStatusBar();
    setUpTimeWindows();
    setUpMarketScan();

    // Opens at the size it is laid out for, which is also the smallest it gets.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }

    // The perpetual calendar shows today; the banners are filed under the profile kProfileName.
    perpetualCalendar->setDateValue(NowLocal());
    banners_ = std::make_unique<BannerFlow>(ProgramDataDir(QCoreApplication::applicationDirPath()),
                                            SettingsBaseFromEnvironment());
}

MainWindow::~MainWindow() = default;

}  // namespace tarnvik
