#include "audio_test.hpp"

#include <QTest>

#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

QObject* audio(Harness& h) {
  QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject audio: Audio }");
  return holder ? holder->property("audio").value<QObject*>() : nullptr;
}

QByteArray quietRecord() {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.opts.sound = false;
  s.opts.music = false;
  return QByteArray::fromStdString(saveToText(s));
}

}  // namespace

// A record with sound and music off keeps every effect silent; the settings switch them back, and
// music switched on plays the evening's tune at once.
void AudioTest::switchesFollowTheRecordAndSettings() {
  Harness h;
  h.putStored(kSaveKey, quietRecord());
  QVERIFY(h.start());
  QObject* sound = audio(h);
  QVERIFY(sound);
  // No device here: the game runs on, and nothing says otherwise.
  QVERIFY(!sound->property("deviceOpen").toBool());
  QVERIFY(!sound->property("effects").toBool());
  QVERIFY(!sound->property("music").toBool());
  // The title's tune keeps time even with music off.
  QCOMPARE(sound->property("mood").toString(), QStringLiteral("calm"));

  h.call(h.kit(), "sound", {QStringLiteral("coin"), 3});
  QCOMPARE(sound->property("soundsPlayed").toInt(), 0);

  QMetaObject::invokeMethod(h.flow(), "openSettings");
  QTRY_VERIFY(h.find(QStringLiteral("settings")));
  QTest::qWait(kPastGuard);
  QVERIFY(h.press(QStringLiteral("toggle-music")));
  QTRY_VERIFY(sound->property("music").toBool());
  QCOMPARE(sound->property("mood").toString(), QStringLiteral("night"));
  QVERIFY(h.press(QStringLiteral("toggle-sound")));
  QTRY_VERIFY(sound->property("effects").toBool());
  h.call(h.kit(), "sound", {QStringLiteral("coin"), 3});
  QCOMPARE(sound->property("lastSound").toString(), QStringLiteral("coin"));
  // A name the synthesiser does not have is no sound.
  const int played = sound->property("soundsPlayed").toInt();
  h.call(h.kit(), "sound", {QStringLiteral("trumpet"), 0});
  QCOMPARE(sound->property("soundsPlayed").toInt(), played);

  // Switching music off again silences it but keeps the tune's place.
  QVERIFY(h.press(QStringLiteral("toggle-music")));
  QTRY_VERIFY(!sound->property("music").toBool());
  QCOMPARE(sound->property("mood").toString(), QStringLiteral("night"));
}

// Each logo tap clicks; the seventh meows instead.
void AudioTest::titleTapsAndTheCat() {
  Harness h;
  QVERIFY(h.start());
  QObject* sound = audio(h);
  QQuickItem* logo = h.find(QStringLiteral("logo"));
  QVERIFY(logo);
  const int before = sound->property("soundsPlayed").toInt();
  for (int tap = 1; tap <= 6; ++tap) h.press(logo);
  QCOMPARE(sound->property("soundsPlayed").toInt(), before + 6);
  QCOMPARE(sound->property("lastSound").toString(), QStringLiteral("tap"));
  h.press(logo);
  QCOMPARE(sound->property("lastSound").toString(), QStringLiteral("meow"));
}

void AudioTest::hiddenWindowPausesTheSound() {
  Harness h;
  QVERIFY(h.start());
  QObject* sound = audio(h);
  QVERIFY(!sound->property("hidden").toBool());
  h.window()->hide();
  QTRY_VERIFY(sound->property("hidden").toBool());
  h.window()->show();
  QTRY_VERIFY(!sound->property("hidden").toBool());
}
