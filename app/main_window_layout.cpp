// Builds the window's frame: the banner strip, the pages in their tabs and the status bar.
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/about_page.h"
#include "app/app_texts.h"
#include "app/banner/banner_flow.h"
#include "app/banner/link_image.h"
#include "app/banner/program_dir.h"
#include "app/calendar_page.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/page_anchors.h"
#include "app/page_parts.h"
#include "app/price_page.h"
#include "app/time_window_desk.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr int kClientWidth = 880;
constexpr int kClientHeight = 488;
constexpr int kBannerHeight = 49;
constexpr int kTabsHeight = 398;
constexpr int kStatusBarHeight = 19;
constexpr int kLeftBannerWidth = 463;
constexpr int kRightBannerWidth = 415;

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

}  // namespace

void MainWindow::buildBannerStrip(QWidget* central) {
    bannerStrip_ = new QWidget(central);
    bannerStrip_->setObjectName(QStringLiteral("TopPnl"));
    bannerStrip_->setGeometry(0, 0, kClientWidth, kBannerHeight);
    // White like the banners' own ground, so a widened strip shows no grey band beside them.
    QPalette stripPalette = bannerStrip_->palette();
    stripPalette.setColor(QPalette::Window, Qt::white);
    bannerStrip_->setPalette(stripPalette);
    bannerStrip_->setAutoFillBackground(true);
    leftBanner_ = new LinkImage(effects_, bannerStrip_);
    leftBanner_->setObjectName(QStringLiteral("img2"));
    leftBanner_->setGeometry(0, 0, kLeftBannerWidth, kBannerHeight);
    rightBanner_ = new LinkImage(effects_, bannerStrip_);
    rightBanner_->setObjectName(QStringLiteral("img3"));
    rightBanner_->setGeometry(kClientWidth - kRightBannerWidth, 0, kRightBannerWidth,
                              kBannerHeight);
    for (QWidget* image : {leftBanner_, rightBanner_})
        image->setCursor(Qt::PointingHandCursor);
    // The strip widens with the window: the left banner takes the room, the right one stays at
    // the right edge.
    auto* anchors = new PageAnchors(*bannerStrip_, {kClientWidth, kBannerHeight});
    anchors->anchor(leftBanner_, PageAnchors::Anchor::kGrowWidth);
    anchors->anchor(rightBanner_, PageAnchors::Anchor::kKeepRight);
}

void MainWindow::buildPages(QWidget* central) {
    pages_ = new QTabWidget(central);
    pages_->setObjectName(QStringLiteral("pgc1"));
    pages_->setGeometry(0, kBannerHeight, kClientWidth, kTabsHeight);
    pages_->setTabPosition(QTabWidget::South);
    pages_->setUsesScrollButtons(false);
    auto* frameStyle = new OnePixelPageFrame;
    frameStyle->setParent(pages_);
    pages_->setStyle(frameStyle);
    // With these tabs each page is exactly 878 x 376 inside the one-pixel frame.
    // (A style sheet on the tab bar alone: on the tab widget it would stop the window's font
    // from reaching the pages.)
    pages_->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: 22px; padding: 0px 10px; }"));
    pages_->tabBar()->setMouseTracking(true);  // highlight under the mouse

    pricePage_ = new PricePage(effects_, *editMenu_, pages_);
    wavePage_ = new DateCommandPage(ProjectionPage::kWave, *editMenu_, pages_);
    spiralPage_ = new DateCommandPage(ProjectionPage::kSpiral, *editMenu_, pages_);
    calendarPage_ = new CalendarPage(pages_);
    aboutPage_ = new AboutPage(*editMenu_, pages_);
    const std::pair<QWidget*, const char*> tabs[] = {
        {pricePage_, "数值运算"},  {wavePage_, "大盘波浪"}, {spiralPage_, "螺旋历法"},
        {calendarPage_, "万年历"}, {aboutPage_, "关于"},
    };
    for (const auto& [page, caption] : tabs)
        pages_->addTab(page, FromUtf8(caption));
    pages_->setCurrentWidget(pricePage_);

    centralAnchors_ = new PageAnchors(*central, {kClientWidth, kBannerHeight + kTabsHeight});
    centralAnchors_->anchor(bannerStrip_, PageAnchors::Anchor::kGrowWidth);
    centralAnchors_->anchor(pages_, PageAnchors::Anchor::kGrowBoth);
    for (LinkImage* banner : {leftBanner_, rightBanner_})
        connect(banner, &LinkImage::pictureChanged, this, &MainWindow::fitBannerStrip);
    fitBannerStrip();
}

void MainWindow::fitBannerStrip() {
    const bool pictures = !leftBanner_->picture().isNull() || !rightBanner_->picture().isNull();
    const int height = pictures ? kBannerHeight : 0;
    bannerStrip_->setVisible(pictures);
    centralAnchors_->rebase(bannerStrip_, {0, 0, kClientWidth, height});
    centralAnchors_->rebase(pages_,
                            {0, height, kClientWidth, kBannerHeight + kTabsHeight - height});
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
        label->setFont(FaceFont(kSongFace, 12));
        if (permanent)
            bar->addPermanentWidget(label);
        else
            bar->addWidget(label);
        return label;
    };
    pane("RzStatusPane2", FromUtf8(texts::kStatusLeft), 225, false);
    pane("RzStatusPane1", FromUtf8(texts::kStatusRight), 269, true);
    clockPane_ = pane("RzClockStatus1", QString(), 199, true);
    clockPane_->setAlignment(Qt::AlignCenter);
    pane("RzVersionInfoStatus1", FromUtf8(texts::kVersion), 100, true)
        ->setAlignment(Qt::AlignCenter);

    auto* clockTimer = new QTimer(this);
    clockTimer->setInterval(500);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::refreshClock);
    clockTimer->start();
    refreshClock();
}

void MainWindow::refreshClock() {
    // The short date and long time of a Chinese desktop.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/M/d H:mm:ss"));
    if (clockPane_->text() != now) clockPane_->setText(now);
}

MainWindow::MainWindow(UiEffects& effects, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      effects_(effects) {
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(FromUtf8(texts::kCaption));
    setFont(FaceFont(kNewSongFace, 16, true));

    buildMenus();
    auto* central = new QWidget(this);
    central->setToolTip(FromUtf8(texts::kWindowHint));  // shows over every widget without a hint
    setCentralWidget(central);
    buildBannerStrip(central);
    buildPages(central);
    buildStatusBar();
    timeWindows_ = new TimeWindowDesk(effects_, *menuBar()->actions().front()->menu(), *pages_,
                                      {wavePage_, spiralPage_}, *calendarPage_, this);
    setUpMarketScan();

    // Opens at the size it is laid out for, which is also the smallest it gets.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }

    // The banners are filed under the profile kProfileName.
    banners_ = std::make_unique<BannerFlow>(ProgramDataDir(QCoreApplication::applicationDirPath()),
                                            SettingsBaseFromEnvironment());
}

MainWindow::~MainWindow() = default;

// Every showing of the window that the program asks for fetches the banners anew.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) banners_->formShow(*leftBanner_, *rightBanner_);
}

}  // namespace tarnvik
