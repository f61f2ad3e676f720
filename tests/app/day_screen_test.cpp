#include "day_screen_test.hpp"

#include <cmath>
#include <functional>
#include <memory>

#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include <QQuickItem>
#include <QTest>

#include "app/bridge/rows_model.hpp"
#include "app/day/bubble_face.hpp"
#include "app/day/crowd_model.hpp"
#include "app/day/day_bridge.hpp"
#include "app/day/declutter.hpp"
#include "engine/day/day.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"
#include "tests/engine/day_test_util.hpp"

// RoomState names its places `slots`, which Qt's keyword macro would swallow.
#undef slots

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;



using Tweak = std::function<void(GameSave&)>;

// A record well into the story, so the day has staff, goods and a few rooms.
QByteArray recordText(const Tweak& tweak) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.day = 5;
  s.story = 4;
  s.money = 200000;
  s.seenTut = true;
  if (tweak) tweak(s);
  return QByteArray::fromStdString(saveToText(s));
}

struct DayRun {
  Harness h;
  DayBridge* day = nullptr;

  bool start(const Tweak& tweak = {}) {
    h.putStored(kSaveKey, recordText(tweak));
    if (!h.start()) return false;
    QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject day: Day }");
    day = holder ? qobject_cast<DayBridge*>(holder->property("day").value<QObject*>()) : nullptr;
    if (!day) return false;
    // Straight into the day, as the morning preparation's "Open for Business!" does.
    h.call(h.flow(), "startDay");
    return QTest::qWaitFor([this] { return h.find(QStringLiteral("game")) && day->session(); });
  }
  DaySession& s() { return *day->session(); }
  QQuickItem* game() { return h.find(QStringLiteral("game")); }
  // Nothing more arrives or happens by itself, so a test sees only what it causes.
  void quiet() { pirel::test::quieten(s()); }
  QString firstRoom() { return QString::fromUtf8(s().open.front().data(), static_cast<qsizetype>(s().open.front().size())); }
  // Shown by the next stepped frame, as if the day step had reported it.
  void report(DayEvent e) { s().events.push_back(std::move(e)); }
  // Plays a service game from the snack sheet, as the player does.
  QQuickItem* openGame(const QString& id) {
    h.press(tagged(QStringLiteral("bar-btn snack")));
    if (!QTest::qWaitFor([this] { return h.find(QStringLiteral("snack-sheet")) != nullptr; })) return nullptr;
    settle(kPastGuard);
    h.press(tagged(QStringLiteral("mg-btn g-") + id));
    QQuickItem* mg = nullptr;
    return QTest::qWaitFor([&] { return (mg = tagged(QStringLiteral("mg mg-") + id)) != nullptr; }) ? mg : nullptr;
  }
  GameSave& save() { return *h.host().app.save; }
  QQuickItem* tagged(const QString& tags) { return findTagged(h.window()->contentItem(), tags.split(QLatin1Char(' '))); }
};

// The crowd on its own, without the screen, on a day with nothing scheduled: boxes stand where the
// lobby and the tiles would.
struct CrowdDay {
  GameSave save = newGameSave("Milo", "ko", 1.7e12);
  DaySession s;
  CrowdModel crowd;
  CrowdDay() {
    save.story = 4;
    save.seenTut = true;
    openUnlockedRooms(save);
    s = planDay(save, 7, pirel::test::kPlainDate);
    s.schedule.clear();
    crowd.setView(0, 860, 480, 860);
    crowd.setBox("lobby", QRectF(6, 6, 468, 150));
    crowd.reset(save, s);
    for (std::size_t i = 0; i < s.open.size(); ++i) {
      crowd.setBox(std::string(s.open[i]), QRectF(6 + 156 * static_cast<double>(i % 3), 180 + 150 * static_cast<double>(i / 3), 150, 140));
    }
  }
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

void DayScreenTest::closeForTodayAsksAndMarksQuitOnlyBefore95Percent() {
  for (const double at : {0.5, 0.96}) {
    DayRun d;
    QVERIFY(d.start());
    d.s().t = at * d.s().len;
    d.h.press(d.tagged(QStringLiteral("icon-btn pause")));
    QTRY_VERIFY(d.h.find(QStringLiteral("pause-box")));
    settle(100);
    QVERIFY(d.h.press(QStringLiteral("quit-day")));
    if (at < 0.95) {
      // Closing early caps the day at one star: the player is asked, and "no" keeps the day.
      QTRY_VERIFY(d.h.find(QStringLiteral("confirm")));
      QVERIFY(d.h.press(QStringLiteral("confirm-no")));
      QTRY_VERIFY(!d.h.find(QStringLiteral("confirm")));
      QVERIFY(!d.day->ended());
      QVERIFY(d.h.find(QStringLiteral("pause-box")));
      QVERIFY(d.h.press(QStringLiteral("quit-day")));
      QTRY_VERIFY(d.h.find(QStringLiteral("confirm")));
      QVERIFY(d.h.press(QStringLiteral("confirm-yes")));
    } else {
      QVERIFY(!d.h.find(QStringLiteral("confirm")));
    }
    // The ended session stays with the screen for half a second before the evening takes it.
    QTRY_VERIFY(d.day->ended());
    QCOMPARE(d.s().quit, at < 0.95);
    QVERIFY(!d.h.host().app.inDay);
    QTRY_VERIFY(!d.day->session());
  }
}

namespace {

bool has(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void DayScreenTest::serviceGamesPayIntoTheStock() {
  DayRun d;
  QVERIFY(d.start([](GameSave& s) { s.stock["egg"] = s.stock["sikhye"] = s.stock["towel"] = 0; }));
  d.quiet();

  // A press in the first 350 ms of the fresh sheet is the press that opened it, not a choice.
  d.h.press(d.tagged(QStringLiteral("bar-btn snack")));
  QTRY_VERIFY(d.h.find(QStringLiteral("snack-sheet")));
  d.tagged(QStringLiteral("mg-btn g-egg"))->forceActiveFocus();
  QTest::keyClick(d.h.window(), Qt::Key_Space);
  settle(100);
  QVERIFY(!d.tagged(QStringLiteral("mg mg-egg")));
  QTest::keyClick(d.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));

  struct Case {
    const char* game;
    QVariant result;
    const char* item;
    int added;
    bool gold;
  };
  const Case cases[] = {
      {"egg", QVariantMap{{QStringLiteral("good"), 3}, {QStringLiteral("gold"), false}}, "egg", 6, false},
      {"egg", QVariantMap{{QStringLiteral("good"), 1}, {QStringLiteral("gold"), true}}, "egg", 2, true},
      {"sikhye", 7, "sikhye", 7, false},
      {"towel", 12, "towel", 12, false},
  };
  for (const Case& c : cases) {
    const QString game = QString::fromLatin1(c.game);
    QTest::qWait(0);
    const int before = d.save().stock[c.item];
    const auto money = d.save().money;
    const auto trophies = d.save().ach.size();
    const bool hadGold = has(d.save().ee, "goldegg");
    QQuickItem* mg = d.openGame(game);
    QVERIFY2(mg, c.game);
    QVERIFY(d.tagged(QStringLiteral("game blocked")));
    QMetaObject::invokeMethod(mg, "finished", Q_ARG(QVariant, c.result));
    QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
    QCOMPARE(d.save().stock[c.item], before + c.added);
    QCOMPARE(has(d.save().ee, "goldegg"), hadGold || c.gold);
    // The golden egg pays 50,000 won, and the trophies its sweep finds pay theirs.
    std::int64_t paid = c.gold && !hadGold ? 50000 : 0;
    for (auto i = trophies; i < d.save().ach.size(); ++i) paid += findAchievement(d.save().ach[i])->reward;
    QCOMPARE(d.save().money, money + paid);
    QTRY_VERIFY(!d.tagged(QStringLiteral("game blocked")));
    // Played just now: the button waits 22 s of day clock.
    d.h.press(d.tagged(QStringLiteral("bar-btn snack")));
    QTRY_VERIFY(d.h.find(QStringLiteral("snack-sheet")));
    QVERIFY(!d.tagged(QStringLiteral("mg-btn g-") + game)->isEnabled());
    QTest::keyClick(d.h.window(), Qt::Key_Escape);
    QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
    d.s().t += 22.5;
  }
}

void DayScreenTest::serviceGamesAnswerTheirControls() {
  DayRun d;
  QVERIFY(d.start());
  d.quiet();

  // An egg taken off the grill before it is golden brown is wasted.
  QVERIFY(d.openGame(QStringLiteral("egg")));
  d.h.press(d.tagged(QStringLiteral("egg")));
  QTRY_VERIFY(d.tagged(QStringLiteral("egg wasted")));
  QVERIFY(d.h.press(QStringLiteral("mg-quit")));
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));

  // Sikhye pours while the button is held; letting go ends the pour and the next one starts.
  QVERIFY(d.openGame(QStringLiteral("sikhye")));
  QQuickItem* hold = d.tagged(QStringLiteral("hold"));
  const QPoint at = hold->mapToScene(QPointF(hold->width() / 2, hold->height() / 2)).toPoint();
  QTest::mousePress(d.h.window(), Qt::LeftButton, Qt::NoModifier, at);
  QTRY_VERIFY(d.tagged(QStringLiteral("hold on")));
  settle(200);
  QTest::mouseRelease(d.h.window(), Qt::LeftButton, Qt::NoModifier, at);
  QTRY_VERIFY(!d.tagged(QStringLiteral("hold on")));
  QTRY_COMPARE(d.h.find(QStringLiteral("mg-status"))->property("text").toString(), QStringLiteral("2 / 3"));
  QVERIFY(d.h.press(QStringLiteral("mg-quit")));
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));

  // The secret arrows fold the rainbow towel, even before Start.
  QVERIFY(d.openGame(QStringLiteral("towel")));
  for (const char* arrow : {"up", "up", "down", "down", "left", "right", "left", "right"}) {
    d.h.press(d.tagged(QStringLiteral("pad-") + QLatin1String(arrow)));
  }
  QTRY_VERIFY(d.tagged(QStringLiteral("towel-stage rainbow")));
  QVERIFY(has(d.save().ee, "rainbow"));
  QVERIFY(d.h.press(QStringLiteral("mg-quit")));
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
}

void DayScreenTest::dropsPayByKind() {
  struct Case {
    const char* kind;
    int value;
    bool fever;
    std::int64_t revenue;
    int trust;
    int eggs;
  };
  const Case cases[] = {
      {"coin", 1500, false, 1500, 0, 0},
      {"coin", 1500, true, 3000, 0, 0},  // fever doubles a coin
      {"heart", 1, false, 0, 1, 0},
      {"egg", 5, false, 0, 0, 5},
      {"wallet", 3000, true, 3000, 2, 0},  // but never a wallet
  };
  DayRun d;
  QVERIFY(d.start());
  d.quiet();
  for (const Case& c : cases) {
    d.s().feverT = c.fever ? 8 : 0;
    const auto revenue = d.s().stats.revenue;
    const int trust = d.s().bonusTrust;
    const int eggs = d.save().stock["egg"];
    const QString kind = QString::fromLatin1(c.kind);
    d.h.call(d.game(), "placeDrop", {QVariantMap{{QStringLiteral("kind"), kind}, {QStringLiteral("value"), c.value},
                                                 {QStringLiteral("room"), d.firstRoom()}, {QStringLiteral("fx"), 0.5},
                                                 {QStringLiteral("fy"), 0.3}}});
    QQuickItem* drop = d.tagged(QStringLiteral("drop-item k-") + kind);
    QVERIFY2(drop, c.kind);
    d.h.press(drop);
    QTRY_VERIFY2(!d.tagged(QStringLiteral("drop-item k-") + kind), c.kind);
    QCOMPARE(d.s().stats.revenue - revenue, c.revenue);
    QCOMPARE(d.s().bonusTrust - trust, c.trust);
    QCOMPARE(d.save().stock["egg"] - eggs, c.eggs);
  }
}

void DayScreenTest::keyboardReachesBubblesRoomsAndTheBar() {
  DayRun d;
  QVERIFY(d.start());
  d.quiet();
  Guest& g = spawnGuest(d.save(), d.s(), "regular");
  g.req = Request{.k = "help", .t = 60, .max = 60};
  QTRY_VERIFY(d.tagged(QStringLiteral("bubble k-help")));
  settle(300);  // let the guest walk in and stand still

  // Tab visits every kind of control the day has.
  QSet<QString> seen;
  QQuickItem* bubble = nullptr;
  QQuickItem* snack = nullptr;
  for (int i = 0; i < 120; ++i) {
    QTest::keyClick(d.h.window(), Qt::Key_Tab);
    QQuickItem* f = d.h.window()->activeFocusItem();
    const QStringList tags = tagsOf(f);
    if (tags.isEmpty()) continue;
    seen.insert(tags.front());
    if (tags.front() == QLatin1String("bubble")) bubble = f;
    if (tags.contains(QStringLiteral("snack")) && tags.front() == QLatin1String("bar-btn")) snack = f;
  }
  for (const char* kind : {"bubble", "room-name", "temp", "bar-btn", "icon-btn"}) QVERIFY2(seen.contains(QLatin1String(kind)), kind);
  QVERIFY(bubble && snack);

  // A focused bubble wears the focus ring (made only while it has the focus), 5 px all round.
  bubble->forceActiveFocus();
  const std::function<bool(QQuickItem*)> ringIn = [&](QQuickItem* item) {
    for (QQuickItem* c : item->childItems()) {
      if (c->isVisible() && qAbs(c->width() - (bubble->width() + 10)) < 0.5 && qAbs(c->height() - (bubble->height() + 10)) < 0.5) return true;
      if (ringIn(c)) return true;
    }
    return false;
  };
  QTRY_VERIFY(ringIn(bubble));

  // Enter on the bubble guides the guest.
  QTest::keyClick(d.h.window(), Qt::Key_Return);
  QTRY_COMPARE(d.s().stats.guide, 1);

  // Space on the snack bar opens its sheet; Escape closes it; Escape again pauses the day.
  snack->forceActiveFocus();
  QTest::keyClick(d.h.window(), Qt::Key_Space);
  QTRY_VERIFY(d.h.find(QStringLiteral("snack-sheet")));
  QTest::keyClick(d.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
  QVERIFY(!d.h.find(QStringLiteral("pause-box")));
  QTest::keyClick(d.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(d.h.find(QStringLiteral("pause-box")));
  QVERIFY(d.tagged(QStringLiteral("game blocked")));
}

void DayScreenTest::tutorialHandPointsAtTheFirstRequestAndStain() {
  DayRun d;
  QVERIFY(d.start([](GameSave& s) {
    s.story = 0;
    s.day = 1;
    s.seenTut = false;
    s.stock["egg"] = 5;
  }));
  d.quiet();
  QVERIFY(d.s().tutorial);

  Guest& g = spawnGuest(d.save(), d.s(), "regular");
  const Id gid = g.id;
  g.req = Request{.k = "egg", .t = 60, .max = 60};
  d.s().firstReqDone = d.s().firstSpotDone = true;  // reported here, not by the engine's own first request
  d.report({.k = "firstReq", .cid = gid});
  QTRY_VERIFY(d.h.find(QStringLiteral("tut-hand")));
  QCOMPARE(tagsOf(d.h.find(QStringLiteral("tut-hand"))->parentItem()).value(0), QStringLiteral("bubble"));
  settle(300);
  d.h.press(d.tagged(QStringLiteral("bubble k-egg")));
  QTRY_VERIFY(!d.h.find(QStringLiteral("tut-hand")));
  QVERIFY(d.save().seenTut);

  RoomState& room = d.s().rooms.front();
  const Id spot = d.s().nextId++;
  room.spots.push_back({.id = spot, .x = 0.5, .y = 0.6});
  d.report({.k = "firstSpot", .id = spot, .room = room.id});
  QTRY_VERIFY(d.h.find(QStringLiteral("tut-hand")));
  QCOMPARE(tagsOf(d.h.find(QStringLiteral("tut-hand"))->parentItem()).value(0), QStringLiteral("spot"));
}

void DayScreenTest::eventWidgetsComeAndGo() {
  DayRun d;
  QVERIFY(d.start([](GameSave& s) {
    s.themes["hot"] = "cypress";
    s.decos["hot"] = {"plant", "lantern"};
  }));
  d.quiet();

  // The room's style and decorations sit on its tile.
  QQuickItem* theme = d.tagged(QStringLiteral("theme-badge"));
  QVERIFY(theme);
  QVERIFY(d.tagged(QStringLiteral("deco-badge")));
  QCOMPARE(theme->parentItem()->parentItem()->property("roomId").toString(), QStringLiteral("hot"));
  QVERIFY(tagsOf(theme->parentItem()->parentItem()).contains(QStringLiteral("th-cypress")));

  // A door left open rattles the room for 0.6 s; the best combo's trophies come with the frame.
  d.s().stats.maxCombo = 97;
  d.report({.k = "door", .room = "hot"});
  QTRY_VERIFY(d.tagged(QStringLiteral("room r-hot wobble")));
  QVERIFY(has(d.save().ach, "combo30"));
  QVERIFY(has(d.save().ach, "combo97"));
  QTRY_VERIFY(d.h.toastTexts().contains(QStringLiteral("1997!")));
  QTRY_VERIFY(!d.tagged(QStringLiteral("room r-hot wobble")));

  // A group's bus drives through the lobby, and a first-ever group gets the check-in hint.
  groupArrives(d.save(), d.s(), "soccer");
  QTRY_VERIFY(d.tagged(QStringLiteral("tour-bus sc-local")));
  QVERIFY(d.h.find(QStringLiteral("phase-banner")));
  // The hand stands under the group's card, also after the cards are drawn anew as their rings run
  // down (as long as the group waits: staff may check it in meanwhile).
  auto underTheCard = [&] {
    QQuickItem* hand = d.h.find(QStringLiteral("tut-hand"));
    QQuickItem* card = d.tagged(QStringLiteral("grp-card"));
    if (!hand || !card) return false;
    const QRectF h = hand->mapRectToScene(QRectF(0, 0, hand->width(), hand->height()));
    const QRectF c = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    return std::abs(h.center().x() - c.center().x()) < 2 && h.top() >= c.bottom() - 8 && h.top() <= c.bottom() + 10;
  };
  QTRY_VERIFY(underTheCard());
  settle(1500);
  if (d.tagged(QStringLiteral("grp-card"))) QTRY_VERIFY(underTheCard());
  QTRY_VERIFY_WITH_TIMEOUT(!d.tagged(QStringLiteral("tour-bus")), 6000);

  // The delivery driver brings the goods, says so, and leaves.
  d.report({.k = "delivery", .n = 10, .sup = "mart"});
  QTRY_VERIFY(d.tagged(QStringLiteral("npc n-delivery")));
  QTRY_VERIFY_WITH_TIMEOUT(d.tagged(QStringLiteral("npc n-delivery"))->property("say").toString().startsWith(QStringLiteral("bark.delivery.")), 4000);
  QTRY_VERIFY_WITH_TIMEOUT(!d.tagged(QStringLiteral("npc n-delivery")), 6000);
}

// The crowd on its own, without the screen: boxes stand where tiles would.
void DayScreenTest::crowdReactsChatsAndEmotes() {
  CrowdDay day;
  GameSave& save = day.save;
  DaySession& s = day.s;
  CrowdModel& crowd = day.crowd;
  QSignalSpy effects(&crowd, &CrowdModel::effect);

  // A guest in a far too hot bath complains every time, and steams.
  RoomState* hot = findRoomState(s, "hot");
  QVERIFY(hot);
  hot->cur = hot->def->hi + 6;
  // The guests come in and finish their greetings before they sit down in the rooms.
  std::vector<std::pair<Id, std::string_view>> seats;
  for (const auto& [type, room] : {std::pair{"sport", "hot"}, std::pair{"couple", "cold"}, std::pair{"couple", "cold"}}) {
    seats.emplace_back(spawnGuest(save, s, type).id, room);
  }
  for (int frame = 0; frame < 60 * 3; ++frame) crowd.update(s, 1.0 / 60, true);
  for (const auto& [gid, room] : seats) {
    Guest& g = *findGuest(s, gid);
    g.state = GuestState::In;
    g.room = room;
    g.req.reset();
  }
  const Id hotGuest = seats.front().first;

  const auto sayOf = [&](Id gid) {
    for (int r = 0; r < crowd.rowCount(); ++r) {
      const QModelIndex at = crowd.index(r);
      if (crowd.data(at, CrowdModel::GidRole).toDouble() == static_cast<double>(gid)) return crowd.data(at, CrowdModel::SayRole).toString();
    }
    return QString();
  };
  bool tooHot = false, couple = false, reply = false, heart = false;
  for (int frame = 0; frame < 60 * 12 && !(tooHot && couple && reply && heart); ++frame) {
    crowd.update(s, 1.0 / 60, true);
    tooHot = tooHot || sayOf(hotGuest).startsWith(QStringLiteral("bark.tooHot."));
    for (int r = 0; r < crowd.rowCount(); ++r) {
      const QModelIndex at = crowd.index(r);
      const QString say = crowd.data(at, CrowdModel::SayRole).toString();
      couple = couple || say.startsWith(QStringLiteral("bark.couple."));
      reply = reply || say.startsWith(QStringLiteral("bark.reply."));
      heart = heart || crowd.data(at, CrowdModel::EmoteRole).toString() == QStringLiteral("💕");
    }
  }
  QVERIFY(tooHot);
  QVERIFY(couple);
  QVERIFY(reply);
  QVERIFY(heart);
  QVERIFY(!effects.isEmpty());
  QCOMPARE(effects.front().at(1).toString(), QStringLiteral("steam"));

  // Sent to the top of a tile, the player stops with its head below the tile's name and temperature.
  crowd.sendStaffTo(QStringLiteral("player"), 80, 185);
  for (int frame = 0; frame < 60 * 2; ++frame) crowd.update(s, 1.0 / 60, true);
  QVERIFY(crowd.pos(QStringLiteral("s-player")).value(QStringLiteral("y")).toDouble() >= 180 + 28 + 42 - 3);
}

// A whole business day drawn for real (this program also runs on xcb): the rush, lunch and evening
// banners, floating texts with emoji from angry and shopping guests, toasts; then "Close for Today"
// from the pause menu, answered yes, to the day's report. Colour emoji in a styled text used to abort
// the program here on a real window, at lunchtime.
void DayScreenTest::wholeDayWithItsBannersClosesToTheReport() {
  DayRun d;
  QVERIFY(d.start([](GameSave& s) { s.story = 8; }));
  QQuickItem* game = d.game();
  game->setProperty("manual", true);
  QStringList banners;
  const double until = 0.8 * d.s().len;
  for (int frame = 0; d.s().t < until && frame < 20000; ++frame) {
    QMetaObject::invokeMethod(game, "frame", Q_ARG(QVariant, 0.1));
    if (frame % 25 == 0) {
      for (QQuickItem* b : itemsNamed(d.h.window()->contentItem(), QStringLiteral("phase-banner"))) {
        const QString text = b->property("text").toString();
        if (!banners.contains(text)) banners.append(text);
      }
      QVERIFY(!d.h.window()->grabWindow().isNull());
      // A float with an emoji now and then, as angry and shopping guests bring them.
      if (frame % 100 == 0) QMetaObject::invokeMethod(d.h.kit(), "floatText", Q_ARG(QVariant, QVariant::fromValue(d.game())),
                                                      Q_ARG(QVariant, QStringLiteral("💢 🛍️ +1,000 👌")), Q_ARG(QVariant, QStringLiteral("good")));
    }
  }
  QVERIFY2(banners.size() >= 2, qPrintable(banners.join(QStringLiteral(" | ")) + QStringLiteral(" at t=%1 of %2, modals %3, stepping %4")
                                                .arg(d.s().t).arg(d.s().len).arg(d.h.modalCount()).arg(game->property("stepping").toBool())));
  game->setProperty("manual", false);
  d.h.press(d.tagged(QStringLiteral("icon-btn pause")));
  QTRY_VERIFY(d.h.find(QStringLiteral("pause-box")));
  settle(100);
  QVERIFY(d.h.press(QStringLiteral("quit-day")));
  QTRY_VERIFY(d.h.find(QStringLiteral("confirm")));
  QVERIFY(d.h.press(QStringLiteral("confirm-yes")));
  QTRY_VERIFY_WITH_TIMEOUT(d.h.find(QStringLiteral("results")), 5000);
  QVERIFY(d.s().quit || !d.day->session());
  for (int i = 0; i < 5; ++i) {
    QVERIFY(!d.h.window()->grabWindow().isNull());
    settle(100);
  }
}

// The flash mission hangs over the scene: its coming and going never moves the rooms under a finger.
// The flash mission shows in the header, not over the rooms' names; the scene scrolls by the
// header's growth so the rooms stay where the player sees them.
void DayScreenTest::flashMissionSitsInTheHeaderAndTheRoomsStayPut() {
  DayRun d;
  QVERIFY(d.start());
  d.quiet();
  QQuickItem* hud = d.h.find(QStringLiteral("hud"));
  QQuickItem* tile = d.tagged(QStringLiteral("room r-hot"));
  QVERIFY(hud && tile);
  settle(200);
  const QPointF before = tile->mapToScene(QPointF(0, 0));
  d.s().flashPlan.clear();
  d.s().flash = Flash{.kind = "clean", .item = "", .need = 3, .got = 0, .t = 30, .max = 30, .reward = 10000};
  QTRY_VERIFY(d.h.find(QStringLiteral("flash")));
  settle(100);
  QQuickItem* flash = d.h.find(QStringLiteral("flash"));
  const QRectF inHeader = hud->mapRectToScene(QRectF(0, 0, hud->width(), hud->height()));
  QVERIFY(inHeader.contains(flash->mapRectToScene(QRectF(0, 0, flash->width(), flash->height()))));
  QCOMPARE(tile->mapToScene(QPointF(0, 0)), before);
  d.s().flash.reset();
  QTRY_VERIFY(!d.h.find(QStringLiteral("flash")));
  settle(100);
  QCOMPARE(tile->mapToScene(QPointF(0, 0)), before);
}

// A guest in a room stands low enough that its bubble never lies on the room's name button, and
// bubbles at the window's edges stay inside it.
void DayScreenTest::requestBubblesStayClearOfRoomNamesAndWindowEdges() {
  for (const int width : {480, 360}) {
    DayRun d;
    QVERIFY(d.start());
    d.quiet();
    d.h.window()->resize(width, width == 480 ? 860 : 640);
    QTRY_COMPARE(d.h.window()->width(), width);
    settle(300);
    DaySession& s = d.s();
    // Guests seated in every room's places, each asking for an egg.
    for (RoomState& room : s.rooms) {
      for (std::size_t slot = 0; slot < room.slots.size() && slot < 2; ++slot) {
        Guest& g = spawnGuest(d.save(), s, "regular");
        g.state = GuestState::In;
        g.room = room.id;
        g.slot = static_cast<int>(slot);
        room.slots[slot] = g.id;
        g.req = Request{.k = "egg", .t = 60, .max = 60};
      }
    }
    // Once the guests have walked to their rooms, no bubble lies on a room's name or past an edge.
    QString fault;
    const bool clear = QTest::qWaitFor([&] {
      const QList<QQuickItem*> bubbles = itemsNamed(d.h.window()->contentItem(), QStringLiteral("bubble"));
      const QList<QQuickItem*> names = itemsNamed(d.h.window()->contentItem(), QStringLiteral("room-name"));
      fault = bubbles.size() < 4 ? QStringLiteral("only %1 bubbles").arg(bubbles.size()) : QString();
      for (QQuickItem* b : bubbles) {
        const QRectF r = b->mapRectToScene(QRectF(-4, -4, b->width() + 8, b->height() + 8));
        if (r.left() < -4 || r.right() > width + 4) fault = QStringLiteral("bubble at %1 past an edge").arg(r.left());
        for (QQuickItem* n : names) {
          const QRectF nr = n->mapRectToScene(QRectF(0, 0, n->width(), n->height()));
          if (r.intersects(nr)) fault = QStringLiteral("bubble at %1,%2 on a room name at %3,%4").arg(r.x()).arg(r.y()).arg(nr.x()).arg(nr.y());
        }
      }
      return fault.isEmpty();
    }, 15000);
    QVERIFY2(clear, qPrintable(fault));
  }
}

// Start and the result never move the towel game's arrow pad under the player's fingers.
void DayScreenTest::towelPadStaysPutFromStartToResult() {
  DayRun d;
  QVERIFY(d.start());
  QQuickItem* mg = d.openGame(QStringLiteral("towel"));
  QVERIFY(mg);
  settle(kPastGuard);
  QQuickItem* pad = d.h.find(QStringLiteral("pad"));
  QVERIFY(pad);
  const QPointF before = pad->mapToScene(QPointF(0, 0));
  QVERIFY(d.h.press(QStringLiteral("mg-play")));
  settle(300);
  QCOMPARE(pad->mapToScene(QPointF(0, 0)), before);
}

// A guest who leaves frees its figure's row and the next guest takes it: a busy day keeps the rows
// (and the delegates on them) it has rather than making one for every guest.
void DayScreenTest::crowdRowsAreUsedAgain() {
  CrowdDay day;
  GameSave& save = day.save;
  DaySession& s = day.s;
  CrowdModel& crowd = day.crowd;
  QSignalSpy inserted(&crowd, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&crowd, &QAbstractItemModel::rowsRemoved);
  QSignalSpy resets(&crowd, &QAbstractItemModel::modelReset);

  auto guestRows = [&] {
    QList<int> rows;
    for (int r = 0; r < crowd.rowCount(); ++r) {
      if (crowd.data(crowd.index(r), CrowdModel::KindRole).toInt() == 0) rows << r;
    }
    return rows;
  };
  for (int k = 0; k < 5; ++k) spawnGuest(save, s, "solo");
  crowd.update(s, 1.0 / 60, true);
  // Staff, the extras who only make the place look busy, and the five guests.
  const int rows = crowd.rowCount();
  const qsizetype insertsBefore = inserted.size();
  QCOMPARE(crowd.guestFigures(), 5);
  QCOMPARE(guestRows().size(), 5);

  // Two guests go with their bus: their figures fade for 0.6 s, then their rows are free and show
  // nothing.
  const Id first = s.custs[0].id, second = s.custs[1].id;
  s.custs[0].state = s.custs[1].state = GuestState::Gone;
  crowd.bye(first);
  crowd.bye(second);
  for (int f = 0; f < 60; ++f) crowd.update(s, 1.0 / 60, true);
  QCOMPARE(crowd.guestFigures(), 3);
  QCOMPARE(crowd.rowCount(), rows);
  int freeRows = 0;
  for (int r = 0; r < crowd.rowCount(); ++r) {
    const QModelIndex at = crowd.index(r);
    if (crowd.data(at, CrowdModel::KindRole).toInt() >= 0) continue;
    ++freeRows;
    QVERIFY(crowd.data(at, CrowdModel::FidRole).toString().isEmpty());
    QVERIFY(crowd.data(at, CrowdModel::XRole).toDouble() < -500);
  }
  QCOMPARE(freeRows, 2);
  // A free row is no figure: nothing can speak through it.
  QVERIFY(!crowd.bark(QString(), QStringLiteral("chat"), true));
  QCOMPARE(crowd.guestFid(static_cast<double>(first)), QString());

  // Three new guests: two take the free rows, one more row is added.
  std::vector<Id> newcomers;
  for (int k = 0; k < 3; ++k) newcomers.push_back(spawnGuest(save, s, "solo").id);
  for (int f = 0; f < 2; ++f) crowd.update(s, 1.0 / 60, true);
  QCOMPARE(crowd.rowCount(), rows + 1);
  QCOMPARE(crowd.guestFigures(), 6);
  for (Id id : newcomers) QVERIFY(!crowd.guestFid(static_cast<double>(id)).isEmpty());
  QCOMPARE(inserted.size(), insertsBefore + 1);
  QCOMPARE(removed.size(), 0);
  QCOMPARE(resets.size(), 0);
}

// The crowd draws its figures in bands of depth (a change of depth restacks one band, not the
// whole layer): the order the bands and figures give is the order of the figures' depths, a request
// or speech raising a figure above the others; a figure far out of view is not drawn; a row freed
// by a guest who left draws nothing.
void DayScreenTest::crowdDrawsFiguresInBandsOfDepth() {
  CrowdDay day;
  GameSave& save = day.save;
  DaySession& s = day.s;
  CrowdModel& crowd = day.crowd;
  // A short view, so the lower floors lie far out of it.
  crowd.setView(0, 100, 480, 860);
  QQuickItem layer;
  layer.setSize(QSizeF(480, 1400));
  std::vector<std::unique_ptr<QQuickItem>> items;
  auto attachNew = [&] {
    while (static_cast<int>(items.size()) < crowd.rowCount()) {
      auto item = std::make_unique<QQuickItem>();
      item->setSize(QSizeF(30, 42));
      crowd.attach(static_cast<int>(items.size()), item.get(), &layer);
      items.push_back(std::move(item));
    }
  };
  for (int k = 0; k < 24; ++k) {
    Guest& g = spawnGuest(save, s, "solo");
    if (k % 3 == 0) g.req = Request{.k = "egg", .t = 60, .max = 60};
  }
  for (int f = 0; f < 600; ++f) {
    crowd.update(s, 1.0 / 60, true);
    attachNew();
    if (f == 300) {
      for (int r = 0; r < crowd.rowCount(); r += 4) crowd.bark(crowd.data(crowd.index(r), CrowdModel::FidRole).toString(), QStringLiteral("chat"), true);
    }
  }

  struct Drawn {
    int row;
    double z, bandZ;
  };
  std::vector<Drawn> drawn;
  int far = 0, raised = 0;
  for (int r = 0; r < crowd.rowCount(); ++r) {
    const QModelIndex at = crowd.index(r);
    QQuickItem* item = items[static_cast<std::size_t>(r)].get();
    const double y = crowd.data(at, CrowdModel::YRole).toDouble();
    const bool figure = crowd.data(at, CrowdModel::KindRole).toInt() >= 0 && crowd.data(at, CrowdModel::XRole).toDouble() > -500;
    // The view (0 to 100), the 200 either side drawn every frame and 100 more.
    const bool farOut = y > 100 + 200 + 100;
    if (figure && farOut) ++far;
    QVERIFY2(item->isVisible() == (figure && !farOut), qPrintable(QStringLiteral("row %1 at y %2").arg(r).arg(y)));
    if (!item->isVisible()) continue;
    const int z = crowd.data(at, CrowdModel::ZRole).toInt();
    QCOMPARE(item->z(), z);
    raised += z >= 50000 ? 1 : 0;
    QVERIFY(item->parentItem() && item->parentItem()->parentItem() == &layer);
    QCOMPARE(item->parentItem()->objectName(), QStringLiteral("band"));
    QCOMPARE(item->position(), QPointF(crowd.data(at, CrowdModel::XRole).toDouble() - 15, y - 42));
    drawn.push_back({r, item->z(), item->parentItem()->z()});
  }
  QVERIFY2(drawn.size() >= 10, "figures drawn in view");
  QVERIFY2(far >= 3, "figures far out of view");
  QVERIFY2(raised >= 3, "figures raised by a request or speech");
  for (const Drawn& a : drawn) {
    for (const Drawn& b : drawn) {
      if (a.z < b.z) QVERIFY2(a.bandZ <= b.bandZ, qPrintable(QStringLiteral("rows %1 and %2 drawn out of depth order").arg(a.row).arg(b.row)));
    }
  }
  // The figures near the view come front-most first, and each can be found by its id.
  const QList<QQuickItem*> near = crowd.nearItems();
  QCOMPARE(near.size(), static_cast<qsizetype>(drawn.size()));
  for (qsizetype i = 1; i < near.size(); ++i) QVERIFY(near[i - 1]->z() >= near[i]->z());
  const QString fid = crowd.data(crowd.index(drawn.front().row), CrowdModel::FidRole).toString();
  QCOMPARE(crowd.itemOf(fid), items[static_cast<std::size_t>(drawn.front().row)].get());

  // A guest who leaves: once its row is free, its delegate draws nothing.
  const Id gone = s.custs.front().id;
  s.custs.front().state = GuestState::Gone;
  crowd.bye(gone);
  for (int f = 0; f < 60; ++f) crowd.update(s, 1.0 / 60, true);
  for (int r = 0; r < crowd.rowCount(); ++r) {
    if (crowd.data(crowd.index(r), CrowdModel::KindRole).toInt() < 0) QVERIFY(!items[static_cast<std::size_t>(r)]->isVisible());
  }
}

// Speech and name labels never cover a request bubble (nor come within 2 px of one), a room's name
// row or each other, and show only wholly inside the view; the front-most figure's wins. A figure
// far out of view hides what it has and leaves the rest; one near with nothing to say may say it.
void DayScreenTest::speechAndLabelsKeepClear() {
  using pirel::app::FigureParts;
  const std::vector<QRectF> heads{{0, 100, 200, 28}};
  // View from y 50 to 450. A figure's body is 30 x 42; its speech goes above it.
  auto figure = [](double x, double y) { return FigureParts{QRectF(x, y, 30, 42), {}, {}, {}}; };
  auto speech = [](double x, double y) { return QRectF(x, y, 60, 20); };
  struct Case {
    const char* name;
    std::vector<FigureParts> figures;
    std::vector<std::optional<bool>> say, label;
  };
  FigureParts underHead = figure(20, 120);
  underHead.say = speech(20, 110);
  underHead.label = QRectF(20, 162, 40, 12);
  FigureParts front = figure(300, 300), behind = figure(310, 310);
  front.say = speech(290, 270);
  behind.say = speech(300, 280);
  behind.label = QRectF(310, 352, 40, 12);
  FigureParts asking = figure(300, 200), nearBubble = figure(300, 240);
  asking.bubble = QRectF(300, 170, 30, 30);
  nearBubble.say = speech(331, 180);  // 1 px right of the bubble
  FigureParts clearOfBubble = figure(300, 240);
  clearOfBubble.say = speech(333, 180);
  FigureParts atTop = figure(300, 60), farBelow = figure(300, 500), silent = figure(100, 300);
  atTop.say = speech(300, 40);
  farBelow.say = speech(300, 480);
  const std::vector<Case> cases{
      {"a room's name row", {underHead}, {false}, {true}},
      {"the front-most speaks", {front, behind}, {true, false}, {true, true}},
      {"a request bubble and its margin", {asking, nearBubble}, {true, false}, {true, true}},
      {"clear of the margin", {asking, clearOfBubble}, {true, true}, {true, true}},
      {"partly above the view", {atTop}, {false}, {true}},
      {"far out of view", {farBelow}, {false}, {std::nullopt}},
      {"nothing to say", {silent}, {true}, {true}},
  };
  for (const Case& c : cases) {
    const auto shown = pirel::app::declutter(c.figures, 50, 450, heads);
    QCOMPARE(shown.size(), c.figures.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QVERIFY2(shown[i].say == c.say[i], qPrintable(QStringLiteral("%1: speech of figure %2").arg(c.name).arg(i)));
      QVERIFY2(shown[i].label == c.label[i], qPrintable(QStringLiteral("%1: label of figure %2").arg(c.name).arg(i)));
    }
  }
}

// A request bubble is as wide as what it shows (the item, a follow-up item, the chain mark), draws the
// item's picture, and its border turns coral when the guest is about to give up.
void DayScreenTest::requestBubbleShowsItsRequest() {
  const QString egg = QStringLiteral("qrc:/assets/img/it_egg.svg");
  QVERIFY2(QFile::exists(egg.mid(3)), "the egg picture is packaged");
  auto drawn = [](pirel::app::BubbleFace& face) {
    face.setSize(QSizeF(face.implicitWidth(), face.implicitHeight()));
    QImage image(face.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    face.paint(&painter);
    return image;
  };
  pirel::app::BubbleFace face;
  face.setPicture(egg);
  QCOMPARE(face.implicitHeight(), 30.0);
  const double alone = face.implicitWidth();
  QCOMPARE(alone, 32.0);
  QImage image = drawn(face);
  // The egg in the middle, an amber border round a white bubble.
  QVERIFY(qAlpha(image.pixel(16, 15)) > 0 && image.pixelColor(16, 15) != QColor(Qt::white));
  QCOMPARE(image.pixelColor(1, 15).rgb(), QColor(0xF2, 0xA5, 0x41).rgb());
  QCOMPARE(image.pixelColor(5, 15).rgb(), QColor(Qt::white).rgb());
  face.setUrgent(true);
  image = drawn(face);
  QCOMPARE(image.pixelColor(1, 15).rgb(), QColor(0xE7, 0x6F, 0x51).rgb());
  QCOMPARE(image.pixelColor(5, 15).rgb(), QColor(0xff, 0xe2, 0xda).rgb());

  face.setMorePicture(egg);
  QCOMPARE(face.implicitWidth(), alone + 18);
  face.setChain(true);
  QVERIFY(face.implicitWidth() > alone + 18 + 8);
  face.setMorePicture(QString());
  face.setChain(false);
  face.setHelp(true);
  QVERIFY(face.implicitWidth() > 12 && face.implicitWidth() < alone + 4);
}

// The rows of a small list change in place when the same ids come back, in a new order too; gone
// ids leave, new ones are inserted where they stand, and the list never starts over.
void DayScreenTest::rowsModelChangesRowsInPlace() {
  auto row = [](int id, int n) { return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("n"), n}}; };
  struct Case {
    const char* name;
    QVariantList before, after;
    int changed, removed, inserted, moved;
  };
  const std::vector<Case> cases{
      {"a value changes", {row(1, 5), row(2, 7)}, {row(1, 5), row(2, 6)}, 1, 0, 0, 0},
      {"nothing changes", {row(1, 5), row(2, 7)}, {row(1, 5), row(2, 7)}, 0, 0, 0, 0},
      {"one leaves, one comes", {row(1, 5), row(2, 7), row(3, 1)}, {row(1, 4), row(3, 1), row(4, 9)}, 1, 1, 1, 0},
      {"from nothing", {}, {row(1, 5), row(2, 7)}, 0, 0, 2, 0},
      {"to nothing", {row(1, 5), row(2, 7)}, {}, 0, 2, 0, 0},
      {"a new order", {row(1, 5), row(2, 7)}, {row(2, 7), row(1, 5)}, 0, 0, 0, 1},
      {"sorted anew as values change", {row(1, 1), row(2, 5), row(3, 9)}, {row(3, 0), row(1, 1), row(2, 5)}, 1, 0, 0, 1},
      {"one comes in the middle", {row(1, 5), row(3, 7)}, {row(1, 5), row(2, 6), row(3, 7)}, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    RowsModel model;
    model.set(c.before);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.set(c.after);
    QVERIFY2(changed.size() == c.changed, c.name);
    QVERIFY2(removed.size() == c.removed, c.name);
    QVERIFY2(inserted.size() == c.inserted, c.name);
    QVERIFY2(moved.size() == c.moved, c.name);
    QVERIFY2(resets.isEmpty(), c.name);
    QCOMPARE(model.count(), static_cast<int>(c.after.size()));
    for (int i = 0; i < model.count(); ++i) QCOMPARE(model.data(model.index(i), Qt::UserRole + 1), c.after.at(i));
  }
}

// A group's card, the snack bar's stock and a skill button stay the same items while their
// numbers run: rebuilt on every change, a press in progress on them was lost.
void DayScreenTest::runningWidgetsKeepTheirItems() {
  DayRun d;
  QVERIFY(d.start([](GameSave& s) { s.story = 12; }));
  d.quiet();
  groupArrives(d.save(), d.s(), "soccer");
  QTRY_VERIFY(d.tagged(QStringLiteral("grp-card")));
  const QPointer<QQuickItem> card = d.tagged(QStringLiteral("grp-card"));
  const QString ringBefore = card->property("text").toString();
  QTRY_VERIFY_WITH_TIMEOUT(card && card->property("text").toString() != ringBefore, 4000);
  QCOMPARE(d.tagged(QStringLiteral("grp-card")), card.data());

  const QPointer<QQuickItem> stock = d.tagged(QStringLiteral("stock"));
  QVERIFY(stock);
  const QVariantMap shown = stock->property("modelData").toMap();
  d.save().stock[shown.value(QStringLiteral("id")).toString().toStdString()] -= 1;
  QTRY_COMPARE(stock->property("modelData").toMap().value(QStringLiteral("n")).toInt(), shown.value(QStringLiteral("n")).toInt() - 1);
  QVERIFY(stock);

  const QPointer<QQuickItem> skill = d.tagged(QStringLiteral("skill ready"));
  QVERIFY(skill);
  d.h.press(skill);
  QTRY_VERIFY(!tagsOf(skill).contains(QStringLiteral("ready")));
  std::function<QQuickItem*(QQuickItem*)> shadeIn = [&](QQuickItem* item) -> QQuickItem* {
    if (item->objectName() == QLatin1String("skill-cd")) return item;
    for (QQuickItem* c : item->childItems()) {
      if (QQuickItem* found = shadeIn(c)) return found;
    }
    return nullptr;
  };
  const QPointer<QQuickItem> shade = shadeIn(skill);
  QVERIFY(shade);
  const double tall = shade->height();
  QTRY_VERIFY(skill && shade && shade->height() < tall);

  // A room's stain stays the same item while another stain and a pest come and the pest goes; the
  // room shows it has pests while it has one.
  DaySession& s = d.s();
  s.facts.sora.works = false;  // nobody cleans behind the test's back
  RoomState& room = s.rooms.front();
  room.spots.push_back({.id = s.nextId++, .x = 0.3, .y = 0.6});
  QTRY_VERIFY(d.h.find(QStringLiteral("spot")));
  const QPointer<QQuickItem> stain = d.h.find(QStringLiteral("spot"));
  room.spots.push_back({.id = s.nextId++, .x = 0.7, .y = 0.6});
  room.bugs.push_back({.id = s.nextId++, .x = 0.5, .y = 0.5, .k = "roach"});
  QTRY_COMPARE(itemsNamed(d.h.window()->contentItem(), QStringLiteral("spot")).size(), 2);
  QTRY_VERIFY(d.tagged(QStringLiteral("bug roach")));
  QTRY_VERIFY(d.tagged(QStringLiteral("room buggy")));
  room.bugs.clear();
  QTRY_VERIFY(!d.tagged(QStringLiteral("room buggy")));
  QVERIFY(stain);
  QVERIFY(itemsNamed(d.h.window()->contentItem(), QStringLiteral("spot")).contains(stain.data()));
}

// After a service game the snack sheet is laid out as before: every goods row as tall as its own
// contents, name and stock line together.
void DayScreenTest::snackSheetKeepsItsRowsAfterAServiceGame() {
  DayRun d;
  QVERIFY(d.start());
  d.quiet();
  const auto rowHeights = [&] {
    QList<qreal> heights;
    for (QQuickItem* row : itemsNamed(d.h.window()->contentItem(), QStringLiteral("goods-row"))) heights << row->height();
    return heights;
  };
  d.h.press(d.tagged(QStringLiteral("bar-btn snack")));
  QTRY_VERIFY(d.h.find(QStringLiteral("snack-sheet")));
  settle(400);
  const QList<qreal> before = rowHeights();
  QVERIFY(!before.isEmpty());
  QTest::keyClick(d.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));

  QQuickItem* mg = d.openGame(QStringLiteral("egg"));
  QVERIFY(mg);
  QTest::keyClick(d.h.window(), Qt::Key_Escape);
  QTRY_VERIFY(!d.h.find(QStringLiteral("modal-backdrop")));
  d.h.press(d.tagged(QStringLiteral("bar-btn snack")));
  QTRY_VERIFY(d.h.find(QStringLiteral("snack-sheet")));
  settle(400);
  const QList<qreal> after = rowHeights();
  QCOMPARE(after.size(), before.size());
  for (int i = 0; i < after.size(); ++i) QVERIFY2(after[i] <= before[i] + 1, qPrintable(QStringLiteral("row %1: %2 after, %3 before").arg(i).arg(after[i]).arg(before[i])));
}

// Names over the lobby never cover the snack shelf's counts (staff start the day right by it).
void DayScreenTest::nameLabelsKeepOffTheShelf() {
  DayRun d;
  QVERIFY(d.start([](GameSave& s) { s.suppliers = {"mart", "drinks", "bakery"}; }));
  QVERIFY(QTest::qWaitFor([&] { return !itemsNamed(d.h.window()->contentItem(), QStringLiteral("shelf-it")).isEmpty(); }));
  for (int k = 0; k < 12; ++k) {
    settle(250);
    // Judged right after the pass that places them (figures walk on between two passes).
    QMetaObject::invokeMethod(d.game(), "declutter");
    for (QQuickItem* good : itemsNamed(d.h.window()->contentItem(), QStringLiteral("shelf-it"))) {
      const QRectF onShelf = good->mapRectToScene(QRectF(0, 0, good->width(), good->height()));
      for (QQuickItem* tag : itemsNamed(d.h.window()->contentItem(), QStringLiteral("npc-tag"))) {
        const QRectF r = tag->mapRectToScene(QRectF(0, 0, tag->width(), tag->height()));
        QVERIFY2(!r.intersects(onShelf), qPrintable(tag->property("text").toString()));
      }
    }
  }
}

