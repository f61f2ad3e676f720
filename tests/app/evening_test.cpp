#include "evening_test.hpp"

#include <algorithm>
#include <functional>

#include <QQuickItem>
#include <QTest>

#include "app/evening/evening_stage.hpp"
#include "app/share/share_bridge.hpp"
#include "engine/day/day.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr double kTwoStarMood = 70;
constexpr double kThreeStarMood = 92;

// Stand-ins behind the story's and the hub's doors that write down what they were asked to do and
// answer at once, so the chain's order can be read back.
const QByteArray kDoors = R"(
import QtQuick
import Pirel
QtObject {
    id: doors
    property var calls: []
    function log(s) { calls = calls.concat([s]) }
    property QtObject story: QtObject {
        function showEnding(id, then) { doors.log("ending " + id); if (then) then() }
        function playEpisode(regular, ep, then) { doors.log("episode " + regular + " " + ep); if (then) then() }
        function playScene(lines, then) { if (then) then() }
        function beginDay() {}
        function openLedger() {}
    }
    property QtObject hub: QtObject {
        function open(afterBoot) { doors.log("open " + afterBoot) }
        function showHub() { doors.log("hub") }
        function showRoulette(then) { doors.log("roulette"); if (then) then() }
    }
    property bool gradeThen: false
    function install() {
        ScreenFlow.areas["../story/StoryFlow.qml"] = story
        ScreenFlow.areas["../hub/HubFlow.qml"] = hub
    }
    function checkGrade() { ScreenFlow.gradeUpCheck(function() { doors.gradeThen = true }) }
}
)";


// Every visible element named `name`, in drawing order.
QList<QQuickItem*> findAll(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> out;
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->objectName() == name) out.append(item);
    for (QQuickItem* c : item->childItems()) walk(c);
  };
  walk(root);
  return out;
}

GameSave recordAt(int story, int trust) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.story = story;
  s.day = story + 1;
  s.seenTut = true;
  s.trust = trust;
  s.grade = gradeOf(s);
  s.money = 500000;
  openUnlockedRooms(s);
  return s;
}

struct EveningRun {
  Harness h;
  QObject* doors = nullptr;

  bool start() {
    h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(recordAt(2, 50))));
    if (!h.start()) return false;
    doors = h.make(kDoors);
    if (!doors) return false;
    h.call(doors, "install");
    return true;
  }
  GameSave& save() { return *h.host().app.save; }
  // The day the day screen would hand over, of the record now current.
  DaySession day(int guests, double mood) { return stagedDay(save(), guests, guests * 12000, mood); }
  // Hands the finished day to the evening as the day screen's end does, and waits for the report.
  bool endDay(GameSave record, const std::function<void(GameSave&, DaySession&)>& craft) {
    h.host().app.save = std::move(record);
    DaySession d = day(40, kTwoStarMood);
    craft(save(), d);
    h.host().finishedDay = std::make_unique<DaySession>(std::move(d));
    h.call(h.flow(), "dayEnded", {QVariantMap{}});
    return QTest::qWaitFor([this] { return h.find(QStringLiteral("results")) != nullptr; });
  }
  QObject* flow() const { return h.call(h.flow(), "evening").value<QObject*>(); }
  QStringList trace() const { return flow()->property("trace").toStringList(); }
  QStringList calls() const { return doors->property("calls").toStringList(); }
  // The report's rows as "key" and "key/style".
  QStringList rows() const {
    QStringList out;
    for (QQuickItem* r : findAll(h.find(QStringLiteral("results")), QStringLiteral("res-row"))) {
      QString key, style;
      for (const QString& t : tagsOf(r)) {
        if (t.startsWith(QLatin1String("k-"))) key = t.mid(2);
        else if (t == QLatin1String("good") || t == QLatin1String("bad") || t == QLatin1String("sub") || t == QLatin1String("best")) style = t;
      }
      out.append(style.isEmpty() ? key : key + QLatin1Char('/') + style);
    }
    return out;
  }
  // Presses a button of the report, which may lie below the fold of its scrolling panel, the way the
  // keyboard does (through the same tap guard as a pointer press).
  bool tap(const char* name) {
    QQuickItem* b = h.find(QString::fromLatin1(name));
    return b && QMetaObject::invokeMethod(b, "press");
  }
  bool waitFor(const char* name) {
    return QTest::qWaitFor([this, name] { return h.find(QString::fromLatin1(name)) != nullptr; });
  }
};

}  // namespace

// One record and finished day per case, each through the real settlement and report sheet.
// Below three stars the report names the trouble most guests met first; a three-star day needs no
// excuse.
void EveningTest::reportSaysWhatCostTheStars() {
  EveningRun e;
  QVERIFY(e.start());
  const auto troubled = [](std::string_view mostly) {
    return [mostly](GameSave&, DaySession& d) {
      for (std::string_view issue : {mostly, mostly, std::string_view("wait"), std::string_view("")}) {
        Guest g;
        g.issue = issue;
        d.custs.push_back(g);
      }
    };
  };
  QVERIFY(e.endDay(recordAt(2, 50), troubled("temp")));
  QQuickItem* why = e.h.find(QStringLiteral("res-why"));
  QVERIFY(why);
  QVERIFY(!why->property("text").toString().isEmpty());
  const TextState& texts = e.h.host().texts;
  QCOMPARE(why->property("text").toString(),
           QString::fromStdString(lookupText(texts, "res.why", {{"w", lookupText(texts, "res.why.temp")}, {"n", 2.0}})));
}

void EveningTest::reportRowsFollowTheDay() {
  EveningRun e;
  QVERIFY(e.start());
  struct Case {
    const char* what;
    GameSave record;
    std::function<void(GameSave&, DaySession&)> craft;
    std::function<void(const QStringList&)> check;
  };
  const Case cases[] = {
      {"money change equal to the profit: no actual-money row", recordAt(2, 50), [](GameSave&, DaySession&) {},
       [](const QStringList& rows) {
         // The first revenue of the record is a best; story 3 (reached today) turns hygiene on.
         QCOMPARE(rows.mid(0, 5), (QStringList{"res.guests", "res.left", "res.revenue/best", "res.costs", "res.fuel/sub"}));
         QVERIFY(!rows.contains("res.total/good") && !rows.contains("res.total/bad"));
         QCOMPARE(rows.mid(rows.size() - 3), (QStringList{"res.profit/good", "hyg.title/good", "res.trust"}));
       }},
      {"a fine: on a line of its own under the rent, which reads as its formula gives it", recordAt(2, 50),
       [](GameSave&, DaySession& d) { d.stats.fines = 30000; },
       [](const QStringList& rows) {
         const qsizetype rent = rows.indexOf(QStringLiteral("res.rent/sub"));
         QVERIFY(rent >= 0);
         QCOMPARE(rows.value(rent + 1), QStringLiteral("res.fines/sub"));
       }},
      {"a first registration pays beyond the profit: actual money before the last row", recordAt(2, 50),
       [](GameSave&, DaySession& d) { d.seen = {{"student", SeenEntry{.n = 1, .best = 80}}}; },
       [](const QStringList& rows) {
         // The row under it says where the money beyond the profit came from.
         QCOMPARE(rows.mid(rows.size() - 5),
                  (QStringList{"res.profit/good", "res.total/good", "res.dexMoney/sub", "hyg.title/good", "res.trust"}));
       }},
      {"hell day at the top, flash at position 2, league and hygiene before the last", recordAt(10, 1000),
       [](GameSave&, DaySession& d) {
         d.hell = "holiday";
         d.stats.moodSum = kThreeStarMood * d.stats.moodN;
         d.stats.left = 1;
         d.stats.flashN = 3;
         d.stats.flashOk = 3;
       },
       [](const QStringList& rows) {
         QCOMPARE(rows.value(0), QStringLiteral("hell/good"));
         QCOMPARE(rows.value(2), QStringLiteral("fl.title/good"));
         const QStringList tail = rows.mid(rows.size() - 4);
         QCOMPARE(tail.value(0), QStringLiteral("res.total/good"));
         QVERIFY2(tail.value(1).startsWith(QLatin1String("lg.gain")), qPrintable(tail.join(',')));
         QVERIFY2(tail.value(2).startsWith(QLatin1String("hyg.title")), qPrintable(tail.join(',')));
         QCOMPARE(tail.value(3), QStringLiteral("res.trust"));
       }},
      {"members joined on a won member day: member day first, membership just before the league", recordAt(13, 1000),
       [](GameSave& s, DaySession& d) {
         s.members = 20;
         d.memDay = true;
         d.stats.moodSum = kThreeStarMood * d.stats.moodN;
         d.stats.left = 1;
         d.stats.memN = 10;
         d.stats.memOk = 9;
       },
       [](const QStringList& rows) {
         QCOMPARE(rows.value(0), QStringLiteral("md.title/good"));
         const auto members = rows.indexOf(QStringLiteral("res.members/good"));
         QVERIFY2(members > 0, qPrintable(rows.join(',')));
         QVERIFY2(rows.value(members + 1).startsWith(QLatin1String("lg.gain")), qPrintable(rows.join(',')));
       }},
  };
  for (const Case& c : cases) {
    QVERIFY2(e.endDay(c.record, c.craft), c.what);
    const QStringList rows = e.rows();
    c.check(rows);
    if (QTest::currentTestFailed()) qWarning("%s: %s", c.what, qPrintable(rows.join(',')));
    QMetaObject::invokeMethod(e.h.kit(), "removeAllModals");
    QVERIFY(QTest::qWaitFor([&e] { return e.h.find(QStringLiteral("results")) == nullptr; }));
  }
}

void EveningTest::starsResolveAndAReplySoftensAReview() {
  EveningRun e;
  QVERIFY(e.start());
  GameSave record = recordAt(6, 170);
  QVERIFY(e.endDay(record, [](GameSave&, DaySession& d) {
    d.stats.moodSum = 75.0 * d.stats.moodN;  // two stars
    d.reviews = {Review{.type = "office", .stars = 1, .room = "hot", .item = std::nullopt, .issue = "temp"},
                 Review{.type = "family", .stars = 5}};
  }));
  // Star j resolves at 500 + 380 j ms: two lit, the third dimmed.
  QVERIFY(QTest::qWaitFor([&e] {
    const auto stars = findAll(e.h.find(QStringLiteral("results")), QStringLiteral("rs-star"));
    return stars.size() == 3 && tagsOf(stars[2]).contains(QStringLiteral("off"));
  }));
  const auto stars = findAll(e.h.find(QStringLiteral("results")), QStringLiteral("rs-star"));
  QVERIFY(tagsOf(stars[0]).contains("on") && tagsOf(stars[1]).contains("on"));

  // Only the 1-star review offers a reply; it lifts the stored review to 2 stars and trust by 2.
  QCOMPARE(findAll(e.h.find(QStringLiteral("results")), QStringLiteral("review")).size(), 2);
  QCOMPARE(findAll(e.h.find(QStringLiteral("results")), QStringLiteral("rev-reply")).size(), 1);
  const int trust = e.save().trust;
  const std::size_t stored = e.save().reviews.size() - 2;
  QVERIFY(e.tap("rev-reply"));
  QCOMPARE(e.save().trust, trust + 2);
  QCOMPARE(e.save().reviews[stored].stars, 2);
  QVERIFY(e.h.toastTexts().contains(QStringLiteral("rev.replied")));
  // And it is seen: the report's panel is tall, yet the toast is not clipped away beside it.
  QQuickItem* toast = nullptr;
  QTRY_VERIFY((toast = findTagged(e.h.window()->contentItem(), {QStringLiteral("toast")})) != nullptr);
  const QPointF centre = toast->mapToScene(QPointF(toast->width() / 2, toast->height() / 2));
  QVERIFY(QRectF(0, 0, e.h.window()->width(), e.h.window()->height()).contains(centre));
  for (QQuickItem* p = toast->parentItem(); p; p = p->parentItem()) {
    if (p->clip()) QVERIFY2(p->contains(p->mapFromScene(centre)), "the toast is clipped away");
  }
  QVERIFY(!e.h.find(QStringLiteral("rev-reply")));
  QVERIFY(e.h.find(QStringLiteral("rev-done")));

  // The report stays until "To Evening": a tap outside does nothing.
  QTest::mousePress(e.h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  QTest::qWait(50);
  QVERIFY(e.h.find(QStringLiteral("results")));
}

void EveningTest::chainRunsInOrderAndEndsAtTheHub() {
  EveningRun e;
  QVERIFY(e.start());
  // The last day of chapter 3 met, at the end of a rival week and of a league season, with the TV
  // station's warning already given and hygiene still poor.
  GameSave record = recordAt(20, 2000);
  record.rival.days = 6;
  record.league.day = 6;
  record.members = 30;
  record.hyg = 15;
  record.hygWarn = true;
  record.exposeLast = -99;
  QVERIFY(e.endDay(record, [](GameSave&, DaySession& d) {
    d.stats.bugSeen = 9;
    d.stats.dirtSum = 25;
    d.stats.dirtT = 1;
  }));
  QVERIFY(e.tap("res-continue"));
  // The chapter's toast comes before any dialog.
  QVERIFY(e.waitFor("rival-result"));
  QCOMPARE(e.trace(), (QStringList{"chapter", "rival"}));
  QVERIFY(e.h.toastTexts().contains(QStringLiteral("ch.clear")));
  QVERIFY(!e.h.find(QStringLiteral("results")) || e.h.modalCount() >= 1);
  QVERIFY(!e.h.find(QStringLiteral("lg-result")));

  QVERIFY(e.h.press(QStringLiteral("rival-ok")));
  QVERIFY(e.waitFor("lg-result"));
  QVERIFY(e.h.press(QStringLiteral("lg-ok")));
  QVERIFY(e.waitFor("tv-news"));
  QVERIFY(e.h.press(QStringLiteral("tv-ok")));
  QVERIFY(QTest::qWaitFor([&e] { return e.trace().contains(QStringLiteral("hub")); }));
  QCOMPARE(e.trace(), (QStringList{"chapter", "rival", "season", "expose", "toasts", "roulette", "grade", "close", "hub"}));
  QCOMPARE(e.calls(), (QStringList{"roulette", "open false"}));
  QCOMPARE(e.save().closed, 2);
}

void EveningTest::endingAndEpisodesPlayThroughTheStoryDoors() {
  EveningRun e;
  QVERIFY(e.start());
  GameSave record = recordAt(27, 3000);
  record.ending = "coop";
  record.regs["haneul"] = RegularRecord{.aff = 2, .ep = 0};
  QVERIFY(e.endDay(record, [](GameSave&, DaySession& d) { d.namedOk = {"haneul"}; }));
  QCOMPARE(e.save().story, 28);
  QVERIFY(e.tap("res-continue"));
  QVERIFY(QTest::qWaitFor([&e] { return e.trace().contains(QStringLiteral("hub")); }));
  QCOMPARE(e.trace().mid(0, 2), (QStringList{"ending", "episode haneul"}));
  QCOMPARE(e.calls(), (QStringList{"ending coop", "episode haneul 1", "roulette", "open false"}));
}

void EveningTest::twoGradeRisePaysOnce() {
  EveningRun e;
  QVERIFY(e.start());
  GameSave record = recordAt(12, 1000);  // grade 3 by trust
  record.grade = 1;
  QVERIFY(e.endDay(record, [](GameSave&, DaySession&) {}));
  const std::int64_t settled = e.save().money;
  QVERIFY(e.tap("res-continue"));
  QVERIFY(e.waitFor("grade-up"));
  QVERIFY(tagsOf(e.h.find(QStringLiteral("grade-up"))).contains(QStringLiteral("g3")));
  QCOMPARE(e.save().grade, 3);
  QCOMPARE(e.save().money, settled + 60000);

  const auto heldBefore = e.save().ach;
  QVERIFY(e.h.press(QStringLiteral("grade-ok")));
  QVERIFY(QTest::qWaitFor([&e] { return e.trace().contains(QStringLiteral("hub")); }));
  // Closing the evening pays only what the achievements it unlocked are worth.
  std::int64_t rewards = 0;
  for (const auto& id : e.save().ach) {
    if (std::find(heldBefore.begin(), heldBefore.end(), id) == heldBefore.end()) rewards += findAchievement(id)->reward;
  }
  QCOMPARE(e.save().money, settled + 60000 + rewards);
  QCOMPARE(e.calls().last(), QStringLiteral("open false"));

  // Asked again with nothing to pay: no dialog, and the caller goes on at once.
  QVERIFY(QTest::qWaitFor([&e] { return e.h.modalCount() == 0; }));
  e.h.call(e.doors, "checkGrade");
  QVERIFY(e.doors->property("gradeThen").toBool());
  QCOMPARE(e.h.modalCount(), 0);
}

// The report's Share opens the sheet with the day's card: the label of the day that ended (the
// record has moved on), the card as preview, and Save Image, which never overwrites a file.
void EveningTest::reportSharesTheDaysCard() {
  EveningRun e;
  QVERIFY(e.start());
  QVERIFY(e.endDay(recordAt(2, 50), [](GameSave&, DaySession&) {}));
  QObject* holder = e.h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject share: Share }");
  auto* share = qobject_cast<ShareBridge*>(holder->property("share").value<QObject*>());
  QVERIFY(share);
  QTemporaryDir pictures;
  share->picturesDir = pictures.path();
  QFile old(QDir(pictures.path()).filePath(QStringLiteral("pirel-alley.png")));
  QVERIFY(old.open(QIODevice::WriteOnly));
  old.write("an older picture");
  old.close();

  settle(420);
  QVERIFY(e.tap("res-share"));
  QVERIFY(e.waitFor("share-sheet"));
  QVERIFY(tagsOf(e.h.find(QStringLiteral("share-sheet"))).contains(QStringLiteral("card")));
  QVERIFY(tagsOf(e.h.find(QStringLiteral("share-preview"))).contains(QStringLiteral("card")));
  QCOMPARE(share->card().size(), QSize(1080, 1350));
  const QVariantMap lines = e.h.call(e.h.make("import QtQuick\nimport Pirel\nQtObject { function card() { return Evening.shareCard() } }"), "card").toMap();
  QCOMPARE(lines.value(QStringLiteral("title")).toString(), QString::fromStdString(lookupText(e.h.host().texts, "ui.chapterDay", {{"c", 1.0}, {"d", 3.0}})));
  QCOMPARE(lines.value(QStringLiteral("stars")).toInt(), 2);

  settle(420);
  QVERIFY(e.tap("share-save"));
  const QString second = QDir(pictures.path()).filePath(QStringLiteral("pirel-alley-2.png"));
  QTRY_VERIFY(QFile::exists(second));
  QCOMPARE(QImage(second).size(), QSize(1080, 1350));
  QVERIFY(old.open(QIODevice::ReadOnly));
  QCOMPARE(old.readAll(), QByteArray("an older picture"));
  QVERIFY(e.tap("share-save"));
  QTRY_VERIFY(QFile::exists(QDir(pictures.path()).filePath(QStringLiteral("pirel-alley-3.png"))));
}
