#include "story_test.hpp"

#include <QQuickItem>
#include <QTest>

#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

// Stands in for the prep sheet, the hub and the season result behind ScreenFlow's doors, and starts
// scenes with a callback the test can count.
constexpr const char* kProbe = R"(import QtQuick
import Pirel
QtObject {
    property int prepCalls: 0
    property int hubCalls: 0
    property int seasonCalls: 0
    property int ended: 0
    property QtObject prep: QtObject { function showPrep(then) { probe.prepCalls += 1 } }
    property QtObject hub: QtObject { function showHub() { probe.hubCalls += 1 } }
    property QtObject evening: QtObject {
        function showSeasonResult(result, then) { probe.seasonCalls += 1; then() }
    }
    id: probe
    Component.onCompleted: {
        ScreenFlow.areas["../prep/PrepFlow.qml"] = prep
        ScreenFlow.areas["../hub/HubFlow.qml"] = hub
        ScreenFlow.areas["../evening/EveningFlow.qml"] = evening
    }
    function play(lines) { ScreenFlow.playScene(lines, function() { probe.ended += 1 }) }
}
)";

GameSave record(int story) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.story = story;
  s.day = story + 1;
  s.seenTut = true;
  return s;
}

struct Morning {
  Harness h;
  QObject* probe = nullptr;

  bool start(const GameSave& s) {
    h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(s)));
    if (!h.start()) return false;
    probe = h.make(kProbe);
    return probe != nullptr;
  }
  GameSave& save() { return *h.host().app.save; }
  void beginDay() { h.call(h.flow(), "beginDay"); }
  int prepCalls() const { return probe->property("prepCalls").toInt(); }
  // The record as the store now holds it.
  std::optional<GameSave> stored() const {
    const auto text = h.stored(kSaveKey);
    return text ? loadGameSaveText(text->toStdString(), "ko", 1.7e12) : std::nullopt;
  }
  QVariantMap line() const {
    QQuickItem* scene = h.find(QStringLiteral("scene"));
    return scene ? scene->property("line").toMap() : QVariantMap();
  }
  bool waitFor(const char* name) const {
    return QTest::qWaitFor([&] { return h.find(QString::fromLatin1(name)) != nullptr; }, 2000);
  }
  // Presses an element once its sheet has slid into the window.
  bool pressShown(const char* name) const {
    const auto inside = [&] {
      QQuickItem* item = h.find(QString::fromLatin1(name));
      return item && item->mapToScene(QPointF(0, item->height())).y() <= h.window()->height();
    };
    if (!QTest::qWaitFor(inside, 2000)) return false;
    return h.press(QString::fromLatin1(name));
  }
  // Skips the scene on screen and waits for its modal to go.
  bool skipScene() {
    if (!pressShown("scene-skip")) return false;
    return QTest::qWaitFor([&] { return h.find(QStringLiteral("scene")) == nullptr; }, 2000);
  }
};

QString textOf(const Harness& h, const char* name) {
  QQuickItem* item = h.find(QString::fromLatin1(name));
  return item ? item->property("text").toString() : QString();
}

}  // namespace

// A name from a hand-edited record is the player's text, never markup: every text that shows it
// draws it as typed, tags and all.
void StoryTest::ownerNameWithMarkupIsShownAsTyped() {
  Morning m;
  GameSave s = record(3);
  s.name = "<h1>BIG</h1>";
  QVERIFY(m.start(s));
  const QVariantList lines{QVariantMap{{"who", "yeonhwa"}, {"text", QStringLiteral("{name}!")}},
                           QVariantMap{{"who", "player"}, {"name", QStringLiteral("<h1>BIG</h1>")}, {"text", QStringLiteral("…")}}};
  m.h.call(m.probe, "play", {QVariant(lines)});
  QVERIFY(m.waitFor("scene"));
  m.h.press(QStringLiteral("scene"));
  QCOMPARE(textOf(m.h, "scene-text"), QStringLiteral("<h1>BIG</h1>!"));
  m.h.press(QStringLiteral("scene"));
  QVERIFY(QTest::qWaitFor([&] { return m.line().value("who").toString() == QLatin1String("player"); }, 1000));
  int shown = 0;
  for (QQuickItem* item : itemsNamed(m.h.window()->contentItem())) {
    if (!item->inherits("QQuickText") || !item->property("text").toString().contains(QLatin1String("<h1>"))) continue;
    ++shown;
    QVERIFY2(item->property("textFormat").toInt() == 0 /* Text.PlainText */, qPrintable(item->objectName()));
  }
  QVERIFY(shown >= 1);
}

void StoryTest::sceneTypesCompletesAdvancesAndSkips() {
  Morning m;
  QVERIFY(m.start(record(3)));
  const QString first = QStringLiteral("{name}, 오늘은 손님이 정말 많을 거야. 수건을 넉넉히 접어 두고 식혜도 미리 식혀 두렴.");
  const QVariantList lines{
      QVariantMap{{"who", "yeonhwa"}, {"text", first}},
      QVariantMap{{"who", "narr"}, {"text", QStringLiteral("골목에 김이 오른다.")}},
  };
  m.h.call(m.probe, "play", {QVariant(lines)});
  QVERIFY(m.waitFor("scene"));
  QCOMPARE(m.h.modalCount(), 1);
  QVERIFY(m.h.find(QStringLiteral("modal-backdrop"))->property("tags").toString().contains(QStringLiteral("dlg-modal")));

  // The owner's name fills the placeholder; the line is typed out, not shown at once.
  const QString full = QStringLiteral("Milo") + first.mid(6);
  QCOMPARE(m.line().value("text").toString(), full);
  QCOMPARE(m.line().value("face").toString(), QStringLiteral("ch_yeonhwa"));
  QVERIFY(textOf(m.h, "scene-text").size() < full.size());
  QVERIFY(QTest::qWaitFor([&] { return textOf(m.h, "scene-text").size() >= 8; }, 1000));
  QVERIFY(textOf(m.h, "scene-text").size() < full.size());
  QVERIFY(!m.h.find(QStringLiteral("scene-more")));

  // A press completes the line; the next press shows the narrator's, without portrait or name.
  m.h.press(QStringLiteral("scene"));
  QCOMPARE(textOf(m.h, "scene-text"), full);
  QVERIFY(m.h.find(QStringLiteral("scene-more")));
  m.h.press(QStringLiteral("scene"));
  QCOMPARE(m.line().value("who").toString(), QStringLiteral("narr"));
  QVERIFY(!m.h.find(QStringLiteral("scene-face")));
  QVERIFY(!m.h.find(QStringLiteral("scene-name")));

  // Past the last line the scene closes and its callback runs once.
  m.h.press(QStringLiteral("scene"));
  m.h.press(QStringLiteral("scene"));
  QCOMPARE(m.probe->property("ended").toInt(), 1);
  QVERIFY(QTest::qWaitFor([&] { return m.h.modalCount() == 0; }, 1000));

  // Skip ends a scene at once, whatever line it is on; no lines at all end at once too. Space
  // moves the scene on as a press does, once it has the keyboard.
  m.h.call(m.probe, "play", {QVariant(lines)});
  QVERIFY(m.waitFor("scene"));
  QVERIFY(QTest::qWaitFor([&] { return m.h.find(QStringLiteral("scene"))->hasActiveFocus(); }, 2000));
  QTest::keyClick(m.h.window(), Qt::Key_Space);
  QCOMPARE(textOf(m.h, "scene-text"), full);
  QVERIFY(m.skipScene());
  QCOMPARE(m.probe->property("ended").toInt(), 2);
  m.h.call(m.probe, "play", {QVariant(QVariantList())});
  QCOMPARE(m.probe->property("ended").toInt(), 3);
  QCOMPARE(m.h.modalCount(), 0);
}

void StoryTest::coverOncePerRunAndOneMorningAtATime() {
  Morning m;
  QVERIFY(m.start(record(0)));
  m.beginDay();
  QVERIFY(m.waitFor("cover"));
  // A second tap while the morning runs starts nothing.
  m.beginDay();
  QCOMPARE(m.h.modalCount(), 1);

  m.h.press(QStringLiteral("cover"));
  QVERIFY(m.waitFor("scene"));
  QCOMPARE(m.line().value("face").toString(), QStringLiteral("ch_yeonhwa"));
  QVERIFY(m.skipScene());
  QCOMPARE(m.prepCalls(), 1);

  // The day was not won: the same story day again in this run has its scene but no cover.
  m.beginDay();
  QVERIFY(m.waitFor("scene"));
  QVERIFY(!m.h.find(QStringLiteral("cover")));
  QVERIFY(m.skipScene());
  QCOMPARE(m.prepCalls(), 2);
}

void StoryTest::storyChoicesAreAskedOnceAndSaved() {
  struct Case {
    int story;
    const char* preset;  // the choice already made, or null
    const char* pick;    // the option pressed, or null when no choice may be asked
  };
  for (const Case c : {Case{16, nullptr, "family"}, Case{27, nullptr, "coop"}, Case{27, "renew", nullptr}}) {
    Morning m;
    GameSave s = record(c.story);
    if (c.preset) s.ending = c.preset;
    QVERIFY(m.start(s));
    m.beginDay();
    QVERIFY(m.waitFor("scene"));
    QVERIFY(m.skipScene());
    if (!c.pick) {
      QVERIFY(!m.h.find(QStringLiteral("choice")));
      QCOMPARE(m.prepCalls(), 1);
      QCOMPARE(m.save().ending, std::optional<std::string>(c.preset));
      continue;
    }
    QVERIFY(m.waitFor("choice"));
    QCOMPARE(m.prepCalls(), 0);
    QVERIFY(m.h.press(QStringLiteral("opt-") + QLatin1String(c.pick)));
    QCOMPARE(m.prepCalls(), 1);
    const auto stored = m.stored();
    QVERIFY(stored);
    if (c.story == 16) {
      QCOMPARE(m.save().dir, std::optional<std::string>(c.pick));
      QCOMPARE(stored->dir, std::optional<std::string>(c.pick));
      // The family direction's playroom opens at once and is in the saved record.
      QCOMPARE(stored->roomLv.count("kids"), std::size_t{1});
    } else {
      QCOMPARE(stored->ending, std::optional<std::string>(c.pick));
    }
  }
}

void StoryTest::failedStoryDayReplaysItsScene() {
  Morning m;
  GameSave s = record(4);
  s.fails = 2;
  QVERIFY(m.start(s));
  m.beginDay();
  QVERIFY(m.waitFor("scene"));
  QCOMPARE(m.line().value("who").toString(), QStringLiteral("jeongim"));
  QCOMPARE(m.line().value("face").toString(), QStringLiteral("ch_jeongim"));
  QVERIFY(m.skipScene());
  QCOMPARE(m.prepCalls(), 1);
}

void StoryTest::strikeAnswerIsApplied() {
  Morning m;
  GameSave s = record(8);
  s.day = 30;   // two weeks past the last strike
  s.money = 0;  // too little for the bonus
  s.trust = 10;
  for (const char* id : {"taesik", "bokhee"}) {
    s.staffOn[id] = true;
    s.fatigue[id] = 90;
  }
  QVERIFY(m.start(s));
  m.beginDay();
  QVERIFY(m.waitFor("scene"));
  QVERIFY(m.skipScene());
  QVERIFY(m.waitFor("choice"));
  QVERIFY(!m.h.find(QStringLiteral("opt-bonus")));
  QVERIFY(m.h.find(QStringLiteral("opt-rest")));
  QVERIFY(m.h.press(QStringLiteral("opt-hold")));
  QCOMPARE(m.save().trust, 0);
  QVERIFY(m.save().strike && m.save().strike->hold);
  const auto stored = m.stored();
  QVERIFY(stored && stored->strike);
  QCOMPARE(m.prepCalls(), 1);
}

void StoryTest::closedDayReplacesTheMorning() {
  // Before the league runs, and on the league's seventh day, which ends its season first.
  for (const int story : {3, 8}) {
    Morning m;
    GameSave s = record(story);
    s.closed = 2;
    s.money = 1000;
    s.league.day = 6;
    QVERIFY(m.start(s));
    const int day = s.day;
    m.beginDay();
    QVERIFY(m.waitFor("tv-news"));
    QCOMPARE(m.probe->property("seasonCalls").toInt(), story >= 7 ? 1 : 0);
    QVERIFY(!m.h.find(QStringLiteral("scene")));
    QCOMPARE(m.save().closed, 1);
    QCOMPARE(m.save().day, day + 1);
    if (story < 7) QCOMPARE(m.save().money, std::int64_t{0});
    QVERIFY(m.h.press(QStringLiteral("closed-ok")));
    QCOMPARE(m.probe->property("hubCalls").toInt(), 1);
    QCOMPARE(m.prepCalls(), 0);
    const auto stored = m.stored();
    QVERIFY(stored);
    QCOMPARE(stored->closed, 1);
  }
}

void StoryTest::ledgerShowsHeldCards() {
  Morning m;
  GameSave s = record(5);
  s.cards = {3, 17};
  QVERIFY(m.start(s));
  m.h.host().texts.ko["ledger.progress"] = "{a} / {b}";
  m.h.call(m.h.flow(), "openLedger");
  QVERIFY(m.waitFor("ledger"));
  QCOMPARE(textOf(m.h, "ledger-progress"), QStringLiteral("2 / 20"));
  for (int n = 1; n <= 20; ++n) {
    const QString tags = m.h.find(QStringLiteral("card-%1").arg(n))->property("tags").toString();
    QCOMPARE(tags.contains(QStringLiteral(" held")), n == 3 || n == 17);
    QCOMPARE(tags.contains(QStringLiteral("secret")), n >= 17);
  }
  // A card not held does nothing; a held one opens in full.
  QTest::qWait(400);
  m.h.press(QStringLiteral("card-4"));
  QCOMPARE(m.h.modalCount(), 1);
  m.h.press(QStringLiteral("card-17"));
  QVERIFY(m.waitFor("card-view"));
  QCOMPARE(m.h.find(QStringLiteral("card-view"))->property("image").toString(), QStringLiteral("ee_cat"));
  // Closing the card leaves the ledger; closing the ledger draws the hub again.
  m.h.call(m.h.kit(), "escapePressed");
  QCOMPARE(m.probe->property("hubCalls").toInt(), 0);
  m.h.call(m.h.kit(), "escapePressed");
  QCOMPARE(m.probe->property("hubCalls").toInt(), 1);
}
