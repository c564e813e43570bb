#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "app/icons.h"
#include "app/main_window.h"
#include "app/price_page.h"
#include "fake_effects.h"
#include "widgets/font_faces.h"

using namespace tarnvik;

namespace {

// The menu items that carry an icon, by the names the window gives them.
const char* const kIconItems[] = {"N2", "N6",  "N9",  "N10", "N11",  "N24",   "N12",   "N7",
                                  "N5", "N20", "N16", "N15", "NCut", "NCopy", "NPaste"};

// Share of the pixels that the icon covers: zero when nothing was drawn.
double Coverage(const QImage& image) {
    qsizetype inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++inked;
    return double(inked) / double(image.width() * image.height());
}

// The icon drawn at a logical size for a device pixel ratio must come out at full device
// resolution (drawn for it, not an upscaled small bitmap) and actually show something.
void VerifyDrawn(const QIcon& icon, int extent, qreal ratio, const QString& what) {
    QVERIFY2(!icon.isNull(), qPrintable(what + ": no icon"));
    const QImage image = icon.pixmap(QSize(extent, extent), ratio).toImage();
    const int device = qRound(extent * ratio);
    QVERIFY2(image.size() == QSize(device, device),
             qPrintable(QStringLiteral("%1: %2x%3 pixels for %4 at ratio %5")
                            .arg(what)
                            .arg(image.width())
                            .arg(image.height())
                            .arg(extent)
                            .arg(ratio)));
    QVERIFY2(Coverage(image) > 0.08, qPrintable(what + ": drawn empty"));
}

struct Layout {
    QSize window, page;
    QRect menuBar, statusBar;
    int tabsTop, tabsHeight;  // the tabs grow wider by their icons, not taller
    bool operator==(const Layout&) const = default;
};

QString Describe(const Layout& layout) {
    QString text;
    QDebug(&text) << "window" << layout.window << "page" << layout.page << "menu bar"
                  << layout.menuBar << "status bar" << layout.statusBar << "tabs from"
                  << layout.tabsTop << "high" << layout.tabsHeight;
    return text;
}

Layout LayoutOf(const MainWindow& window) {
    const QRect tabs = window.findChild<QTabWidget*>("pgc1")->tabBar()->geometry();
    return {window.size(),
            window.pricePage().size(),
            window.menuBar()->geometry(),
            window.statusBar()->geometry(),
            tabs.top(),
            tabs.height()};
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

  private:
    FakeEffects effects;
    std::unique_ptr<MainWindow> window;

    void showWindow(bool withIcons) {
        window = std::make_unique<MainWindow>(effects);
        if (withIcons) ApplyIcons(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

  private slots:
    void initTestCase() { InstallFaceSubstitutions(); }
    void cleanup() { window.reset(); }

    // Run once as is and once with QT_SCALE_FACTOR=2: every icon is sharp at the window's ratio.
    void tabsAndMenuItemsShowTheirIcons() {
        showWindow(true);
        const qreal ratio = window->devicePixelRatio();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());

        const int tabExtent = window->findChild<QTabWidget*>("pgc1")->tabBar()->iconSize().width();
        for (int i = 0; i < window->findChild<QTabWidget*>("pgc1")->count(); ++i)
            VerifyDrawn(window->findChild<QTabWidget*>("pgc1")->tabIcon(i), tabExtent, ratio,
                        window->findChild<QTabWidget*>("pgc1")->tabText(i));

        const int menuExtent = window->style()->pixelMetric(QStyle::PM_SmallIconSize);
        for (const char* name : kIconItems) {
            auto* action = window->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(action != nullptr, name);
            QVERIFY2(action->isIconVisibleInMenu(), name);
            VerifyDrawn(action->icon(), menuExtent, ratio, action->text());
        }
        // The plain containers and spacers of the bar stay without icons.
        for (const char* name : {"N14", "N1", "N8", "N4", "N3", "N13"}) {
            auto* action = window->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(action != nullptr && action->icon().isNull(), name);
        }
    }

    void windowAndApplicationIcon() {
        showWindow(true);
        for (int extent : {16, 48, 256})
            VerifyDrawn(window->windowIcon(), extent, window->devicePixelRatio(), "window");
        VerifyDrawn(AppIcon(), 48, 1.0, "application");
    }

    // Plain Qt styles show a bar item's icon instead of its caption; here both show.
    void barItemsWithIconsKeepTheirCaptions() {
        showWindow(true);
        const QFontMetrics metrics(window->menuBar()->font());
        const int extent = window->menuBar()->style()->pixelMetric(QStyle::PM_SmallIconSize);
        for (const char* name : {"N20", "N16"}) {
            auto* action = window->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(action != nullptr, name);
            const int width = window->menuBar()->actionGeometry(action).width();
            QVERIFY2(width >= extent + metrics.horizontalAdvance(action->text()),
                     qPrintable(QStringLiteral("%1: %2 pixels").arg(action->text()).arg(width)));
        }
    }

    // The icons change no size or place of the window, at any scale: sizes are logical pixels.
    void iconsLeaveTheLayoutAlone() {
        showWindow(false);
        const Layout plain = LayoutOf(*window);
        showWindow(true);
        const Layout withIcons = LayoutOf(*window);
        QVERIFY2(withIcons == plain, qPrintable(Describe(withIcons) +
                                                QStringLiteral("\ninstead of ") + Describe(plain)));
        QCOMPARE(withIcons.window, QSize(880, 488));
        QCOMPARE(withIcons.page, QSize(878, 376 + 49));  // no banner pictures: no strip

        const QPixmap shot = window->grab();
        QCOMPARE(shot.deviceIndependentSize().toSize(), QSize(880, 488));
        QCOMPARE(shot.size(), QSize(880, 488) * window->devicePixelRatio());
    }
};

QTEST_MAIN(IconsTest)
#include "icons_test.moc"
