#include "desktop_test.hpp"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include "app/bridge/platform_bridge.hpp"
#include "app/host/launch.hpp"
#include "app/host/window_prefs.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

PlatformBridge* platform(Harness& h) {
  QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject p: Platform }");
  return holder ? qobject_cast<PlatformBridge*>(holder->property("p").value<QObject*>()) : nullptr;
}

QByteArray record() {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.day = 5;
  s.story = 4;
  s.seenTut = true;
  return QByteArray::fromStdString(saveToText(s));
}

}  // namespace

// A damaged or hand-edited file opens the window as if there were none; what is sound is kept.
void DesktopTest::windowPrefsSurviveAnyText() {
  const char* broken[] = {"", "not json", "[1,2]", R"({"x":"left"})", R"({"x":1,"y":2,"w":50,"h":60})", R"({"scale":"big"})"};
  for (const char* text : broken) {
    const WindowPrefs p = parseWindowPrefs(text);
    QVERIFY2(!p.geometry && !p.fullscreen && p.uiScale == 1.0, text);
  }
  WindowPrefs p;
  p.geometry = QRect(10, 20, 480, 860);
  p.fullscreen = true;
  p.uiScale = 1.5;
  const WindowPrefs back = parseWindowPrefs(windowPrefsText(p));
  QCOMPARE(back.geometry, p.geometry);
  QVERIFY(back.fullscreen);
  QCOMPARE(back.uiScale, 1.5);
  // The scale keeps to its steps and range.
  QCOMPARE(parseWindowPrefs(R"({"scale":9})").uiScale, 2.0);
  QCOMPARE(clampUiScale(0.1), 0.75);
  QCOMPARE(clampUiScale(1.3), 1.25);
}

void DesktopTest::windowIsPlacedOnAScreen_data() {
  QTest::addColumn<QRect>("remembered");
  QTest::addColumn<QRect>("expected");
  const QRect centred(720, 110, 480, 860);  // the default size centred on the 1920 x 1080 screen
  QTest::newRow("none") << QRect() << centred;
  QTest::newRow("on the screen") << QRect(100, 50, 500, 900) << QRect(100, 50, 500, 900);
  QTest::newRow("on the second screen") << QRect(2100, 100, 480, 860) << QRect(2100, 100, 480, 860);
  QTest::newRow("partly off, title bar on") << QRect(1700, 600, 480, 860) << QRect(1700, 600, 480, 860);
  QTest::newRow("off every screen") << QRect(5000, 3000, 500, 900) << QRect(710, 90, 500, 900);
  QTest::newRow("title bar above the top") << QRect(100, -400, 480, 860) << centred;
  QTest::newRow("off every screen, bigger than the first") << QRect(9000, 0, 3000, 2000) << QRect(0, 0, 1920, 1080);
  // A size from a larger screen is cut to the screen it opens on, and pulled back onto it.
  QTest::newRow("taller than its screen") << QRect(100, 50, 2160, 3840) << QRect(0, 0, 1920, 1080);
  QTest::newRow("far larger than any screen") << QRect(0, 0, 20000, 20000) << QRect(0, 0, 1920, 1080);
  QTest::newRow("larger than the second screen") << QRect(2000, 10, 1500, 1100) << QRect(1920, 0, 1280, 1024);
  QTest::newRow("below the minimum") << QRect(100, 50, 100, 100) << QRect(100, 50, 360, 640);
}

void DesktopTest::windowIsPlacedOnAScreen() {
  QFETCH(QRect, remembered);
  QFETCH(QRect, expected);
  const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const std::optional<QRect> saved = remembered.isNull() ? std::nullopt : std::optional(remembered);
  QCOMPARE(placeWindow(saved, QSize(480, 860), screens), expected);
}

void DesktopTest::launchOptions_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("error");
  QTest::newRow("none") << QStringList{} << QString();
  QTest::newRow("ours") << QStringList{"--lang", "ja", "--size", "360x640", "--reduced-motion"} << QString();
  QTest::newRow("Qt's") << QStringList{"-platform", "offscreen", "-reverse", "--style=Basic", "-qmljsdebugger=port:1"} << QString();
  QTest::newRow("unknown") << QStringList{"--colour", "red"} << QStringLiteral("unknown option --colour");
  QTest::newRow("typo") << QStringList{"--lnag", "ja"} << QStringLiteral("unknown option --lnag");
  QTest::newRow("value missing") << QStringList{"--size"} << QStringLiteral("--size needs a value");
  QTest::newRow("bad size") << QStringList{"--size", "big"} << QStringLiteral("--size wants WxH, for example 480x860");
}

void DesktopTest::launchOptions() {
  QFETCH(QStringList, args);
  QFETCH(QString, error);
  QCOMPARE(parseLaunch(args).error, error);
}

// Ctrl+= and Ctrl+- step the UI scale by 25 % within 75..200 %, Ctrl+0 resets it, and the stage
// takes it; F11 toggles fullscreen. Both are kept for the next run.
void DesktopTest::scaleAndFullscreenKeys() {
  Harness h;
  QVERIFY(h.start());
  PlatformBridge* p = platform(h);
  QVERIFY(p);
  QQuickItem* stage = h.find(QStringLiteral("stage"));
  QVERIFY(stage);
  QCOMPARE(stage->scale(), 1.0);

  QTest::keyClick(h.window(), Qt::Key_Equal, Qt::ControlModifier);
  QTRY_COMPARE(p->uiScale(), 1.25);
  QCOMPARE(stage->scale(), 1.25);
  QCOMPARE(stage->width(), h.window()->width() / 1.25);
  // Only the sizes whose layout fits the window: 480 x 860 holds a 360-pixel stage at 125 %, no more.
  for (int i = 0; i < 8; ++i) QTest::keyClick(h.window(), Qt::Key_Equal, Qt::ControlModifier);
  QCOMPARE(p->uiScale(), 1.25);
  QVERIFY(stage->width() >= 360);
  // A larger window offers more (up to 200 %, as far as the screen lets it grow); shrunk again, the
  // stage gives way and keeps 360.
  h.window()->resize(760, 1300);
  QTRY_VERIFY(h.window()->width() > 480);
  const double fits = std::min(2.0, std::floor(std::min(h.window()->width() / 360.0, h.window()->height() / 640.0) * 4) / 4);
  QVERIFY(fits > 1.25);
  QTRY_COMPARE(h.window()->property("uiScaleFit").toDouble(), fits);
  // A window manager may take the focus away while it resizes: the keys go to an active window.
  h.window()->requestActivate();
  QVERIFY(QTest::qWaitForWindowActive(h.window()));
  for (int i = 0; i < 8; ++i) QTest::keyClick(h.window(), Qt::Key_Equal, Qt::ControlModifier);
  QCOMPARE(p->uiScale(), fits);
  QCOMPARE(stage->scale(), fits);
  h.window()->resize(480, 860);
  QTRY_COMPARE(stage->scale(), 1.25);
  QVERIFY(stage->width() >= 360);
  for (int i = 0; i < 8; ++i) QTest::keyClick(h.window(), Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(p->uiScale(), 0.75);
  QTest::keyClick(h.window(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(p->uiScale(), 1.0);
  QTest::keyClick(h.window(), Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(parseWindowPrefs(h.stored(kWindowKey).value().toStdString()).uiScale, 0.75);

  QTest::keyClick(h.window(), Qt::Key_F11);
  QTRY_COMPARE(h.window()->visibility(), QWindow::FullScreen);
  QVERIFY(p->fullscreen());
  QVERIFY(parseWindowPrefs(h.stored(kWindowKey).value().toStdString()).fullscreen);
  QTest::keyClick(h.window(), Qt::Key_F11);
  QTRY_VERIFY(h.window()->visibility() != QWindow::FullScreen);
  QVERIFY(!p->fullscreen());
}

// The frame of the last run comes back; one left off every screen opens centred instead.
void DesktopTest::rememberedFrameOpensWhereItWas() {
  {
    Harness h;
    WindowPrefs prefs;
    prefs.geometry = QRect(40, 30, 400, 700);
    prefs.uiScale = 1.5;
    h.putStored(kWindowKey, QByteArray::fromStdString(windowPrefsText(prefs)));
    QVERIFY(h.start());
    QCOMPARE(h.window()->width(), 400);
    QCOMPARE(h.window()->height(), 700);
    // The size chosen is remembered; this window holds only 100 % of it, so that is what it shows.
    PlatformBridge* p = platform(h);
    QVERIFY(p);
    QCOMPARE(p->uiScale(), 1.5);
    QCOMPARE(h.find(QStringLiteral("stage"))->scale(), 1.0);
  }
  {
    Harness h;
    WindowPrefs prefs;
    prefs.geometry = QRect(-30000, -30000, 480, 860);
    h.putStored(kWindowKey, QByteArray::fromStdString(windowPrefsText(prefs)));
    QVERIFY(h.start());
    const QRect screen = h.window()->screen()->availableGeometry();
    QVERIFY2(screen.intersects(h.window()->geometry()), "the window opened off every screen");
  }
}

// Switching to another window pauses a running day under its pause menu; it stays paused when the
// game's window has the focus again, until the player resumes.
void DesktopTest::dayPausesWhenTheWindowLosesFocus() {
  Harness h;
  h.putStored(kSaveKey, record());
  QVERIFY(h.start());
  h.call(h.flow(), "startDay");
  QTRY_VERIFY(h.find(QStringLiteral("game")));
  QVERIFY(!h.find(QStringLiteral("pause-box")));

  QWindow other;
  other.resize(200, 200);
  other.show();
  other.requestActivate();
  QTRY_VERIFY(!h.window()->isActive());
  QTRY_VERIFY(h.find(QStringLiteral("pause-box")));

  h.window()->requestActivate();
  QTRY_VERIFY(h.window()->isActive());
  settle(200);
  QVERIFY(h.find(QStringLiteral("pause-box")));
}

void DesktopTest::privacyLinkOpensTheNote() {
  Harness h;
  QVERIFY(h.start());
  QVERIFY(h.press(QStringLiteral("privacy")));
  QTRY_VERIFY(h.find(QStringLiteral("privacy-note")));
  QTest::keyClick(h.window(), Qt::Key_Escape);
  QTRY_COMPARE(h.modalCount(), 0);
}

void DesktopTest::commandLine_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("code");
  QTest::addColumn<QString>("out");  // what standard output holds
  QTest::addColumn<QString>("err");  // what standard error holds
  QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("--share-card OUT.png") << QString();
  QTest::newRow("short help") << QStringList{"-h"} << 0 << QStringLiteral("--reduced-motion") << QString();
  QTest::newRow("version") << QStringList{"--version"} << 0 << QStringLiteral("pirel 1.0.0") << QString();
  QTest::newRow("start benchmark") << QStringList{"--bench-start"} << 0 << QStringLiteral("rss_mb ") << QString();
  QTest::newRow("unknown") << QStringList{"--fly"} << 2 << QString() << QStringLiteral("unknown option --fly");
  QTest::newRow("share card without stars") << QStringList{"--share-card", "/tmp/x.png", "--title", "T"} << 2 << QString()
                                            << QStringLiteral("--stars");
  const QStringList card{"--share-card", "/tmp/pirel-never-written.png", "--title", "T", "--big", "B", "--sub", "S"};
  QTest::newRow("share card without its big line") << QStringList{"--share-card", "/tmp/pirel-never-written.png", "--title", "T", "--sub", "S", "--stars", "2"}
                                                   << 2 << QString() << QStringLiteral("--big is missing");
  QTest::newRow("share card with stars twice") << card + QStringList{"--stars", "2", "--stars", "3"} << 2 << QString()
                                               << QStringLiteral("--stars is given twice");
  // Run as root, a rename over /dev/full would have replaced the device itself.
  QTest::newRow("share card to a device") << QStringList{"--share-card", "/dev/full", "--title", "T", "--big", "B", "--sub", "S", "--stars", "2"}
                                          << 1 << QString() << QStringLiteral("cannot write /dev/full");
  for (const char* seconds : {"1e9", "nan", "abc", "0", "-5", "inf"}) {
    QTest::newRow(qPrintable(QStringLiteral("bench-day %1").arg(QLatin1String(seconds))))
        << QStringList{"--bench-day", seconds} << 2 << QString() << QStringLiteral("--bench-day wants a number of seconds from 1 to 3600");
  }
}

// The real program, as a player or a script starts it.
void DesktopTest::commandLine() {
  QFETCH(QStringList, args);
  QFETCH(int, code);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));  // none of these may need a window system
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QTemporaryDir data;  // a start reads the per-user store: never the real one in a test
  env.insert(QStringLiteral("PIREL_DATA_DIR"), data.path());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(PIREL_BINARY), args);
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitCode(), code);
  const QString stdoutText = QString::fromUtf8(p.readAllStandardOutput());
  const QString stderrText = QString::fromUtf8(p.readAllStandardError());
  if (!out.isEmpty()) QVERIFY2(stdoutText.contains(out), qPrintable(stdoutText));
  if (!err.isEmpty()) {
    QVERIFY2(stderrText.contains(err), qPrintable(stderrText));
    if (code == 2 && !args.contains(QStringLiteral("--share-card"))) QVERIFY(stderrText.contains(QStringLiteral("usage: pirel")));
  }
  QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
  QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/pirel-never-written.png")));
}

// A tour (self-test, screenshots, benchmark) makes its own throw-away data folder: even with
// PIREL_DATA_DIR set, the player's record and settings there stay byte for byte, and nothing is added.
void DesktopTest::tourNeverTouchesTheDataFolder() {
  QTemporaryDir data, shots;
  QFile save(QDir(data.path()).filePath(QStringLiteral("pirel.save.v2")));
  QVERIFY(save.open(QIODevice::WriteOnly));
  save.write(record());
  save.close();
  QFile lang(QDir(data.path()).filePath(QStringLiteral("pirel.lang")));
  QVERIFY(lang.open(QIODevice::WriteOnly));
  lang.write("ja");
  lang.close();
  const auto snapshot = [&] {
    QStringList out;
    for (const QFileInfo& f : QDir(data.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
      QFile file(f.filePath());
      if (!file.open(QIODevice::ReadOnly)) return QStringList{QStringLiteral("unreadable")};
      out << f.fileName() + QLatin1Char('=') + QString::fromLatin1(file.readAll().toBase64()) + QLatin1Char('@') +
                 QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    return out;
  };
  const QStringList before = snapshot();

  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("PIREL_DATA_DIR"), data.path());
  env.insert(QStringLiteral("PIREL_TOUR_STEPS"), QStringLiteral("title,settings"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(PIREL_BINARY), {QStringLiteral("--screenshot"), shots.path()});
  QVERIFY(p.waitForFinished(120000));
  QCOMPARE(p.exitCode(), 0);
  QVERIFY(!QDir(shots.path()).entryList(QDir::Files).isEmpty());
  QCOMPARE(snapshot(), before);
}

// No display to open a window on: the game's own failure line and exit code 1, not Qt's abort and a
// core dump.
void DesktopTest::noDisplayFailsWithTheGamesOwnLine() {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":7913"));
  QTemporaryDir data;
  env.insert(QStringLiteral("PIREL_DATA_DIR"), data.path());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(PIREL_BINARY), {});
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitStatus(), QProcess::NormalExit);
  QCOMPARE(p.exitCode(), 1);
  const QString err = QString::fromUtf8(p.readAllStandardError());
  QVERIFY2(err.contains(QStringLiteral("no window could be opened (platform xcb, display :7913)")), qPrintable(err));
}

