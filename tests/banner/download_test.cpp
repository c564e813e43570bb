#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/banner/download.h"
#include "local_http_server.h"

namespace tarnvik {
namespace {

// A two-second time-out and a 1024-byte cap, so the 4096-byte "too large" row goes over the cap
// while the 200-byte rows stay under it.
constexpr DownloadLimits kTestLimits{std::chrono::milliseconds(2000), 1024};

QByteArray ReadAll(const QString& file) {
    QFile in(file);
    // A target that cannot be opened reads as "<missing>", which no expected content equals. A
    // lost file therefore fails the comparison instead of passing as the empty body.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& file, const QByteArray& content) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
}

// Kibibytes of a line of /proc/self/status ("VmHWM", "VmRSS").
qint64 StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stoll(line.substr(field.size() + 1));
    return -1;
}

// Starts the peak over from the present size; false where the kernel cannot.
bool ResetPeakMemory() {
    // Writing "5" to clear_refs resets the VmHWM peak. If the file cannot be opened or written,
    // good() is false after the flush.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

// How far the peak may grow while an oversized answer is refused.
constexpr qint64 kFlatGrowthKiB = 4 * 1024;

// GCC announces AddressSanitizer with __SANITIZE_ADDRESS__, and Clang reports it through
// __has_feature(address_sanitizer).
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each test function. dir_ lives as long as the test object, so files stay between
    // functions. Qt runs the slots in declaration order, so the single-file list checked below
    // comes before the warm-up file exists.
    void init() {
        QVERIFY(dir_.isValid());
        target_ = dir_.filePath(QStringLiteral("SetConfig.ini"));
        WriteAll(target_, "old");
    }

    void replacesTheFileOnlyWhenComplete_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("succeeds");
        using D = LocalHttpServer::Delivery;
        QTest::newRow("complete") << 200 << QByteArray("new content") << int(D::kComplete) << true;
        QTest::newRow("empty body") << 200 << QByteArray() << int(D::kComplete) << true;
        QTest::newRow("not found") << 404 << QByteArray("gone") << int(D::kComplete) << false;
        QTest::newRow("server error") << 500 << QByteArray("oops") << int(D::kComplete) << false;
        // The server announces all 200 bytes but sends 100 and hangs up. The next row stays
        // complete but goes over the 1024-byte cap.
        QTest::newRow("truncated") << 200 << QByteArray(200, 'x') << int(D::kTruncated) << false;
        QTest::newRow("too large") << 200 << QByteArray(4096, 'x') << int(D::kComplete) << false;
    }
    void replacesTheFileOnlyWhenComplete() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delivery);
        QFETCH(bool, succeeds);
        LocalHttpServer server;
        server.setRoute("/qvbn.rar", {status, body, LocalHttpServer::Delivery(delivery)});

        QCOMPARE(DownloadFile(server.base().resolved(QUrl("qvbn.rar")), target_, kTestLimits),
                 succeeds);
        QCOMPARE(ReadAll(target_), succeeds ? body : QByteArray("old"));
        // Whether the download succeeded or failed, no temporary or partial file may remain beside
        // the target.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"SetConfig.ini"});
    }

    void rejectedContentKeepsTheFile() {
        LocalHttpServer server;
        server.setRoute("/a.png", {200, "not a picture"});
        // For the body "not a picture" this check answers false, and the download must then fail
        // and leave the old content.
        const auto reject = [](const QByteArray& content) { return content.startsWith("\x89PNG"); };
        QVERIFY(!DownloadFile(server.base().resolved(QUrl("a.png")), target_, kTestLimits, reject));
        QCOMPARE(ReadAll(target_), QByteArray("old"));
    }

    void missingTargetDirectoryFails() {
        LocalHttpServer server;
        server.setRoute("/qvbn.rar", {200, "x"});
        QVERIFY(!DownloadFile(server.base().resolved(QUrl("qvbn.rar")),
                              dir_.filePath("missing/SetConfig.ini"), kTestLimits));
    }

    void followsARedirect() {
        LocalHttpServer server;
        server.setRoute("/moved", {301, "", LocalHttpServer::Delivery::kComplete, "/qvbn.rar"});
        // The 301 route gives a relative Location, which must resolve against the same server.
        server.setRoute("/nowhere", {302, ""});  // a redirect without a target is a failure
        server.setRoute("/qvbn.rar", {200, "new"});
        QVERIFY(!DownloadFile(server.base().resolved(QUrl("nowhere")), target_, kTestLimits));
        QCOMPARE(ReadAll(target_), QByteArray("old"));
        QVERIFY(DownloadFile(server.base().resolved(QUrl("moved")), target_, kTestLimits));
        QCOMPARE(ReadAll(target_), QByteArray("new"));
    }

    // An answer far over the cap never fills memory: an announced length over it is refused on
    // the head alone (its body never comes, so waiting for it would run into the time-out), an
    // unannounced one is cut at the first chunk past the cap.
    void oversizedAnswersKeepMemoryFlat_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("announced");
        QTest::newRow("50 MB, announced") << qint64(50'000'000) << true;
        QTest::newRow("50 MB, length not announced") << qint64(50'000'000) << false;
        QTest::newRow("1 GB picture, announced") << (qint64(1) << 30) << true;
        QTest::newRow("1 GB picture, length not announced") << (qint64(1) << 30) << false;
    }
    void oversizedAnswersKeepMemoryFlat() {
        QFETCH(qint64, size);
        QFETCH(bool, announced);
        const DownloadLimits limits{std::chrono::milliseconds(20000)};  // the program's 8 MiB cap
        LocalHttpServer server;
        server.setRoute("/warm-up", {200, "x"});
        // The warm-up file stays in the directory, which is why the lists at the end of the
        // attempts below include it.
        QVERIFY(DownloadFile(server.base().resolved(QUrl("warm-up")), dir_.filePath("warm-up"),
                             limits));
        LocalHttpServer::Route huge{200, {}};
        huge.generatedSize = size;
        huge.announceLength = announced;
        // With a stalled delivery only the head with Content-Length arrives. Waiting for the body
        // would run into the 20-second time-out and break the 5-second check.
        if (announced) huge.delivery = LocalHttpServer::Delivery::kStalled;
        server.setRoute("/huge", huge);
        QElapsedTimer clock;
        clock.start();

        // The growth of the peak is noisy on a loaded machine (other threads, the allocator), so
        // the least of a few tries counts: a download that held the answer in memory would grow
        // by megabytes every time.
        const bool measured = !kAddressSanitizer && ResetPeakMemory();
        qint64 leastGrowth = std::numeric_limits<qint64>::max();
        // Tries up to three times and stops as soon as one attempt grows the peak by less than
        // 4096 KiB. For example, growths of 6000 and then 3000 KiB end after the second attempt
        // with 3000.
        for (int attempt = 0; attempt < 3 && leastGrowth >= kFlatGrowthKiB; ++attempt) {
            if (attempt > 0) {
                ResetPeakMemory();
                clock.restart();
            }
            const qint64 idle = StatusKiB("VmRSS");
            QVERIFY(!DownloadFile(server.base().resolved(QUrl("huge")), target_, limits));
            // The peak was reset just before, so VmHWM minus the resident size before the call is
            // how far this download raised memory.
            leastGrowth = std::min(leastGrowth, StatusKiB("VmHWM") - idle);

            QCOMPARE(ReadAll(target_), QByteArray("old"));
            QCOMPARE(QDir(dir_.path()).entryList(QDir::Files),
                     (QStringList{"SetConfig.ini", "warm-up"}));
            QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
            // sent() keeps adding up for "/huge" across attempts, so the bound grows with the
            // attempt number. An announced answer sends 0 body bytes.
            QVERIFY(server.sent("/huge") < size * (attempt + 1));
            // Without figures to compare, one attempt covers the functional checks.
            if (!measured) break;
        }
        // ASan keeps freed memory in quarantine, so its figures say nothing about ours.
        if (!measured) QSKIP("no peak memory figures here (AddressSanitizer or no clear_refs)");
        QVERIFY2(leastGrowth < kFlatGrowthKiB,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(leastGrowth)));
    }

    // Every hop is held to the rules of the first address.
    void redirectsFollowTheRulesOfTheFirstAddress_data() {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("hops");  // redirects before the one to `location`
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("to a local file") << QByteArray("file:///etc/hostname") << 0 << false;
        QTest::newRow("to a local file, third hop")
            << QByteArray("file:///etc/hostname") << 2 << false;
        QTest::newRow("to another scheme") << QByteArray("ftp://127.0.0.1/qvbn.rar") << 0 << false;
        QTest::newRow("to an unresolvable host")
            << QByteArray("http://nothing.invalid/qvbn.rar") << 0 << false;
        QTest::newRow("to a host-less address") << QByteArray("http:///qvbn.rar") << 0 << false;
        QTest::newRow("five hops") << QByteArray("/qvbn.rar") << 4 << true;
        QTest::newRow("six hops") << QByteArray("/qvbn.rar") << 5 << false;
    }
    void redirectsFollowTheRulesOfTheFirstAddress() {
        QFETCH(QByteArray, location);
        QFETCH(int, hops);
        QFETCH(bool, succeeds);
        // One server per hop: Qt would otherwise send a hop on a connection the last answer
        // closed, which is not what this is about.
        std::vector<std::unique_ptr<LocalHttpServer>> servers;
        for (int i = 0; i <= hops; ++i)
            servers.push_back(std::make_unique<LocalHttpServer>());
        // Server i's "/hop" redirects to server i+1's "/hop", and the last one redirects to
        // location. With hops 4 that makes five redirects before the 200 answer, which must
        // succeed, while hops 5 makes six, which must fail.
        for (int i = 0; i < hops; ++i)
            servers[i]->setRoute("/hop",
                                 {302, "", LocalHttpServer::Delivery::kComplete,
                                  servers[i + 1]->base().resolved(QUrl("hop")).toEncoded()});
        LocalHttpServer& last = *servers.back();
        last.setRoute("/hop", {302, "", LocalHttpServer::Delivery::kComplete, location});
        last.setRoute("/qvbn.rar", {200, "new"});
        LocalHttpServer& server = *servers.front();

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(DownloadFile(server.base().resolved(QUrl("hop")), target_,
                              {std::chrono::milliseconds(5000), 1024}),
                 succeeds);
        // The 5-second time-out is far above this bound, so each refusal must come from the
        // redirect rules, not from waiting.
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ReadAll(target_), succeeds ? QByteArray("new") : QByteArray("old"));
    }

    void stalledServerGivesUpAtTheTimeout() {
        LocalHttpServer server;
        server.setRoute("/qvbn.rar", {200, "late", LocalHttpServer::Delivery::kStalled});
        QElapsedTimer clock;
        clock.start();
        // The 300 ms time-out, not the 3-second bound, has to end the wait.
        QVERIFY(!DownloadFile(server.base().resolved(QUrl("qvbn.rar")), target_,
                              {std::chrono::milliseconds(300), 1024}));
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ReadAll(target_), QByteArray("old"));
    }

    // None of these may wait for the time-out, and none sends anything beyond this machine.
    void unreachableAddressesFailFast_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("unresolvable host") << "http://nothing.invalid/qvbn.rar";
        QTest::newRow("unresolvable host, absolute") << "http://NOTHING.INVALID./qvbn.rar";
        QTest::newRow("refused") << QString();  // filled in with a closed port
        QTest::newRow("local file") << "file:///etc/hostname";
        QTest::newRow("other scheme") << "ftp://127.0.0.1/qvbn.rar";
        QTest::newRow("no host") << "http:///qvbn.rar";
        QTest::newRow("empty") << "";
        QTest::newRow("not an address") << "点击领取神秘大奖！";
    }
    void unreachableAddressesFailFast() {
        QFETCH(QString, address);
        if (QByteArray(QTest::currentDataTag()) == "refused") {
            // closed keeps the port it listened on after stop(), so the address points at a port
            // nothing accepts. The address string is taken before closed is destroyed.
            LocalHttpServer closed;
            closed.stop();
            address = closed.base().resolved(QUrl("qvbn.rar")).toString();
        }
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!DownloadFile(QUrl(address), target_, {std::chrono::milliseconds(5000), 1024}));
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ReadAll(target_), QByteArray("old"));
    }

  private:
    // A single temporary directory for every test function, removed when the test object goes.
    QTemporaryDir dir_;
    QString target_;
};

}  // namespace tarnvik

QTEST_GUILESS_MAIN(tarnvik::DownloadTest)
#include "download_test.moc"
