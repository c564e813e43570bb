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

#include "app/about_text.h"
#include "app/app_texts.h"
#include "app/banner/banner_flow.h"
#include "app/banner/link_image.h"
#include "app/banner/program_dir.h"
#include "app/main_window.h"
#include "app/menu_bar_icon_style.h"
#include "app/output_log.h"
#include "app/time_window_book.h"
#include "platform/date_value.h"
#include "widgets/chn_calendar.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"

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

const QString kSong = QStringLiteral("宋体");
const QString kNewSong = QStringLiteral("新宋体");

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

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

// The date every picker shows after start.
constexpr CivilDate kPickerStartDate{2013, 5, 17};

TcDateTimePicker* Picker(QWidget* page, const char* name, QRect geometry) {
    auto* picker = new TcDateTimePicker(page);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setGeometry(geometry);
    picker->setDateTime(QDateTime(
        QDate(kPickerStartDate.year, kPickerStartDate.month, kPickerStartDate.day), QTime(0, 0)));
    return picker;
}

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

void Tform1::buildMenus() {
    mm1 = menuBar();
    // Menus use the desktop's menu font, not the window's large bold one.
    mm1->setFont(FaceFont(kSong, 12));
    // Items of the bar itself (万年历, 关于) show an icon beside the caption, not instead, and
    // the bar keeps its 22 pixels.
    auto* barStyle = new MenuBarIconStyle(kMenuBarHeight);
    barStyle->setParent(mm1);
    mm1->setStyle(barStyle);
    mm1->setFixedHeight(kMenuBarHeight);
    auto action = [this](QMenu* menu, const char* name, const char* caption,
                         void (Tform1::*cmd)()) {
        QAction* a = menu->addAction(Text(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, cmd);
        return a;
    };
    auto submenu = [](QMenu* parent, const char* name, const char* caption) {
        QMenu* menu = parent->addMenu(Text(caption));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* N14 = mm1->addMenu(Text("系统"));
    N14->menuAction()->setObjectName(QStringLiteral("N14"));
    QMenu* N1 = submenu(N14, "N1", "文件");
    action(N1, "N2", "另存为", &Tform1::N2Click);
    action(N1, "N6", "退出", &Tform1::N6Click);
    QMenu* N8 = submenu(N14, "N8", "设置");
    action(N8, "N9", "字体", &Tform1::N9Click);
    action(N8, "N10", "背景色", &Tform1::N10Click);

    QAction* N3 = mm1->addAction(QStringLiteral(" "));  // spacer, disabled
    N3->setObjectName(QStringLiteral("N3"));
    N3->setEnabled(false);

    QMenu* N4 = mm1->addMenu(Text("工具"));
    N4->menuAction()->setObjectName(QStringLiteral("N4"));
    action(N4, "N11", "黄金目标", &Tform1::N11Click);
    action(N4, "N24", "螺旋历法", &Tform1::N24Click);
    action(N4, "N12", "大盘波浪", &Tform1::N12Click);
    action(N4, "N7", "记事本", &Tform1::N7Click);
    action(N4, "N5", "计算器", &Tform1::N5Click);
    action(N4, "NChart", "K线图…", &Tform1::NChartClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));

    QAction* N13 = mm1->addAction(QStringLiteral(" "));  // spacer, enabled, no command
    N13->setObjectName(QStringLiteral("N13"));

    QAction* N20 = mm1->addAction(Text("万年历"));
    N20->setObjectName(QStringLiteral("N20"));
    connect(N20, &QAction::triggered, this, &Tform1::N20Click);

    // 关于 selects its page when it opens and holds 帮助.
    QMenu* N16 = mm1->addMenu(Text("关于"));
    N16->menuAction()->setObjectName(QStringLiteral("N16"));
    connect(N16, &QMenu::aboutToShow, this, &Tform1::N16Click);
    action(N16, "N15", "帮助", &Tform1::N17Click);

    pm1 = new QMenu(this);
    pm1->setFont(FaceFont(kSong, 12));
    pm1->setObjectName(QStringLiteral("pm1"));
    action(pm1, "NCut", "剪切", &Tform1::NCutClick);
    action(pm1, "NCopy", "复制", &Tform1::NCopyClick);
    action(pm1, "NPaste", "粘贴", &Tform1::NPasteClick);
}

void Tform1::attachEditMenu(QWidget* widget) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& pos) { pm1->popup(widget->mapToGlobal(pos)); });
}

void Tform1::buildBannerStrip(QWidget* central) {
    TopPnl = new QWidget(central);
    TopPnl->setObjectName(QStringLiteral("TopPnl"));
    TopPnl->setGeometry(0, 0, kClientWidth, kBannerHeight);
    img2 = new TbsSkinLinkImage(effects_, TopPnl);
    img2->setObjectName(QStringLiteral("img2"));
    img2->setGeometry(0, 0, kLeftBannerWidth, kBannerHeight);
    img3 = new TbsSkinLinkImage(effects_, TopPnl);
    img3->setObjectName(QStringLiteral("img3"));
    img3->setGeometry(kClientWidth - kRightBannerWidth, 0, kRightBannerWidth, kBannerHeight);
    for (QWidget* image : {img2, img3})
        image->setCursor(Qt::PointingHandCursor);
}

void Tform1::buildPages(QWidget* central) {
    pgc1 = new QTabWidget(central);
    pgc1->setObjectName(QStringLiteral("pgc1"));
    pgc1->setGeometry(0, kBannerHeight, kClientWidth, kTabsHeight);
    pgc1->setTabPosition(QTabWidget::South);
    pgc1->setUsesScrollButtons(false);
    auto* frameStyle = new OnePixelPageFrame;
    frameStyle->setParent(pgc1);
    pgc1->setStyle(frameStyle);
    // With these tabs each page is exactly 878 x 376 inside the one-pixel frame.
    // (A style sheet on the tab bar alone: on the tab widget it would stop the window's font
    // from reaching the pages.)
    pgc1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: 22px; padding: 0px 10px; }"));
    pgc1->tabBar()->setMouseTracking(true);  // highlight under the mouse

    auto page = [this](const char* name, const char* caption) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(name));
        pgc1->addTab(widget, Text(caption));
        return widget;
    };
    ts1 = page("ts1", "数值运算");
    ts2 = page("ts2", "大盘波浪");
    ts6 = page("ts6", "螺旋历法");
    ts7 = page("ts7", "万年历");
    ts4 = page("ts4", "关于");
    pgc1->setCurrentWidget(ts1);

    buildPricePage();
    buildWavePage();
    buildSpiralPage();
    buildCalendarPage();
    buildAboutPage();
}

void Tform1::buildPricePage() {
    mmo1 = Log(ts1, "mmo1");
    // The price log's ground is the highlighted-text colour, white in the standard scheme.
    QPalette palette = mmo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::HighlightedText));
    mmo1->setPalette(palette);
    attachEditMenu(mmo1);

    FramedLabel(ts1, Text("输入高点"), {688, 32, 144, 24})->setObjectName(QStringLiteral("lbl4"));
    edt2 = new QLineEdit(ts1);
    edt2->setObjectName(QStringLiteral("edt2"));
    edt2->setGeometry(688, 60, 144, 22);
    FramedLabel(ts1, Text("输入低点"), {688, 88, 144, 24})->setObjectName(QStringLiteral("lbl3"));
    edt1 = new QLineEdit(ts1);
    edt1->setObjectName(QStringLiteral("edt1"));
    edt1->setGeometry(688, 116, 144, 22);
    for (QLineEdit* box : {edt1, edt2}) {
        attachEditMenu(box);
        connect(box, &QLineEdit::textChanged, this, [this, box] { edt1Change(box); });
    }

    rb1 = new QGroupBox(Text("保留小数"), ts1);
    rb1->setObjectName(QStringLiteral("rb1"));
    rb1->setGeometry(688, 144, 144, 65);
    rb1Two = new QRadioButton(Text("保留2位"), rb1);
    rb1Two->setGeometry(10, 20, 124, 20);
    rb1Four = new QRadioButton(Text("保留4位"), rb1);
    rb1Four->setGeometry(10, 40, 124, 20);
    rb1Two->setChecked(true);

    // The price buttons stand 10 px higher than the window was laid down with, so that the clear
    // button below them lies inside the page instead of beyond its bottom edge.
    btn1 = Button(ts1, "btn1", Text("高点下跌"), {684, 229, 161, 25});
    btn3 = Button(ts1, "btn3", Text("低点上涨"), {684, 258, 161, 25});
    btn4 = Button(ts1, "btn4", Text("阻力线"), {684, 287, 161, 25}, Text("(输入低点)"));
    btn5 = Button(ts1, "btn5", Text("支撑线"), {684, 316, 161, 25}, Text("(输入高点)"));
    btn8 = Button(ts1, "btn8", Text("清屏"), {684, 345, 161, 25});
    connect(btn1, &QPushButton::clicked, this, &Tform1::btn1Click);
    connect(btn3, &QPushButton::clicked, this, &Tform1::btn3Click);
    connect(btn4, &QPushButton::clicked, this, &Tform1::btn4Click);
    connect(btn5, &QPushButton::clicked, this, &Tform1::btn5Click);
    connect(btn8, &QPushButton::clicked, this, &Tform1::btn8Click);
}

void Tform1::buildWavePage() {
    mmo2 = Log(ts2, "mmo2");
    attachEditMenu(mmo2);
    FramedLabel(ts2, Text("波段起点"), {712, 32, 121, 29})->setObjectName(QStringLiteral("lbl1"));
    ChnCalendarPicker1 = Picker(ts2, "ChnCalendarPicker1", {712, 65, 121, 29});
    FramedLabel(ts2, Text("波段终点"), {712, 98, 121, 29})->setObjectName(QStringLiteral("lbl2"));
    ChnCalendarPicker2 = Picker(ts2, "ChnCalendarPicker2", {712, 131, 121, 29});
    for (TcDateTimePicker* picker : {ChnCalendarPicker1, ChnCalendarPicker2})
        picker->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key

    btn6 = Button(ts2, "btn6", Text("个股推演"), {712, 208, 121, 33}, Text("输入波段起点即可↓"));
    btn7 = Button(ts2, "btn7", Text("大盘推演"), {712, 256, 121, 33},
                  Text("1990-1-30以来的所有时间窗口↓"));
    btn9 = Button(ts2, "btn9", Text("波浪推演"), {712, 304, 121, 33}, Text("输入起点 终点↓"));
    // Inside the page: laid down at 360 it would hang 17 px below the bottom edge.
    btn16 = Button(ts2, "btn16", Text("清屏"), {712, 341, 121, 33});
    connect(btn6, &QPushButton::clicked, this, &Tform1::btn6Click);
    connect(btn7, &QPushButton::clicked, this, &Tform1::btn7Click);
    connect(btn9, &QPushButton::clicked, this, &Tform1::btn9Click);
    connect(btn16, &QPushButton::clicked, this, &Tform1::btn16Click);
}

void Tform1::buildSpiralPage() {
    mmo5 = Log(ts6, "mmo5");
    mmo5->Add(QString());  // this log starts with one empty line
    attachEditMenu(mmo5);
    FramedLabel(ts6, Text("选择焦点"), {728, 32, 121, 25})->setObjectName(QStringLiteral("lbl16"));
    chnclndrpckr1 = Picker(ts6, "chnclndrpckr1", {728, 72, 121, 20});
    chnclndrpckr1->setFont(FaceFont(kNewSong, 12, true));
    QPalette green = chnclndrpckr1->palette();
    green.setColor(QPalette::Text, QColor(0, 128, 0));
    chnclndrpckr1->setPalette(green);
    attachEditMenu(chnclndrpckr1);

    // The column stands one place higher than the window was laid down with: the clear button,
    // laid down at 375, would otherwise lie entirely below the page's bottom edge.
    btn15 = Button(ts6, "btn15", Text("螺旋时间推演"), {728, 117, 121, 33},
                   Text("1990-1-30以来的所有时间窗口↓"));
    btn19 = Button(ts6, "btn19", Text("斐波那契推演"), {728, 160, 121, 33});
    btn17 = Button(ts6, "btn17", Text("节月系推演"), {728, 203, 121, 33});
    btn18 = Button(ts6, "btn18", Text("鲁卡斯"), {728, 246, 121, 33});
    btn20 = Button(ts6, "btn20", Text("嘉路兰螺旋"), {728, 289, 121, 33});
    btn2 = Button(ts6, "btn2", Text("清屏"), {728, 332, 121, 33});
    connect(btn15, &QPushButton::clicked, this, &Tform1::btn15Click);
    connect(btn19, &QPushButton::clicked, this, &Tform1::btn19Click);
    connect(btn17, &QPushButton::clicked, this, &Tform1::btn17Click);
    connect(btn18, &QPushButton::clicked, this, &Tform1::btn18Click);
    connect(btn20, &QPushButton::clicked, this, &Tform1::btn20Click);
    connect(btn2, &QPushButton::clicked, this, &Tform1::btn2Click);
}

void Tform1::buildCalendarPage() {
    chnclndr1 = new TChnCalendar(ts7);
    chnclndr1->setObjectName(QStringLiteral("chnclndr1"));
    chnclndr1->setGeometry(0, 0, 878, 376);
    auto* fill = new QVBoxLayout(ts7);  // the calendar fills its page
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(chnclndr1);
    chnclndr1->SetShowTitle(true);
    chnclndr1->SetShowWeekNum(true);
    chnclndr1->SetFontDate({FaceFont(QStringLiteral("黑体"), 16, true), 0xFF000008});
    chnclndr1->SetFontCnDate({FaceFont(QStringLiteral("宋体"), 16), 0xEEEEEE});
    chnclndr1->SetCenter(false);
    chnclndr1->SetStretch(true);
    chnclndr1->SetTransparent(true);
    chnclndr1->SetAlphaBlend(50);
}

void Tform1::buildAboutPage() {
    auto* img1 = new QLabel(ts4);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setGeometry(0, 0, 200, 180);
    img1->setScaledContents(true);
    img1->setPixmap(AboutPicture({200, 180}, devicePixelRatioF()));

    auto* lbl10 = FramedLabel(ts4, Text(texts::kAboutLabel), {24, 200, 145, 35});
    lbl10->setObjectName(QStringLiteral("lbl10"));

    redt1 = new QTextEdit(ts4);
    redt1->setObjectName(QStringLiteral("redt1"));
    redt1->setReadOnly(true);
    redt1->setAcceptRichText(false);
    redt1->setGeometry(878 - 673, 0, 673, 376);
    redt1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    redt1->setFont(FaceFont(kNewSong, 16, true));
    QPalette palette = redt1->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    palette.setColor(QPalette::Base, QColor(192, 220, 192));
    redt1->setPalette(palette);
    QStringList lines;
    for (std::string_view line : kAboutLines)
        lines.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    redt1->setPlainText(lines.join(u'\n'));
    attachEditMenu(redt1);
}

void Tform1::buildStatusBar() {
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
    pane("RzStatusPane2", Text(texts::kStatusLeft), 225, false);
    pane("RzStatusPane1", Text(texts::kStatusRight), 269, true);
    RzClockStatus1 = pane("RzClockStatus1", QString(), 199, true);
    RzClockStatus1->setAlignment(Qt::AlignCenter);
    pane("RzVersionInfoStatus1", Text(texts::kVersion), 100, true)->setAlignment(Qt::AlignCenter);

    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(500);
    connect(clockTimer_, &QTimer::timeout, this, &Tform1::refreshClock);
    clockTimer_->start();
    refreshClock();
}

Tform1::Tform1(UiEffects& effects, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      effects_(effects) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(Text(texts::kCaption));
    setFont(FaceFont(kNewSong, 16, true));

    buildMenus();
    auto* central = new QWidget(this);
    central->setToolTip(Text(texts::kWindowHint));  // shows over every widget without a hint
    setCentralWidget(central);
    buildBannerStrip(central);
    buildPages(central);
    buildStatusBar();
    setUpTimeWindows();

    setFixedSize(kClientWidth, kClientHeight);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }

    // Creation: the perpetual calendar shows today; the profile the banner settings are filed
    // under.
    chnclndr1->SetDateTime(NowLocal());
    ProfileName = QStringLiteral("qvbn");
    banners_ = std::make_unique<BannerFlow>(ProgramDataDir(QCoreApplication::applicationDirPath()),
                                            SettingsBaseFromEnvironment());
}

Tform1::~Tform1() = default;

}  // namespace tarnvik
