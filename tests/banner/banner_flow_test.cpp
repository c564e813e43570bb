/*
 * Tests BannerFlow and its helpers. BannerFlow downloads a banner settings INI from a base
 * address, keeps it as SetConfig.ini in a data directory, and downloads the pictures listed in its
 * qvbnpath section as fname1 and fname2 files. It shows them in two LinkImage widgets, each with
 * its link from qvbnlink, and falls back to the cached files when a download fails. Other tests
 * cover picture decoding, LinkImage clicks and drawing, choice of the data directory, and parsing
 * of the settings base address. init() gives every test a fresh temporary root with a data folder
 * and two new widgets, sharing one FakeUiEffects that records the addresses opened. Settings()
 * builds the served INI with IniValue, the same writer the program uses.
 */
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/banner/banner_flow.h"
#include "app/banner/ini_value.h"
#include "app/banner/link_image.h"
#include "app/banner/picture.h"
#include "app/banner/program_dir.h"
#include "fake_ui_effects.h"
#include "local_http_server.h"

namespace tarnvik {
namespace {

// A 2000 ms time limit and a size cap of 1024 * 1024 = 1048576 bytes. The oversized row below
// builds an answer longer than this maxBytes.
constexpr DownloadLimits kTestLimits{std::chrono::milliseconds(2000), 1024 * 1024};
// Fixed widget sizes for the left and right banners. Pictures of other sizes show that no scaling
// happens.
constexpr QSize kLeftSize(463, 49);
constexpr QSize kRightSize(415, 49);

// A 1-by-1 red GIF; Qt has no GIF writer.
const QByteArray kRedGif =
    QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");

// Encodes a solid image in the named Qt format in memory. The default 30 by 20 differs from both
// widget sizes, so a shown size reveals whether the picture was scaled.
QByteArray Picture(const char* format, QColor color, QSize size = QSize(30, 20)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Writes nothing, silently, when the file cannot be opened.
void WriteAll(const QString& file, const QByteArray& content) {
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) out.write(content);
}

// Allows each channel to differ by less than 16, to absorb lossy JPEG decoding. For example, (4,
// 250, 3) counts as near (0, 255, 0).
bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 &&
           qAbs(a.blue() - b.blue()) < 16;
}

// One banner, as a picture address and the link opened when it is clicked.
struct Banner {
    QString picture;
    QString link;
};

}  // namespace

class BannerFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A chunk length beyond the download's end (a 2 GB tEXt in a few hundred bytes) must be
    // refused before the decoder allocates it; the intact picture and a cut one stay as before.
    void pictureWithImpossibleChunkLengthIsRefused() {
        const QByteArray png = Picture("png", Qt::red);
        // The intact picture decodes, which confirms that the refusals below come from the damage
        // alone.
        QVERIFY(DecodePicture(png, "png").has_value());
        QByteArray huge = png;
        // The first chunk after the signature is IHDR; its length word starts at offset 8.
        const QByteArray length = QByteArray::fromHex("7a000025");
        huge.replace(8, 4, length);
        // The patched length claims more bytes than the download holds, so decoding is refused.
        QVERIFY(!DecodePicture(huge, "png").has_value());
        // Half of a valid PNG is refused as well.
        QVERIFY(!DecodePicture(png.left(png.size() / 2), "png").has_value());

        // root_ comes from init(), which QtTest runs before every test function wherever it is
        // declared. Reading from a file must refuse the same bytes.
        const QString file = root_->filePath("huge.png");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(huge), huge.size());
        out.close();
        QVERIFY(!ReadPictureFile(file, "png").has_value());
    }

    void init() {
        // Each test gets a new temporary root. Replacing the pointer deletes the previous
        // directory.
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        QVERIFY(QDir(root_->path()).mkdir("data"));
        dataDir_ = root_->filePath("data");
        // effects_ lives as long as the test object, so addresses opened by earlier tests are
        // cleared.
        effects_.opened.clear();
        // New widgets each time, so no picture or link carries over from the previous test.
        img2_ = std::make_unique<LinkImage>(effects_);
        img3_ = std::make_unique<LinkImage>(effects_);
        img2_->resize(kLeftSize);
        img3_->resize(kRightSize);
    }

    void settingsFetchedAndPicturesShown() {
        LocalHttpServer server;
        const QByteArray settings =
            Settings({{url(server, "left.png"), "https://a.example/left"},
                      {url(server, "right.jpg"), "https://a.example/right"}});
        server.setRoute("/qvbn.rar", {200, settings});
        server.setRoute("/left.png", {200, Picture("png", Qt::blue)});
        server.setRoute("/right.jpg", {200, Picture("jpeg", Qt::green, QSize(500, 80))});

        // Deleting the data directory imitates a first start; the flow must create the directory
        // again.
        QVERIFY(QDir(dataDir_).removeRecursively());  // a first start: the directory is made

        BannerFlow flow(dataDir_, server.base(), kTestLimits);
        flow.formShow(*img2_, *img3_);

        QCOMPARE(flow.BannersLoaded(), 1);
        QCOMPARE(ReadAll(flow.settingsFile()), settings);
        // The picture keeps its own 30 by 20 although the widget is 463 by 49.
        QCOMPARE(img2_->picture().size(), QSize(30, 20));
        QCOMPARE(img2_->picture().pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(img2_->url(), "https://a.example/left");
        QCOMPARE(img3_->picture().size(), QSize(500, 80));
        QVERIFY(Near(img3_->picture().pixelColor(0, 0), Qt::green));
        QCOMPARE(img3_->url(), "https://a.example/right");
        // Cached pictures are named by key, fname1 and fname2, followed by the extension of their
        // address.
        QVERIFY(QFile::exists(dataFile("fname1.png")));
        QVERIFY(QFile::exists(dataFile("fname2.jpg")));
        QCOMPARE(img3_->size(), kRightSize);  // the widget keeps its size

        img2_->show();
        // A left click on the shown left banner opens its link through the effects object.
        QTest::mouseClick(img2_.get(), Qt::LeftButton);
        QCOMPARE(effects_.opened, QList<QUrl>{QUrl("https://a.example/left")});
    }

    void secondShowingRefreshesSettingsOnly() {
        LocalHttpServer server;
        server.setRoute("/qvbn.rar",
                        {200, Settings({{url(server, "left.png"), "http://a.example/1"}})});
        server.setRoute("/left.png", {200, Picture("png", Qt::blue)});
        BannerFlow flow(dataDir_, server.base(), kTestLimits);
        flow.formShow(*img2_, *img3_);

        const QByteArray changed = Settings({{url(server, "left.png"), "http://a.example/2"}});
        server.setRoute("/qvbn.rar", {200, changed});
        // The second showing runs with the changed settings served.
        flow.formShow(*img2_, *img3_);

        // The settings are fetched on both showings, but the picture only once.
        QCOMPARE(server.requests("/qvbn.rar"), 2);
        QCOMPARE(server.requests("/left.png"), 1);
        QCOMPARE(ReadAll(flow.settingsFile()), changed);
        // The settings file holds the new link, while the widget keeps the link from the first
        // showing.
        QCOMPARE(img2_->url(), "http://a.example/1");
        QCOMPARE(flow.BannersLoaded(), 1);
    }

    void serverDownUsesCachedFiles() {
        LocalHttpServer server;
        const QByteArray settings =
            Settings({{url(server, "left.png"), "https://a.example/left"},
                      {url(server, "right.png"), "https://a.example/right"}});
        // The server is stopped before the flow runs, so every download fails and only the files
        // written below are available.
        server.stop();
        WriteAll(dataFile("SetConfig.ini"), settings);
        WriteAll(dataFile("fname1.png"), Picture("png", Qt::blue));

        BannerFlow flow(dataDir_, server.base(), kTestLimits);
        flow.formShow(*img2_, *img3_);

        QCOMPARE(ReadAll(flow.settingsFile()), settings);
        QCOMPARE(img2_->picture().pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(img2_->url(), "https://a.example/left");
        // No picture is cached for the right banner, so it shows nothing, and its link is not set
        // either.
        QVERIFY(img3_->picture().isNull());
        QVERIFY(img3_->url().isEmpty());
    }

    // Only an answer that is banner settings replaces the settings file; anything else served
    // with status 200 leaves it byte for byte as it was.
    void settingsAnswersThatAreNotSettingsKeepTheFile_data() {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("replaced");
        // A fixed-seed linear congruential generator fills 4096 bytes with repeatable noise,
        // taking the top 8 bits of each 32-bit state.
        QByteArray binary(4096, '\0');
        quint32 state = 12345;
        for (char& byte : binary)
            byte = char((state = state * 1103515245u + 12345u) >> 24);
        QTest::newRow("html sign-in page")
            << QByteArray(
                   "<!DOCTYPE html>\n<html><body><form action=\"/login\">\n"
                   "<input name=\"user\"></form></body></html>\n")
            << false;
        QTest::newRow("binary") << binary << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The header plus maxBytes of 'A' make the answer larger than the size cap.
        QTest::newRow("oversized")
            << "[qvbnpath]\r\nfname1=" + QByteArray(int(kTestLimits.maxBytes), 'A') + "\r\n"
            << false;
        QTest::newRow("ini without banner sections") << QByteArray("[other]\r\nkey=1\r\n") << false;
        // A single banner section is enough for the answer to count as settings.
        QTest::newRow("link section only") << QByteArray("[qvbnlink]\r\nfname1=6A\r\n") << true;
    }
    void settingsAnswersThatAreNotSettingsKeepTheFile() {
        QFETCH(QByteArray, served);
        QFETCH(bool, replaced);
        LocalHttpServer server;
        const QByteArray good = Settings({{url(server, "left.png"), "https://a.example/left"}});
        WriteAll(dataFile("SetConfig.ini"), good);
        server.setRoute("/qvbn.rar", {200, served});

        BannerFlow flow(dataDir_, server.base(), kTestLimits);
        // DownloadSettings reports whether the file was replaced. The name "qvbn" leads to the
        // /qvbn.rar request counted below.
        QCOMPARE(flow.DownloadSettings("qvbn"), replaced);

        QCOMPARE(server.requests("/qvbn.rar"), 1);
        QCOMPARE(ReadAll(flow.settingsFile()), replaced ? served : good);
        // No temporary or partial file is left beside SetConfig.ini, whether it was replaced or
        // not.
        QCOMPARE(QDir(dataDir_).entryList(QDir::Files), QStringList{"SetConfig.ini"});
    }

    // A server that accepts and never answers holds the showing for its budget, not for a
    // time-out per file, and the cached banners are shown after it.
    void stalledServerCostsOneBudget() {
        LocalHttpServer server;
        WriteAll(dataFile("SetConfig.ini"),
                 Settings({{url(server, "left.png"), "http://a.example/l"},
                           {url(server, "right.png"), "http://a.example/r"}}));
        WriteAll(dataFile("fname1.png"), Picture("png", Qt::blue));
        for (const char* path : {"/qvbn.rar", "/left.png", "/right.png"})
            server.setRoute(path, {200, "", LocalHttpServer::Delivery::kStalled});

        // The per-download limits are 1000 ms and 1024 bytes, and the last argument gives the
        // showing a 1200 ms budget.
        BannerFlow flow(dataDir_, server.base(), {std::chrono::milliseconds(1000), 1024},
                        std::chrono::milliseconds(1200));
        QElapsedTimer clock;
        clock.start();
        flow.formShow(*img2_, *img3_);
        // Three stalled downloads at 1000 ms each would take about 3000 ms. One budget of 1200 ms
        // stays below the 2500 ms bound.
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));

        // After the budget runs out, the cached left picture is shown; the right one has no cache.
        QCOMPARE(img2_->picture().pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(img2_->url(), "http://a.example/l");
        QVERIFY(img3_->picture().isNull());
    }

    // With no server, no address or an unresolvable one, and nothing on disk, the window must
    // appear at once, its banners empty and leading nowhere (the window then hides the strip).
    void nothingReachableLeavesTheBannersEmpty_data() {
        QTest::addColumn<QUrl>("base");
        // An empty base means there is nothing to download.
        QTest::newRow("no settings base") << QUrl();
        // The .invalid top-level name is reserved and never resolves.
        QTest::newRow("unresolvable host") << QUrl("http://nothing.invalid/");
    }
    void nothingReachableLeavesTheBannersEmpty() {
        QFETCH(QUrl, base);
        BannerFlow flow(dataDir_, base, kTestLimits);
        QElapsedTimer clock;
        clock.start();
        flow.formShow(*img2_, *img3_);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(img2_->picture().isNull());
        QVERIFY(img3_->picture().isNull());
        // Not even a settings file is written.
        QCOMPARE(QDir(dataDir_).entryList(QDir::Files), QStringList());
        // Clicking banners that have no link must open nothing.
        for (LinkImage* image : {img2_.get(), img3_.get()}) {
            image->show();
            QTest::mouseClick(image, Qt::LeftButton);
        }
        QVERIFY(effects_.opened.isEmpty());
    }

    // A download that is not a picture of its type never replaces the cached one.
    void brokenPictureKeepsTheCachedOne_data() {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("cached");
        using D = LocalHttpServer::Delivery;
        const QByteArray png = Picture("png", Qt::red);
        // The fill bytes are not a picture of any type.
        QTest::newRow("garbage, cached") << int(D::kComplete) << QByteArray(300, '\x5A') << true;
        QTest::newRow("garbage, none cached") << int(D::kComplete) << QByteArray("<html>") << false;
        // The truncated delivery ends the body early, although the full PNG was given.
        QTest::newRow("truncated, cached") << int(D::kTruncated) << png << true;
        QTest::newRow("truncated, none cached") << int(D::kTruncated) << png << false;
        QTest::newRow("cut picture, cached")
            << int(D::kComplete) << png.left(png.size() / 2) << true;
        QTest::newRow("empty, cached") << int(D::kComplete) << QByteArray() << true;
    }
    void brokenPictureKeepsTheCachedOne() {
        QFETCH(int, delivery);
        QFETCH(QByteArray, served);
        QFETCH(bool, cached);
        LocalHttpServer server;
        server.setRoute("/qvbn.rar",
                        {200, Settings({{url(server, "left.png"), "http://a.example/"}})});
        server.setRoute("/left.png", {200, served, LocalHttpServer::Delivery(delivery)});
        const QByteArray good = Picture("png", Qt::blue);
        if (cached) WriteAll(dataFile("fname1.png"), good);

        BannerFlow(dataDir_, server.base(), kTestLimits).formShow(*img2_, *img3_);

        // The picture is requested exactly once; a failure is not retried.
        QCOMPARE(server.requests("/left.png"), 1);
        if (cached) {
            QCOMPARE(ReadAll(dataFile("fname1.png")), good);
            QCOMPARE(img2_->picture().pixelColor(0, 0), QColor(Qt::blue));
            QCOMPARE(img2_->url(), "http://a.example/");
        } else {
            // A failed download without a cached picture creates no cache file.
            QVERIFY(!QFile::exists(dataFile("fname1.png")));
            QVERIFY(img2_->picture().isNull());
            QVERIFY(img2_->url().isEmpty());
        }
    }

    // The extension of the address decides the picture type; metafiles and unknown types show
    // nothing.
    void pictureTypes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        const QByteArray png = Picture("png", Qt::red);
        QTest::newRow("bmp") << "a.bmp" << Picture("bmp", Qt::red) << true;
        // The icon is 16 by 16, a size the ico format can hold.
        QTest::newRow("ico") << "a.ico" << Picture("ico", Qt::red, QSize(16, 16)) << true;
        QTest::newRow("jpg") << "a.jpg" << Picture("jpeg", Qt::red) << true;
        QTest::newRow("jpeg") << "a.jpeg" << Picture("jpeg", Qt::red) << true;
        QTest::newRow("gif") << "a.gif" << kRedGif << true;
        QTest::newRow("png") << "a.png" << png << true;
        // Extensions are matched regardless of case.
        QTest::newRow("upper case") << "A.PNG" << png << true;
        QTest::newRow("metafile") << "a.wmf" << png << false;
        QTest::newRow("enhanced metafile") << "a.emf" << png << false;
        // PNG content behind a .gif address is not shown, because the content must match the type
        // the extension names.
        QTest::newRow("wrong extension") << "a.gif" << png << false;
        QTest::newRow("no extension") << "picture" << png << false;
    }
    void pictureTypes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        LocalHttpServer server;
        server.setRoute("/qvbn.rar", {200, Settings({{url(server, name), "http://a.example/"}})});
        server.setRoute("/" + name, {200, content});

        BannerFlow(dataDir_, server.base(), kTestLimits).formShow(*img2_, *img3_);

        if (shown) {
            QVERIFY(Near(img2_->picture().pixelColor(0, 0), Qt::red));
            QCOMPARE(img2_->url(), "http://a.example/");
        } else {
            QVERIFY(img2_->picture().isNull());
        }
    }

    // Addresses come from a downloaded file: none of them may write outside the data directory.
    void cacheNamesStayInTheDataDirectory_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("host dots only") << "pic";
        // The path climbs with ".." segments after a picture name.
        QTest::newRow("climbing") << "a.png/../../../../escape";
        // The climbing slashes are percent-encoded.
        QTest::newRow("encoded climbing") << "a.png%2F..%2F..%2Fescape";
        // Backslashes are used as separators.
        QTest::newRow("backslashes") << "a.\\..\\..\\escape";
    }
    void cacheNamesStayInTheDataDirectory() {
        QFETCH(QString, path);
        LocalHttpServer server;
        const QString address = server.base().toString() + path;
        server.setRoute("/qvbn.rar", {200, Settings({{address, "http://a.example/"}})});
        const QByteArray png = Picture("png", Qt::red);
        // Pictures are served at the raw path and at the places a resolved path could lead. That
        // way a request finds a picture wherever the flow sends it, and only the name of the cache
        // file decides whether anything escapes.
        for (const QString& served : QStringList{"/" + path, "/escape", "/pic"})
            server.setRoute(served, {200, png});

        BannerFlow(dataDir_, server.base(), kTestLimits).formShow(*img2_, *img3_);

        // Nothing besides the data folder appears in the root, so no file was written above it.
        QCOMPARE(QDir(root_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"data"});
        // Inside the data folder only the settings file and files named from the fname1 key are
        // allowed.
        for (const QString& file : QDir(dataDir_).entryList(QDir::Files))
            QVERIFY2(file == "SetConfig.ini" || file.startsWith("fname1"), qPrintable(file));
    }

    void clickOpensOnlyWebAddresses_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://a.example/x?y=1" << true;
        // The scheme is matched regardless of case.
        QTest::newRow("http") << "HTTP://a.example/" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("local file") << "file:///bin/sh" << false;
        QTest::newRow("program path") << "/usr/bin/xcalc" << false;
        QTest::newRow("windows program") << "C:\\Windows\\calc.exe" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:a@tarnvik.example.com" << false;
        // An http address without a host is refused.
        QTest::newRow("no host") << "http:///etc/passwd" << false;
    }
    void clickOpensOnlyWebAddresses() {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        // The link is set directly, without a flow, to test the click handling alone.
        img2_->setUrl(link);
        img2_->show();
        int clicks = 0;
        connect(img2_.get(), &LinkImage::clicked, this, [&] { ++clicks; });
        // A right click must not emit clicked; only the left click that follows counts, whether or
        // not the link is opened.
        QTest::mouseClick(img2_.get(), Qt::RightButton);
        QTest::mouseClick(img2_.get(), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(effects_.opened.size(), opened ? 1 : 0);
        if (opened) QCOMPARE(effects_.opened.front(), QUrl(link));
    }

    void drawsThePictureFromTheCornerAndCutsItOff() {
        // The picture is larger than the widget's 463 by 49, with a red marker at its top-left
        // pixel.
        QImage picture(600, 100, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.setPixelColor(0, 0, Qt::red);
        img2_->setPicture(picture);
        // Setting a picture does not resize the widget.
        QCOMPARE(img2_->size(), kLeftSize);
        const QImage shown = img2_->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
        // The widget's bottom-right pixel comes from the blue body, and the rest of the picture
        // beyond the widget is cut off.
        QCOMPARE(shown.pixelColor(kLeftSize.width() - 1, kLeftSize.height() - 1), QColor(Qt::blue));
    }

    void dataDirectoryIsPortableOnlyWithTheMarker() {
        const QString perUser =
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                .filePath("tarnvik");
        // Without the marker, the data directory is the per-user data location plus tarnvik.
        QCOMPARE(ProgramDataDir(root_->path()), perUser);
        WriteAll(root_->filePath(kPortableMarker), "");
        // With a kPortableMarker file in the program directory, that directory itself is used.
        QCOMPARE(ProgramDataDir(root_->path()), QDir(root_->path()).absolutePath());
    }

    void settingsBaseFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("base");
        QTest::newRow("unset") << QString() << QUrl();
        // Text of blanks only gives an empty base.
        QTest::newRow("blank") << "  " << QUrl();
        QTest::newRow("http") << "http://127.0.0.1:8080/banners/"
                              << QUrl("http://127.0.0.1:8080/banners/");
        // A trailing slash is added when the address has no path.
        QTest::newRow("slash added")
            << "https://tarnvik.example.com" << QUrl("https://tarnvik.example.com/");
        QTest::newRow("other scheme") << "ftp://tarnvik.example.com/" << QUrl();
        QTest::newRow("local file") << "file:///tmp/" << QUrl();
        // An address that has a query is refused.
        QTest::newRow("query") << "http://tarnvik.example.com/?a=" << QUrl();
        QTest::newRow("not an address") << "tarnvik" << QUrl();
    }
    void settingsBaseFromText() {
        QFETCH(QString, text);
        QFETCH(QUrl, base);
        // An empty QUrl means there is no base.
        QCOMPARE(SettingsBaseFromText(text), base);
    }

  private:
    QString dataFile(const QString& name) const { return QDir(dataDir_).filePath(name); }

    static QString url(const LocalHttpServer& server, const QString& path) {
        // The base's text is followed by path, with no separator added.
        return server.base().toString() + path;
    }

    // The settings file as the server publishes it, left banner first.
    QByteArray Settings(const QList<Banner>& banners) const {
        // The INI is written through IniValue into a scratch file in the test root, read back as
        // bytes, and the scratch file is then deleted.
        const QString file = root_->filePath("published.ini");
        // Removing the file first keeps keys from an earlier call out of the new text.
        QFile::remove(file);
        // The file name is encoded in the local 8-bit form to build the std::filesystem path that
        // IniValue takes.
        const auto path = std::filesystem::path(QFile::encodeName(file).toStdString());
        // Banner i gets key fname(i+1), matching the fname1 and fname2 names of the cached
        // pictures.
        const char* keys[] = {"fname1", "fname2"};
        for (qsizetype i = 0; i < banners.size(); ++i) {
            IniValue(path, IniMode::kWrite, "qvbnpath", keys[i], banners[i].picture.toStdString());
            IniValue(path, IniMode::kWrite, "qvbnlink", keys[i], banners[i].link.toStdString());
        }
        const QByteArray text = ReadAll(file);
        QFile::remove(file);
        return text;
    }

    // Held by pointer so that init() can swap in a fresh directory for each test.
    std::unique_ptr<QTemporaryDir> root_;
    QString dataDir_;
    // Declared before the widgets, so it is constructed before them and, members being destroyed
    // in reverse order, outlives the widgets that hold it.
    FakeUiEffects effects_;
    std::unique_ptr<LinkImage> img2_;
    std::unique_ptr<LinkImage> img3_;
};

}  // namespace tarnvik

// QTEST_MAIN supplies main and the application object that the widgets need.
QTEST_MAIN(tarnvik::BannerFlowTest)
#include "banner_flow_test.moc"
