#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/banner/download.h"
#include "local_http_server.h"

namespace tarnvik {
namespace {

constexpr DownloadLimits kTestLimits{std::chrono::milliseconds(2000), 1024};

QByteArray ReadAll(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& file, const QByteArray& content) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
}

}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT
  private slots:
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
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"SetConfig.ini"});
    }

    void rejectedContentKeepsTheFile() {
        LocalHttpServer server;
        server.setRoute("/a.png", {200, "not a picture"});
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
        server.setRoute("/nowhere", {302, ""});  // a redirect without a target is a failure
        server.setRoute("/qvbn.rar", {200, "new"});
        QVERIFY(!DownloadFile(server.base().resolved(QUrl("nowhere")), target_, kTestLimits));
        QCOMPARE(ReadAll(target_), QByteArray("old"));
        QVERIFY(DownloadFile(server.base().resolved(QUrl("moved")), target_, kTestLimits));
        QCOMPARE(ReadAll(target_), QByteArray("new"));
    }

    void stalledServerGivesUpAtTheTimeout() {
        LocalHttpServer server;
        server.setRoute("/qvbn.rar", {200, "late", LocalHttpServer::Delivery::kStalled});
        QElapsedTimer clock;
        clock.start();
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
    QTemporaryDir dir_;
    QString target_;
};

}  // namespace tarnvik

QTEST_GUILESS_MAIN(tarnvik::DownloadTest)
#include "download_test.moc"
