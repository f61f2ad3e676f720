#include "hub_test.hpp"

#include <QQuickItem>
#include <QTest>

#include "app/hub/hub_bridge.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;
constexpr double kDayMs = 86400000.0;

GameSave freshRecord() { return newGameSave("Milo", "ko", wallClockMs()); }


struct HubRun {
  Harness h;
  HubBridge* hub = nullptr;

  bool start(const GameSave& record) {
    h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(record)));
    if (!h.start()) return false;
    QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject hub: Hub }");
    hub = holder ? qobject_cast<HubBridge*>(holder->property("hub").value<QObject*>()) : nullptr;
    return hub != nullptr;
  }
  // Straight to the hub, as the evening chain ends.
  // The hub as a player meets it: laid out, so a press lands where the button is drawn.
  bool showHub() {
    h.call(h.flow(), "showHub");
    settle(60);
    return h.find(QStringLiteral("hub")) != nullptr;
  }
  GameSave& save() { return *h.host().app.save; }
  GameSave stored() const { return h.storedRecord(); }
  QStringList tiles() const {
    QStringList ids;
    if (QQuickItem* grid = h.find(QStringLiteral("tiles"))) {
      for (QQuickItem* c : grid->childItems()) {
        if (c->objectName() == QLatin1String("tile")) ids << c->property("tileId").toString();
      }
    }
    return ids;
  }
  void fixDate(int y, int m, int d) {
    hub->clock = [y, m, d] { return Clock{wallClockMs(), {.year = y, .month = m, .day = d}}; };
  }
};

}  // namespace

void HubTest::newGameHidesLaterTilesAndWishesOncePerDate() {
  HubRun r;
  QVERIFY(r.start(freshRecord()));
  QVERIFY(r.showHub());
  const QStringList always{"facilities", "snack", "staff", "arcade", "ledger", "missions", "daily", "settings"};
  QCOMPARE(r.tiles(), always);

  // A review brings its tile; the others wait for their story day.
  r.save().reviews.push_back({.type = "grandpa", .stars = 4});
  QVERIFY(r.showHub());
  QVERIFY(r.tiles().contains(QStringLiteral("reviews")));
  QCOMPARE(r.tiles().size(), always.size() + 1);

  // The moon: trust +1 and the wish egg the first time of the date, only a floating moon after.
  const int trust = r.save().trust;
  QVERIFY(r.h.press(QStringLiteral("moon")));
  QCOMPARE(r.save().trust, trust + 1);
  QVERIFY(r.save().ee.end() != std::find(r.save().ee.begin(), r.save().ee.end(), "wish"));
  QCOMPARE(r.stored().trust, trust + 1);
  QVERIFY(r.h.find(QStringLiteral("shooting-star")));
  settle(kPastGuard);
  QVERIFY(r.h.press(QStringLiteral("moon")));
  QCOMPARE(r.save().trust, trust + 1);
  QVERIFY(r.h.find(QStringLiteral("float-text")));
}

void HubTest::gradeButtonOpensTheRouletteOnlyWithSpins() {
  GameSave record = freshRecord();
  record.spins = 0;
  HubRun r;
  QVERIFY(r.start(record));
  QVERIFY(r.showHub());
  QVERIFY(!r.h.find(QStringLiteral("spin-badge")));
  QVERIFY(r.h.press(QStringLiteral("grade-btn")));
  settle(50);
  QCOMPARE(r.h.modalCount(), 0);

  r.save().spins = 1;
  QVERIFY(r.showHub());
  QVERIFY(r.h.find(QStringLiteral("spin-badge")));
  QVERIFY(r.h.press(QStringLiteral("grade-btn")));
  QVERIFY(r.h.find(QStringLiteral("roulette")));
  settle(kPastGuard);

  QVERIFY(r.h.press(QStringLiteral("roul-spin")));
  QCOMPARE(r.save().spins, 0);
  QCOMPARE(r.stored().spins, 0);  // saved at the draw, before the wheel stops
  // While it turns neither Spin nor Close acts.
  QVERIFY(r.h.press(QStringLiteral("roul-close")));
  settle(50);
  QVERIFY(r.h.find(QStringLiteral("roulette")));
  QVERIFY(r.h.find(QStringLiteral("roul-result"))->property("text").toString().isEmpty());

  QVERIFY(QTest::qWaitFor([&] { return !r.h.find(QStringLiteral("roul-result"))->property("text").toString().isEmpty(); }, 5000));
  QVERIFY(!r.h.find(QStringLiteral("roul-spin"))->isEnabled());
  QVERIFY(r.h.press(QStringLiteral("roul-close")));
  // Closing runs what was waiting: the hub again, without the badge.
  QVERIFY(QTest::qWaitFor([&] { return r.h.modalCount() == 0; }));
  QVERIFY(r.h.find(QStringLiteral("hub")));
  QVERIFY(!r.h.find(QStringLiteral("spin-badge")));
}

void HubTest::topGradeShowsAFullBar() {
  GameSave record = freshRecord();
  record.trust = 6500;
  HubRun r;
  QVERIFY(r.start(record));
  QVERIFY(r.showHub());
  QVERIFY(tagsOf(r.h.find(QStringLiteral("grade-bar"))).contains(QStringLiteral("full")));
  QQuickItem* bar = r.h.find(QStringLiteral("grade-bar"));
  QCOMPARE(bar->property("pct").toDouble(), 100.0);
  QCOMPARE(r.h.find(QStringLiteral("grade-caption"))->property("text").toString(), QStringLiteral("ui.max"));
  QVERIFY(tagsOf(r.h.find(QStringLiteral("hub-bg"))).contains(QStringLiteral("bg_resort")));
}

void HubTest::seasonGiftPaysOncePerFestivalAndYear() {
  HubRun r;
  QVERIFY(r.start(freshRecord()));
  r.fixDate(2026, 12, 24);
  QVERIFY(r.showHub());
  const auto money = r.save().money;
  QVERIFY(r.h.press(QStringLiteral("season-gift")));
  QCOMPARE(r.save().money, money + 50000);
  QCOMPARE(r.stored().money, money + 50000);
  QVERIFY(tagsOf(r.h.find(QStringLiteral("season"))).contains(QStringLiteral("claimed")));
  QVERIFY(!r.h.find(QStringLiteral("season-gift"))->isEnabled());
  r.fixDate(2026, 12, 26);
  QVERIFY(r.showHub());
  QVERIFY(r.h.press(QStringLiteral("season-gift")));
  QCOMPARE(r.save().money, money + 50000);
  // The same festival a year later pays again.
  r.fixDate(2027, 12, 21);
  QVERIFY(r.showHub());
  QVERIFY(r.h.press(QStringLiteral("season-gift")));
  QCOMPARE(r.save().money, money + 100000);
}

// A new bathhouse's guide and first scenes play over a darkened hub, not one that reads "closed";
// from the second day on the hub shows under its sheets as usual.
void HubTest::beforeTheFirstDayTheHubLiesInTheDark() {
  for (const int day : {1, 2}) {
    GameSave record = freshRecord();
    record.day = day;
    HubRun r;
    QVERIFY(r.start(record));
    QVERIFY(r.showHub());
    QVERIFY(!r.h.find(QStringLiteral("first-night")));
    r.h.call(r.h.flow(), "openGuide", {QVariant(11), QVariant()});
    QTRY_VERIFY(r.h.modalCount() > 0);
    QCOMPARE(r.h.find(QStringLiteral("first-night")) != nullptr, day == 1);
  }
}

// The comeback panel cannot be dismissed, so closing the window on it (which saves) must leave the
// gift for the next start, not stamp it away.
void HubTest::closingOnTheComebackPanelKeepsTheGift() {
  GameSave record = freshRecord();
  record.lastSeen = wallClockMs() - 5 * kDayMs;
  QByteArray closed;
  {
    HubRun r;
    QVERIFY(r.start(record));
    QVERIFY(r.h.press(QStringLiteral("btn-continue")));
    QVERIFY(QTest::qWaitFor([&] { return r.h.find(QStringLiteral("comeback")) != nullptr; }));
    QMetaObject::invokeMethod(r.h.flow(), "hidden");  // what closing the window does
    QCOMPARE(r.stored().lastSeen, record.lastSeen);
    closed = r.h.stored(kSaveKey).value();
  }
  HubRun again;
  again.h.putStored(kSaveKey, closed);
  QVERIFY(again.h.start());
  const auto money = again.save().money;
  QVERIFY(again.h.press(QStringLiteral("btn-continue")));
  QVERIFY(QTest::qWaitFor([&] { return again.h.find(QStringLiteral("comeback")) != nullptr; }));
  settle(kPastGuard);
  QVERIFY(again.h.press(QStringLiteral("back-claim")));
  QVERIFY(again.save().money > money);
  // Taken, the gift stamps the record as any save does.
  QVERIFY(again.stored().lastSeen > record.lastSeen);
}

void HubTest::continueAfterThreeDaysPlaysTheArrivalSheetsInOrder() {
  GameSave record = freshRecord();
  record.lastSeen = wallClockMs() - 3.2 * kDayMs;
  record.up["vending"] = 1;
  HubRun r;
  QVERIFY(r.start(record));
  const auto money = r.save().money;
  QVERIFY(r.h.press(QStringLiteral("btn-continue")));
  QVERIFY(QTest::qWaitFor([&] { return r.h.find(QStringLiteral("comeback")) != nullptr; }));
  QVERIFY(r.h.find(QStringLiteral("hub")));
  QCOMPARE(r.h.modalCount(), 1);
  settle(kPastGuard);
  QVERIFY(r.h.press(QStringLiteral("back-claim")));
  QCOMPARE(r.save().spins, 2);
  const auto afterComeback = r.save().money;
  QVERIFY(afterComeback > money);

  // The vending earnings were reckoned before the claim above saved (and stamped the record).
  QVERIFY(QTest::qWaitFor([&] { return r.h.find(QStringLiteral("vending")) != nullptr; }));
  QVERIFY(!r.h.find(QStringLiteral("daily")));
  settle(kPastGuard);
  QVERIFY(r.h.press(QStringLiteral("vend-claim")));
  QVERIFY(r.save().money > afterComeback);

  QVERIFY(QTest::qWaitFor([&] { return r.h.find(QStringLiteral("daily")) != nullptr; }));
  settle(kPastGuard);
  QVERIFY(r.h.press(QStringLiteral("daily-claim")));
  QCOMPARE(r.save().daily.streak, 1);
  QVERIFY(QTest::qWaitFor([&] { return r.h.modalCount() == 0; }, 3000));
  QVERIFY(r.h.find(QStringLiteral("hub")));
}
