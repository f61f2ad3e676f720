#include "day_screen_test.hpp"

#include <functional>

#include <QQuickItem>
#include <QTest>

#include "app/day/day_bridge.hpp"
#include "engine/day/day.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

QStringList tagsOf(const QQuickItem* item) {
  return item ? item->property("tags").toString().split(QLatin1Char(' ')) : QStringList();
}

// The last visible element carrying every one of `tags`.
QQuickItem* findTagged(QQuickItem* root, const QStringList& tags) {
  QQuickItem* found = nullptr;
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    const QStringList own = tagsOf(item);
    if (std::all_of(tags.begin(), tags.end(), [&](const QString& t) { return own.contains(t); })) found = item;
    for (QQuickItem* c : item->childItems()) walk(c);
  };
  walk(root);
  return found;
}

// A record well into the story, so the day has staff, goods and a few rooms.
QByteArray recordText() {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.day = 5;
  s.story = 4;
  s.money = 200000;
  return QByteArray::fromStdString(saveToText(s));
}

struct DayRun {
  Harness h;
  DayBridge* day = nullptr;

  bool start() {
    h.putStored(kSaveKey, recordText());
    if (!h.start()) return false;
    QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject day: Day }");
    day = holder ? qobject_cast<DayBridge*>(holder->property("day").value<QObject*>()) : nullptr;
    if (!day) return false;
    // Straight into the day, as the morning preparation's "Open for Business!" does.
    h.call(h.flow(), "startDay");
    return QTest::qWaitFor([this] { return h.find(QStringLiteral("game")) && day->session(); });
  }
  DaySession& s() { return *day->session(); }
  GameSave& save() { return *h.host().app.save; }
  QQuickItem* tagged(const QString& tags) { return findTagged(h.window()->contentItem(), tags.split(QLatin1Char(' '))); }
};

}  // namespace

void DayScreenTest::startDayShowsItsRooms() {
  DayRun d;
  QVERIFY(d.start());
  QVERIFY(d.h.host().app.inDay);
  QVERIFY(d.day->active());
  for (const RoomState& r : d.s().rooms) {
    QVERIFY2(d.tagged(QStringLiteral("room r-") + QString::fromUtf8(r.id.data(), static_cast<qsizetype>(r.id.size()))), r.id.data());
  }
  for (const char* bar : {"snack", "wash", "boiler"}) QVERIFY(d.tagged(QStringLiteral("bar-btn ") + QLatin1String(bar)));
  QVERIFY(d.h.find(QStringLiteral("hud")));
  QVERIFY(d.h.find(QStringLiteral("clock-t")));
  // The clock moves while nothing is open.
  const double t0 = d.day->clock();
  QTRY_VERIFY(d.day->clock() > t0 + 0.2);
}

void DayScreenTest::tapsServeCleanFixAndWash() {
  DayRun d;
  QVERIFY(d.start());
  DaySession& s = d.s();

  // A lost guest asks for directions: the bubble serves it.
  Guest& g = spawnGuest(d.save(), s, "regular");
  const Id gid = g.id;
  g.req = Request{.k = "help", .t = 30, .max = 30};
  QTRY_VERIFY(d.tagged(QStringLiteral("bubble k-help")));
  settle(200);
  d.h.press(d.tagged(QStringLiteral("bubble k-help")));
  QTRY_VERIFY(!findGuest(s, gid) || !findGuest(s, gid)->req);
  QCOMPARE(s.stats.guide, 1);

  // A stain on the first room: the tap wipes it.
  RoomState& room = s.rooms.front();
  room.spots.push_back({.id = s.nextId++, .x = 0.5, .y = 0.6});
  QTRY_VERIFY(d.h.find(QStringLiteral("spot")));
  d.h.press(QStringLiteral("spot"));
  QTRY_VERIFY(room.spots.empty());
  QCOMPARE(s.stats.cleans, 1);

  // Far too hot: the temperature button says so, and a tap sets it right.
  room.cur = room.def->hi + 6;
  QTRY_VERIFY(d.tagged(QStringLiteral("temp bad hot")));
  QVERIFY(d.tagged(QStringLiteral("room off r-") + QString::fromUtf8(room.id.data(), static_cast<qsizetype>(room.id.size()))));
  d.h.press(d.tagged(QStringLiteral("temp bad hot")));
  QTRY_VERIFY(!d.tagged(QStringLiteral("temp bad hot")));
  QVERIFY(inBand(room));

  // Used towels: the laundry starts a wash and says so.
  s.dirty = 11;
  QTRY_VERIFY(d.tagged(QStringLiteral("bar-btn wash full")));
  d.h.press(d.tagged(QStringLiteral("bar-btn wash")));
  QTRY_VERIFY(d.tagged(QStringLiteral("bar-btn wash washing")));
  QVERIFY(s.washT > 0);
}

void DayScreenTest::brokenBoilerOpensTheValveGameWhichRepairs() {
  DayRun d;
  QVERIFY(d.start());
  d.s().broken = true;
  d.s().boiler = 0;
  QTRY_VERIFY(d.tagged(QStringLiteral("bar-btn boiler broken")));
  d.h.press(d.tagged(QStringLiteral("bar-btn boiler")));
  QTRY_VERIFY(d.tagged(QStringLiteral("mg mg-valve")));
  QVERIFY(d.tagged(QStringLiteral("game blocked")));
  const double t0 = d.day->clock();
  settle(200);
  QCOMPARE(d.day->clock(), t0);
  QVERIFY(d.h.press(QStringLiteral("mg-quit")));
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
  // Quitting at once still pays the 12 points of no hits, which is enough to run again.
  QVERIFY(!d.s().broken);
  QVERIFY(d.s().boiler > 10);
  QTRY_VERIFY(d.day->clock() > t0);
}

void DayScreenTest::snackPurchaseCountsTheDaysTakings() {
  DayRun d;
  QVERIFY(d.start());
  d.save().money = 1000;
  d.s().stats.revenue = 10000;
  const int eggs = d.save().stock["egg"];
  d.h.press(d.tagged(QStringLiteral("bar-btn snack")));
  QTRY_VERIFY(d.h.find(QStringLiteral("snack-sheet")));
  settle(kPastGuard);
  QVERIFY(d.tagged(QStringLiteral("buy b-egg")));
  d.h.press(d.tagged(QStringLiteral("buy b-egg")));
  QTRY_COMPARE(d.save().money, std::int64_t{1000 - 6000});
  QCOMPARE(d.save().stock["egg"], std::min(eggs + 10, std::max(eggs, stockCap(d.save()))));
  // With the takings spent as well, the next pack is refused.
  d.s().stats.revenue = 0;
  d.h.press(d.tagged(QStringLiteral("buy b-egg")));
  QTRY_VERIFY(!d.h.toastTexts().isEmpty());
  QCOMPARE(d.save().money, std::int64_t{-5000});
}

void DayScreenTest::pauseFreezesTheClock() {
  DayRun d;
  QVERIFY(d.start());
  QVERIFY(d.tagged(QStringLiteral("icon-btn pause")));
  d.h.press(d.tagged(QStringLiteral("icon-btn pause")));
  QTRY_VERIFY(d.h.find(QStringLiteral("pause-box")));
  const double t0 = d.day->clock();
  settle(300);
  QCOMPARE(d.day->clock(), t0);
  QTest::keyClick(d.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
  QTRY_VERIFY(d.day->clock() > t0);
  QVERIFY(d.day->clock() < t0 + 1.0);
}

void DayScreenTest::closeForTodayMarksQuitOnlyBefore95Percent() {
  for (const double at : {0.5, 0.96}) {
    DayRun d;
    QVERIFY(d.start());
    d.s().t = at * d.s().len;
    d.h.press(d.tagged(QStringLiteral("icon-btn pause")));
    QTRY_VERIFY(d.h.find(QStringLiteral("pause-box")));
    settle(100);
    QVERIFY(d.h.press(QStringLiteral("quit-day")));
    QTRY_VERIFY(d.day->ended() || !d.day->session());
    QTRY_VERIFY(d.h.find(QStringLiteral("day-summary")));
    QVERIFY(!d.h.host().app.inDay);
    const QVariant quit = d.h.find(QStringLiteral("day-summary"))->property("summary").toMap().value(QStringLiteral("quit"));
    QCOMPARE(quit.toBool(), at < 0.95);
    QVERIFY(d.h.press(QStringLiteral("to-title")));
    QTRY_VERIFY(d.h.find(QStringLiteral("title")));
  }
}
