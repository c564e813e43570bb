// The real desktop effects start the first installed program of a kind, found on PATH, and say
// when there is none.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/desktop_effects.h"

using namespace tarnvik;

class DesktopEffectsTest : public QObject {
    Q_OBJECT
    QTemporaryDir bin;
    QByteArray path;

    // A program that only leaves a mark beside itself, in plain shell without other programs.
    void install(const QString& name) {
        QFile program(bin.filePath(name));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n: > \"${0%/*}/started-${0##*/}\"\n");
        program.close();
        QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    bool started(const QString& name) const {
        return QFile::exists(bin.filePath("started-" + name));
    }

  private slots:
    void initTestCase() {
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));  // nothing but what the tests put there
    }
    void cleanupTestCase() { qputenv("PATH", path); }

    void noProgramInstalledIsReported() {
        DesktopEffects effects(true);
        QVERIFY(!effects.startProgram(UiEffects::Program::kTextEditor));
        QVERIFY(!effects.startProgram(UiEffects::Program::kCalculator));
    }

    void theInstalledProgramIsStarted() {
        install("mousepad");
        install("galculator");
        DesktopEffects effects(true);
        QVERIFY(effects.startProgram(UiEffects::Program::kTextEditor));
        QVERIFY(effects.startProgram(UiEffects::Program::kCalculator));
        QTRY_VERIFY(started("mousepad"));
        QTRY_VERIFY(started("galculator"));
    }
};

QTEST_MAIN(DesktopEffectsTest)
#include "desktop_effects_test.moc"
