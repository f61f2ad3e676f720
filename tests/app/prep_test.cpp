#include "prep_test.hpp"

#include <functional>

#include <QQuickItem>
#include <QTest>

// The day's room state has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/day/plan.hpp"
#pragma pop_macro("slots")
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

// The sheet's and the guide's slide-in.
constexpr int kSlideIn = 300;


// The last visible element named `name` that carries every tag of `tags` besides.
QQuickItem* tagged(const Harness& h, const QString& name, const QString& tags = {}) {
  return findTagged(h.window()->contentItem(), tags.split(QLatin1Char(' '), Qt::SkipEmptyParts), name);
}

// Scrolls the sheet so the element is in view, then taps it.
bool tap(const Harness& h, QQuickItem* item) {
  if (!item) return false;
  for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
    if (!p->inherits("QQuickFlickable")) continue;
    const QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
    const double top = item->mapToItem(content, QPointF(0, 0)).y();
    const double room = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
    p->setProperty("contentY", std::clamp(top - p->height() / 3, 0.0, room));
    break;
  }
  settle(30);
  h.press(item);
  return true;
}

QString textOf(const QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

GameSave morning(int story, std::int64_t money) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.story = story;
  s.day = story + 10;
  s.money = money;
  s.seenTut = true;
  openUnlockedRooms(s);
  for (auto& [item, n] : s.stock) n = stockCap(s);
  return s;
}

std::optional<GameSave> storedRecord(const Harness& h) {
  const auto text = h.stored(kSaveKey);
  return text ? loadGameSaveText(text->toStdString(), "ko", 1.7e12) : std::nullopt;
}

}  // namespace

PrepTest::PrepTest() = default;
PrepTest::~PrepTest() = default;

// One game for every case: booting is the slow part, and each case sets its own record.
void PrepTest::initTestCase() {
  h_ = std::make_unique<Harness>();
  QVERIFY(h_->start());
  QVERIFY(h_->make("import QtQuick\nimport Pirel\nQtObject {\n"
                   "  objectName: \"probe\"\n"
                   "  property int done: 0\n"
                   "  function prep() { ScreenFlow.openPrep(function() { done += 1 }) }\n"
                   "  function guide(n) { ScreenFlow.openGuide(n, function() { done += 1 }) }\n"
                   "}"));
}

void PrepTest::init() {
  h_->call(h_->kit(), "removeAllModals");
  h_->call(h_->kit(), "clearToasts");
  QTRY_COMPARE(h_->modalCount(), 0);
  h_->window()->findChild<QObject*>(QStringLiteral("probe"))->setProperty("done", 0);
}

namespace {

QObject* probe(const Harness& h) { return h.window()->findChild<QObject*>(QStringLiteral("probe")); }
int done(const Harness& h) { return probe(h)->property("done").toInt(); }

bool openPrep(Harness& h, const GameSave& s) {
  h.host().app.save = s;
  h.call(probe(h), "prep");
  if (!QTest::qWaitFor([&] { return h.find(QStringLiteral("prep-sheet")) != nullptr; })) return false;
  settle(kSlideIn);
  return true;
}

bool openGuide(Harness& h, int pages) {
  h.call(probe(h), "guide", {pages});
  if (!QTest::qWaitFor([&] { return h.find(QStringLiteral("guide")) != nullptr; })) return false;
  settle(kSlideIn);
  return true;
}

QString pageNumber(const Harness& h) { return textOf(h.find(QStringLiteral("guide-num"))); }

}  // namespace

void PrepTest::restockWithAndWithoutMoney() {
  Harness& h = *h_;
  // Broke: the card offers what money can buy, and a tap changes nothing but says why.
  GameSave broke = morning(2, 0);
  broke.stock["egg"] = 0;
  QVERIFY(openPrep(h, broke));
  QVERIFY(tagged(h, "stock-card", "out"));
  QVERIFY(tagged(h, "restock", "part"));
  QCOMPARE(textOf(h.find(QStringLiteral("restock-label"))), QStringLiteral("prep.restockPart"));
  QVERIFY(tap(h, tagged(h, "restock")));
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("ui.notEnoughMoney")));
  QVERIFY(*h.host().app.save == broke);

  // With money: every low good is filled to the cap, paid for, told and saved.
  h.call(h.kit(), "removeAllModals");
  GameSave rich = morning(2, 1'000'000);
  rich.stock["egg"] = 0;
  rich.stock["sikhye"] = 3;
  QVERIFY(openPrep(h, rich));
  QCOMPARE(textOf(h.find(QStringLiteral("restock-label"))), QStringLiteral("prep.restock"));
  QVERIFY(!tagged(h, "restock", "part"));
  QVERIFY(tap(h, tagged(h, "restock")));
  const GameSave& now = *h.host().app.save;
  QTRY_COMPARE(now.stock.at("egg"), stockCap(now));
  QCOMPARE(now.stock.at("sikhye"), stockCap(now));
  QVERIFY(now.money < 1'000'000);
  QVERIFY(h.toastTexts().contains(QStringLiteral("prep.restocked")));
  QTRY_VERIFY(!tagged(h, "stock-card"));
  const auto stored = storedRecord(h);
  QVERIFY(stored);
  QCOMPARE(stored->money, now.money);
}

void PrepTest::flyerSwapRefusedKeepsTheOldOneAndTappingItAgainRefunds() {
  Harness& h = *h_;
  // At grade 1 the school flyer costs 60,000 won and the foreign-language ad 90,000.
  QVERIFY(openPrep(h, morning(10, 70'000)));
  const GameSave& s = *h.host().app.save;
  QVERIFY(tap(h, tagged(h, "promo", "p-school")));
  QTRY_VERIFY(tagged(h, "promo", "p-school on"));
  QCOMPARE(s.money, std::int64_t{10'000});

  // 10,000 + the 60,000 refund is short of 90,000: the school flyer stays, money too.
  QVERIFY(tap(h, tagged(h, "promo", "p-global")));
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("ui.notEnoughMoney")));
  QCOMPARE(s.money, std::int64_t{10'000});
  QVERIFY(s.promo && s.promo->id == "school");
  QVERIFY(tagged(h, "promo", "p-school on"));

  // Tapping the active flyer cancels it and refunds it in full.
  QVERIFY(tap(h, tagged(h, "promo", "p-school")));
  QTRY_VERIFY(!tagged(h, "promo", "on"));
  QCOMPARE(s.money, std::int64_t{70'000});
  QVERIFY(!s.promo);
  QCOMPARE(storedRecord(h)->money, std::int64_t{70'000});
}

void PrepTest::memberDayStartsAndCancelsButNotOnAHellDay() {
  Harness& h = *h_;
  GameSave s = morning(12, 100'000);
  s.members = 10;
  s.memDay = s.day - 9;
  const int previous = s.memDay;
  QVERIFY(openPrep(h, s));
  QVERIFY(tap(h, tagged(h, "memday")));
  QTRY_VERIFY(tagged(h, "memday", "on"));
  QCOMPARE(h.host().app.save->memDay, s.day);
  QCOMPARE(storedRecord(h)->memDay, s.day);
  // Cancelled the same morning: back to the previous member day, which the wait counts from again.
  QVERIFY(tap(h, tagged(h, "memday")));
  QTRY_VERIFY(!tagged(h, "memday", "on"));
  QCOMPARE(h.host().app.save->memDay, previous);
  QVERIFY(tagged(h, "memday")->isEnabled());

  // A hell day has no member day.
  h.call(h.kit(), "removeAllModals");
  GameSave hell = morning(14, 100'000);
  hell.members = 20;
  for (hell.day = 30; hellDayKind(hell).empty(); ++hell.day) {
  }
  QVERIFY(openPrep(h, hell));
  QVERIFY(h.find(QStringLiteral("hell-card")));
  QVERIFY(!tagged(h, "memday"));
}

void PrepTest::priceTierChangesOnlyTheForecast() {
  Harness& h = *h_;
  GameSave s = morning(5, 100'000);
  s.trust = 1500;  // enough guests that the tiers' factors part the counts
  QVERIFY(openPrep(h, s));
  const int forecast = h.find(QStringLiteral("forecast"))->property("guests").toInt();
  const QString goal = textOf(h.find(QStringLiteral("goal-text")));
  const QString weather = tagsOf(tagged(h, "wx")).join(QLatin1Char(' '));
  QVERIFY(tagged(h, "tier", "t-1 on"));
  QVERIFY(tap(h, tagged(h, "tier", "t-0")));
  QTRY_VERIFY(tagged(h, "tier", "t-0 on"));
  QCOMPARE(h.host().app.save->price, 0);
  // The friendly price brings more guests.
  QVERIFY(h.find(QStringLiteral("forecast"))->property("guests").toInt() > forecast);
  QCOMPARE(textOf(h.find(QStringLiteral("goal-text"))), goal);
  QCOMPARE(tagsOf(tagged(h, "wx")).join(QLatin1Char(' ')), weather);
}

void PrepTest::togglesOfBurntOutAndStrikingStaffAreDisabled() {
  Harness& h = *h_;
  GameSave s = morning(10, 100'000);
  s.burnout["sora"] = s.day + 2;
  s.staffOn["sora"] = false;
  s.strike = Strike{.day = s.day, .hold = true, .who = {"bokhee"}};
  QVERIFY(openPrep(h, s));
  QVERIFY(!tagged(h, "tog", "t-sora")->isEnabled());
  QVERIFY(!tagged(h, "tog", "t-bokhee")->isEnabled());
  QVERIFY(tap(h, tagged(h, "tog", "t-sora")));
  QVERIFY(tap(h, tagged(h, "tog", "t-bokhee")));
  settle(50);
  QCOMPARE(h.host().app.save->staffOn, s.staffOn);

  // A member who is free to work can be sent home.
  QVERIFY(tagged(h, "tog", "t-taesik on")->isEnabled());
  QVERIFY(tap(h, tagged(h, "tog", "t-taesik")));
  QTRY_VERIFY(tagged(h, "tog", "t-taesik off"));
  QVERIFY(!staffOnDuty(*h.host().app.save, "taesik"));
}

void PrepTest::openForBusinessSavesClosesAndGoesOn() {
  Harness& h = *h_;
  QVERIFY(openPrep(h, morning(3, 100'000)));
  // The sheet cannot be left any other way.
  QVERIFY(!h.find(QStringLiteral("modal-close")));
  QTest::keyClick(h.window(), Qt::Key_Escape);
  h.press(h.find(QStringLiteral("modal-backdrop")));
  settle(50);
  QVERIFY(h.find(QStringLiteral("prep-sheet")));

  // The price is kept only by opening.
  QVERIFY(tap(h, tagged(h, "tier", "t-2")));
  QTRY_COMPARE(h.host().app.save->price, 2);
  QCOMPARE(storedRecord(h)->price, 1);
  QVERIFY(tap(h, tagged(h, "prep-open")));
  QTRY_COMPARE(done(h), 1);
  QCOMPARE(storedRecord(h)->price, 2);
  QTRY_COMPARE(h.modalCount(), 0);
}

void PrepTest::newGameGuideEndsWithStartOnPageFive() {
  Harness& h = *h_;
  QVERIFY(openGuide(h, 5));
  QCOMPARE(pageNumber(h), QStringLiteral("1 / 5"));
  QVERIFY(!h.find(QStringLiteral("guide-prev"))->isEnabled());
  for (int page = 2; page <= 5; ++page) {
    QVERIFY(tap(h, h.find(QStringLiteral("guide-next"))));
    QTRY_COMPARE(pageNumber(h), QStringLiteral("%1 / 5").arg(page));
  }
  QVERIFY(tagged(h, "guide-next", "done"));
  QCOMPARE(textOf(h.find(QStringLiteral("guide-next"))), QStringLiteral("guide.done"));
  QVERIFY(tagged(h, "guide-dot", "d-4 on"));
  QCOMPARE(done(h), 0);
  QVERIFY(tap(h, h.find(QStringLiteral("guide-next"))));
  QTRY_COMPARE(done(h), 1);
  QTRY_COMPARE(h.modalCount(), 0);
}

void PrepTest::guideClosesEveryWayAndGoesOn() {
  Harness& h = *h_;
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"skip", [&] { tap(h, h.find(QStringLiteral("guide-skip"))); }},
      {"close button", [&] { h.press(h.find(QStringLiteral("modal-close"))); }},
      {"escape", [&] { QTest::keyClick(h.window(), Qt::Key_Escape); }},
      {"outside", [&] { QTest::mousePress(h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); }},
  };
  int closed = 0;
  for (const auto& [way, act] : ways) {
    QVERIFY2(openGuide(h, 11), way);
    act();
    QTRY_VERIFY2(done(h) == closed + 1, way);
    ++closed;
    QTRY_COMPARE(h.modalCount(), 0);
  }
}

void PrepTest::arrowKeysAndSwipesTurnPages() {
  Harness& h = *h_;
  QVERIFY(openGuide(h, 11));
  QTest::keyClick(h.window(), Qt::Key_Right);
  QTRY_COMPARE(pageNumber(h), QStringLiteral("2 / 11"));
  QTest::keyClick(h.window(), Qt::Key_Left);
  QTest::keyClick(h.window(), Qt::Key_Left);  // nothing before the first page
  QTRY_COMPARE(pageNumber(h), QStringLiteral("1 / 11"));

  // Swipes on the card: (dx, dy) of the drag and the page it leaves.
  const struct {
    int dx, dy;
    const char* page;
  } swipes[] = {
      {-80, 10, "2 / 11"},  // leftward: next
      {-40, 0, "2 / 11"},   // too short
      {-70, 60, "2 / 11"},  // more down than across
      {90, -20, "1 / 11"},  // rightward: previous
  };
  for (const auto& sw : swipes) {
    QQuickItem* card = h.find(QStringLiteral("guide-card"));
    const QPoint from = card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint();
    const QPoint to = from + QPoint(sw.dx, sw.dy);
    QTest::mousePress(h.window(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(h.window(), (from + to) / 2);
    QTest::mouseMove(h.window(), to);
    QTest::mouseRelease(h.window(), Qt::LeftButton, Qt::NoModifier, to);
    settle(30);
    QCOMPARE(pageNumber(h), QString::fromLatin1(sw.page));
  }

  // Closed, the arrow keys are the game's again.
  QTest::keyClick(h.window(), Qt::Key_Escape);
  QTRY_COMPARE(done(h), 1);
  QTRY_COMPARE(h.modalCount(), 0);
  QTest::keyClick(h.window(), Qt::Key_Right);
  QCOMPARE(done(h), 1);
}

void PrepTest::secondGuideWhileOneShowsChangesNothing() {
  Harness& h = *h_;
  QVERIFY(openGuide(h, 11));
  QTest::keyClick(h.window(), Qt::Key_Right);
  QTRY_COMPARE(pageNumber(h), QStringLiteral("2 / 11"));
  h.call(probe(h), "guide", {5});
  QCOMPARE(done(h), 1);  // the second one completed at once
  settle(50);
  QCOMPARE(h.modalCount(), 1);
  QCOMPARE(pageNumber(h), QStringLiteral("2 / 11"));
  QVERIFY(h.press(QStringLiteral("guide-skip")));
  QTRY_COMPARE(done(h), 2);
}
