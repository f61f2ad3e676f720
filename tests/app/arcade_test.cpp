#include "arcade_test.hpp"

// The day session has a field named `slots`, which Qt defines as a keyword macro; this test declares
// no Qt slots past its header.
#undef slots

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "app/bridge/game_bridge.hpp"
#include "engine/arcade/press.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

GameSave onDay(int day) {
  GameSave s = newGameSave("Milo", "ko", wallClockMs());
  s.story = day - 1;
  s.day = day;
  s.seenTut = true;
  s.money = 10000;
  // Whatever the record already earns is paid now, so a play's pay is all that moves the money.
  sweepAchievements(s);
  return s;
}

struct Run {
  Harness h;
  double clockMs = 1000;

  bool start(const GameSave& record) {
    h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(record)));
    if (!h.start()) return false;
    // The countdowns read this clock, so a test ends one by moving it, never by waiting.
    h.host().monotonicClock = [this] { return clockMs; };
    h.call(h.flow(), "showHub");
    settle(60);
    return h.find(QStringLiteral("hub")) != nullptr;
  }
  GameSave& save() { return *h.host().app.save; }
  QQuickItem* hub() const { return h.find(QStringLiteral("hub")); }
  QQuickItem* openArcade() {
    h.call(hub(), "scrollToEnd");
    settle(30);
    QQuickItem* tile = findTagged(hub(), {QStringLiteral("t-arcade")}, QStringLiteral("tile"));
    if (!tile) return nullptr;
    h.press(tile);
    settle(kPastGuard);
    return h.find(QStringLiteral("arcade"));
  }
  QQuickItem* gameTile(const char* id) const {
    QQuickItem* sheet = h.find(QStringLiteral("arcade"));
    return sheet ? findTagged(sheet, {QStringLiteral("arc-") + QLatin1String(id)}, QStringLiteral("arc-tile")) : nullptr;
  }
  QQuickItem* pick(const char* id) {
    QQuickItem* tile = gameTile(id);
    if (!tile) return nullptr;
    h.press(tile);
    settle(kPastGuard);
    return h.find(QStringLiteral("arc-frame"));
  }
  QString text(const char* name) const {
    QQuickItem* i = h.find(QLatin1String(name));
    return i ? i->property("text").toString() : QString();
  }
};

}  // namespace

void ArcadeTest::aFrameGamePlayedToItsResultPaysAndShowsTheSheetAgain() {
  Run r;
  QVERIFY(r.start(onDay(3)));
  QVERIFY(r.openArcade());
  QCOMPARE(r.text("sheet-sub").contains(QStringLiteral("0/84")), true);
  QQuickItem* frame = r.pick("peel");
  QVERIFY(frame);
  QVERIFY(tagsOf(frame).contains(QStringLiteral("ready")));
  // Nothing counts before Start.
  QVERIFY(r.h.press(QStringLiteral("mg-play")));
  QTRY_VERIFY(tagsOf(frame).contains(QStringLiteral("running")));
  QQuickItem* egg = r.h.find(QStringLiteral("peel-egg"));
  QVERIFY(egg);
  for (int k = 0; k < 31; ++k) r.h.press(egg);
  QCOMPARE(r.text("peel-count"), QStringLiteral("31"));
  // Space presses the egg too: the view has the keyboard from Start.
  QTest::keyClick(r.h.window(), Qt::Key_Space);
  QCOMPARE(r.text("peel-count"), QStringLiteral("32"));
  // The six seconds end on the monotonic clock; the next frame grades.
  r.clockMs += 6001;
  QTRY_VERIFY(tagsOf(frame).contains(QStringLiteral("over")));
  QCOMPARE(r.text("mg-grade"), QStringLiteral("★★☆"));
  QVERIFY(r.h.find(QStringLiteral("mg-quit")) == nullptr);
  const std::int64_t before = r.save().money;
  QVERIFY(r.h.press(QStringLiteral("mg-ok")));
  settle(kPastGuard);
  const std::int64_t pay = arcadeReward(2, 3);
  QCOMPARE(r.save().money, before + pay);
  QCOMPARE(r.h.storedRecord().money, before + pay);
  QVERIFY(r.h.toastTexts().join(QLatin1Char('|')).contains(QStringLiteral("★★ +")));
  // The sheet again, with the game's best and one rewarded play used.
  QQuickItem* sheet = r.h.find(QStringLiteral("arcade"));
  QVERIFY(sheet);
  QVERIFY(tagsOf(r.gameTile("peel")).contains(QStringLiteral("played")));
  QVERIFY(r.text("sheet-sub").contains(QStringLiteral("2/84")));
  QCOMPARE(r.save().arc.plays, 1);
  QCOMPARE(r.save().arc.best.at("peel"), 2);
}

void ArcadeTest::quitAtOnceRecordsZeroAndPaysNothing() {
  Run r;
  QVERIFY(r.start(onDay(1)));
  QVERIFY(r.openArcade());
  QVERIFY(r.pick("peel"));
  const std::int64_t before = r.save().money;
  QVERIFY(r.h.press(QStringLiteral("mg-quit")));
  settle(kPastGuard);
  QVERIFY(r.h.find(QStringLiteral("arcade")));
  QCOMPARE(r.save().arc.best.at("peel"), 0);
  QCOMPARE(r.save().arc.plays, 0);
  QCOMPARE(r.save().money, before);
}

void ArcadeTest::lockedGamesCannotBePressed() {
  Run r;
  QVERIFY(r.start(onDay(1)));
  QVERIFY(r.openArcade());
  QQuickItem* locked = r.gameTile("locker");
  QVERIFY(locked);
  QVERIFY(tagsOf(locked).contains(QStringLiteral("locked")));
  QVERIFY(!locked->isEnabled());
  r.h.press(locked);
  settle(kPastGuard);
  QVERIFY(r.h.find(QStringLiteral("arc-frame")) == nullptr);
  QVERIFY(!tagsOf(r.gameTile("match")).contains(QStringLiteral("locked")));
  QCOMPARE(r.h.modalCount(), 1);
}

void ArcadeTest::aServiceGamePlaysOnItsOwnPanelForStars() {
  Run r;
  QVERIFY(r.start(onDay(2)));
  QVERIFY(r.openArcade());
  QQuickItem* tile = r.gameTile("sikhye");
  QVERIFY(tile);
  r.h.press(tile);
  settle(kPastGuard);
  QQuickItem* panel = r.h.find(QStringLiteral("mg"));
  QVERIFY(panel);
  QVERIFY(panel->property("arcade").toBool());
  // Quit on a service panel hands back what was poured so far: nothing, so no stars and no pay.
  const std::int64_t before = r.save().money;
  QVERIFY(r.h.press(QStringLiteral("mg-quit")));
  settle(kPastGuard);
  QCOMPARE(r.save().arc.best.at("sikhye"), 0);
  QCOMPARE(r.save().money, before);
  QVERIFY(r.h.find(QStringLiteral("arcade")));
}
