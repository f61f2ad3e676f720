#include "loop_test.hpp"

#include <functional>

#include <QElapsedTimer>
#include <QHash>

#include <QQuickItem>
#include <QTest>

#include "app/day/day_bridge.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

// The first visible element whose objectName starts with `prefix`, depth first.
QQuickItem* findPrefixed(QQuickItem* item, const QString& prefix) {
  if (!item || !item->isVisible()) return nullptr;
  if (item->objectName().startsWith(prefix)) return item;
  for (QQuickItem* c : item->childItems()) {
    if (QQuickItem* f = findPrefixed(c, prefix)) return f;
  }
  return nullptr;
}

// Plays the sheets and dialogs between days the way a hurried player does: skip what can be
// skipped, take the first choice, spin once, acknowledge the rest. It stops when `done` holds and
// keeps the names of what came to the front, in order, for the test to check.
struct Pilot {
  Harness& h;
  QStringList seen;
  QString last;
  int shownAt = 0;
  bool spun = false;
  // A patient player instead: the guide page by page, every line of a scene by a tap on it.
  bool tapThrough = false;
  QElapsedTimer clock;

  explicit Pilot(Harness& harness) : h(harness) { clock.start(); }

  // The top modal's content, else the screen.
  QString front() const {
    QObject* box = h.call(h.kit(), "topModal").value<QObject*>();
    if (box) {
      if (QObject* content = box->property("content").value<QObject*>()) return content->objectName();
    }
    return h.kit()->property("screenName").toString();
  }

  void act(const QString& f) {
    static const QHash<QString, QString> next{
        {QStringLiteral("guide"), QStringLiteral("guide-skip")},
        {QStringLiteral("scene"), QStringLiteral("scene-skip")},
        {QStringLiteral("cover"), QStringLiteral("cover")},
        {QStringLiteral("prep-sheet"), QStringLiteral("prep-open")},
        {QStringLiteral("results"), QStringLiteral("res-continue")},
        {QStringLiteral("grade-up"), QStringLiteral("grade-ok")},
        {QStringLiteral("rival-result"), QStringLiteral("rival-ok")},
        {QStringLiteral("lg-result"), QStringLiteral("lg-ok")},
        {QStringLiteral("tv-news"), QStringLiteral("tv-ok")},
        {QStringLiteral("ending"), QStringLiteral("ending-ok")},
        {QStringLiteral("closed-day"), QStringLiteral("closed-ok")},
        {QStringLiteral("comeback"), QStringLiteral("back-claim")},
        {QStringLiteral("vending"), QStringLiteral("vend-claim")},
        {QStringLiteral("daily"), QStringLiteral("daily-claim")},
    };
    if (tapThrough && f == QLatin1String("guide")) {
      tap(QStringLiteral("guide-next"));
    } else if (tapThrough && f == QLatin1String("scene")) {
      tap(QStringLiteral("scene-text"));
    } else if (f == QLatin1String("choice")) {
      if (QQuickItem* opt = findPrefixed(h.window()->contentItem(), QStringLiteral("opt-"))) tap(opt);
    } else if (f == QLatin1String("roulette")) {
      // One spin, then Close once the wheel has stopped (both do nothing while it turns).
      if (!spun && tap(QStringLiteral("roul-spin"))) spun = true;
      else tap(QStringLiteral("roul-close"));
    } else if (next.contains(f)) {
      tap(next.value(f));
    }
  }

  // A button below the fold of a scrolling sheet is pressed as a keyboard player would reach it.
  bool tap(QQuickItem* item) {
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (QRectF(0, 0, h.window()->width(), h.window()->height()).contains(c)) h.press(item);
    else QMetaObject::invokeMethod(item, "press");
    return true;
  }
  bool tap(const QString& name) {
    QQuickItem* item = h.find(name);
    return item && tap(item);
  }

  bool until(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      if (done()) return true;
      const QString f = front();
      if (f != last) {
        last = f;
        if (seen.isEmpty() || seen.last() != f) seen.append(f);
        shownAt = static_cast<int>(clock.elapsed());
      }
      // A new sheet ignores presses for its first moments.
      if (clock.elapsed() - shownAt >= kPastGuard) act(f);
      settle(120);
    }
    qWarning("pilot stuck at %s after %s", qPrintable(front()), qPrintable(seen.join(QLatin1Char(','))));
    return false;
  }

  bool at(const char* screen) const {
    return h.kit()->property("screenName").toString() == QLatin1String(screen) && h.modalCount() == 0;
  }
};

// The game's sound as the screens left it.
QObject* audio(Harness& h) {
  QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject audio: Audio }");
  return holder ? holder->property("audio").value<QObject*>() : nullptr;
}

DayBridge* dayBridge(Harness& h) {
  QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject day: Day }");
  return holder ? qobject_cast<DayBridge*>(holder->property("day").value<QObject*>()) : nullptr;
}

// Ends the running day as a player who stays to the end: past 95 % of the day, so it counts.
void closeLate(DayBridge* day) {
  DaySession* s = day->session();
  s->t = std::max(s->t, 0.96 * s->len);
  day->closeForToday();
}

QByteArray record(int story, int day, const std::function<void(GameSave&)>& more = {}) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.story = story;
  s.day = day;
  s.seenTut = day > 1;
  s.money = 500000;
  if (more) more(s);
  return QByteArray::fromStdString(saveToText(s));
}

}  // namespace

void LoopTest::newGameThroughTheFirstEveningIntoDayTwo() {
  Harness h;
  QVERIFY(h.start());
  DayBridge* day = dayBridge(h);
  QVERIFY(day);

  QVERIFY(h.press(QStringLiteral("btn-new")));
  QTRY_VERIFY(h.find(QStringLiteral("name-entry")));
  settle(kPastGuard);
  QVERIFY(h.press(QStringLiteral("btn-start")));

  // The first five guide pages, the first chapter's cover and scene, the morning sheet, the day.
  QTRY_VERIFY(h.find(QStringLiteral("guide")));
  QVERIFY(h.find(QStringLiteral("guide-num")));
  QCOMPARE(h.find(QStringLiteral("guide-num"))->property("text").toString(), QStringLiteral("1 / 5"));
  // Page by page and line by line, by taps: the first scene must answer every one of them.
  Pilot p(h);
  p.tapThrough = true;
  QVERIFY(p.until([&] { return p.at("day"); }));
  p.tapThrough = false;
  const QStringList morning{QStringLiteral("guide"), QStringLiteral("cover"), QStringLiteral("scene"),
                            QStringLiteral("prep-sheet")};
  QVERIFY2(p.seen.mid(0, 4) == morning, qPrintable(p.seen.join(QLatin1Char(','))));
  QVERIFY(day->active());
  QCOMPARE(h.host().app.save->day, 1);
  // Business hours sound like them: the day's tune and the bathhouse's hum.
  QObject* sound = audio(h);
  QVERIFY(sound);
  QCOMPARE(sound->property("mood").toString(), QStringLiteral("day"));
  QVERIFY(sound->property("ambience").toBool());

  // Close for Today early: the report, the chain and the hub, with the record saved for day 2.
  p.seen.clear();
  day->closeForToday();
  // The report of the settled day is calm and the hum has stopped; the hub is the night's.
  QVERIFY(p.until([&] { return p.front() == QLatin1String("results"); }));
  QCOMPARE(sound->property("mood").toString(), QStringLiteral("calm"));
  QVERIFY(!sound->property("ambience").toBool());
  QVERIFY(p.until([&] { return p.at("hub"); }));
  QCOMPARE(sound->property("mood").toString(), QStringLiteral("night"));
  // Every finished day earns a spin, so the chain passes the roulette on its way to the hub.
  const qsizetype report = p.seen.indexOf(QStringLiteral("results"));
  QVERIFY2(report >= 0 && p.seen.indexOf(QStringLiteral("roulette")) > report, qPrintable(p.seen.join(QLatin1Char(','))));
  QCOMPARE(h.host().app.save->day, 2);
  QVERIFY(!h.host().app.inDay);
  const auto stored = loadGameSaveText(h.stored(kSaveKey).value().toStdString(), "ko", 1.7e12);
  QVERIFY(stored.has_value());
  QCOMPARE(stored->day, 2);

  // The next morning: story day 0 again (it was given up), no cover the second time.
  p.seen.clear();
  QVERIFY(h.press(QStringLiteral("next-day")));
  QVERIFY(p.until([&] { return p.at("day"); }));
  QVERIFY2(!p.seen.contains(QStringLiteral("cover")), qPrintable(p.seen.join(QLatin1Char(','))));
  QVERIFY(p.seen.contains(QStringLiteral("prep-sheet")));
  QCOMPARE(h.host().app.save->day, 2);
  QVERIFY(day->active());
}

void LoopTest::continueResumesAtTheHub() {
  Harness h;
  h.putStored(kSaveKey, record(5, 6));
  QVERIFY(h.start());
  QVERIFY(h.press(QStringLiteral("btn-continue")));
  Pilot p(h);
  QVERIFY(p.until([&] { return p.at("hub"); }));
  QVERIFY(h.find(QStringLiteral("next-day")));
  // The record was last seen long ago: the welcome-back gift comes first, the attendance gift after.
  const qsizetype back = p.seen.indexOf(QStringLiteral("comeback"));
  QVERIFY2(back >= 0 && back < p.seen.indexOf(QStringLiteral("daily")), qPrintable(p.seen.join(QLatin1Char(','))));
  QCOMPARE(h.host().app.save->day, 6);
}

void LoopTest::directionChoiceOpensItsRoom() {
  Harness h;
  h.putStored(kSaveKey, record(16, 20));
  QVERIFY(h.start());
  QVERIFY(h.press(QStringLiteral("btn-continue")));
  Pilot p(h);
  QVERIFY(p.until([&] { return p.at("hub"); }));
  settle(kPastGuard);
  p.seen.clear();
  QVERIFY(h.press(QStringLiteral("next-day")));
  QVERIFY(p.until([&] { return p.at("day"); }));
  QVERIFY2(p.seen.indexOf(QStringLiteral("choice")) >= 0 &&
               p.seen.indexOf(QStringLiteral("choice")) < p.seen.indexOf(QStringLiteral("prep-sheet")),
           qPrintable(p.seen.join(QLatin1Char(','))));
  const GameSave& s = *h.host().app.save;
  QVERIFY(s.dir.has_value());
  // The chosen direction's room is open for the day that follows the choice.
  const char* room = *s.dir == "family" ? "kids" : *s.dir == "local" ? "outdoor" : "sleep";
  QVERIFY2(s.roomLv.count(room) && s.roomLv.at(room) > 0, room);
  const auto stored = loadGameSaveText(h.stored(kSaveKey).value().toStdString(), "ko", 1.7e12);
  QCOMPARE(stored->dir, s.dir);
}

void LoopTest::endingPlaysAfterTheLastStoryDay() {
  Harness h;
  h.putStored(kSaveKey, record(27, 30, [](GameSave& s) {
    s.dir = "night";
    s.ending = "coop";
  }));
  QVERIFY(h.start());
  DayBridge* day = dayBridge(h);
  QVERIFY(h.press(QStringLiteral("btn-continue")));
  Pilot p(h);
  QVERIFY(p.until([&] { return p.at("hub"); }));
  settle(kPastGuard);
  QVERIFY(h.press(QStringLiteral("next-day")));
  QVERIFY(p.until([&] { return p.at("day"); }));

  // The day's goal is met (a goal of no guests at all) and the day is played to its end.
  p.seen.clear();
  day->session()->goal = DayGoal{.t = "guests", .n = 0};
  closeLate(day);
  QVERIFY(p.until([&] { return p.at("hub"); }));
  const int report = static_cast<int>(p.seen.indexOf(QStringLiteral("results")));
  const int ending = static_cast<int>(p.seen.indexOf(QStringLiteral("ending")));
  QVERIFY2(report >= 0 && ending > report, qPrintable(p.seen.join(QLatin1Char(','))));
  QCOMPARE(h.host().app.save->story, 28);
}
