#include "shop_test.hpp"

#include <algorithm>

#include <QQuickItem>
#include <QTest>

#include "app/shop/shop_bridge.hpp"
// The day's room state has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/day/plan.hpp"
#include "engine/meta/achievements.hpp"
#pragma pop_macro("slots")
#include "engine/content/lookup.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

// The purchase clock of the test: each case moves it on by hand, past the double-tap guard or not.
double gNow = 1.7e12;

GameSave evening(int story, std::int64_t money) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.story = story;
  s.day = story + 10;
  s.money = money;
  s.seenTut = true;
  openUnlockedRooms(s);
  // What the record itself has earned is won before the sheet opens, so a purchase pays only its own.
  sweepAchievements(s);
  s.money = money;
  return s;
}

QQuickItem* tagged(const Harness& h, const QString& name, const QString& tags = {}) {
  return findTagged(h.window()->contentItem(), tags.split(QLatin1Char(' '), Qt::SkipEmptyParts), name);
}

// A sheet just opened ignores presses for a moment; the test lets that moment pass without waiting.
void pastSheetGuard(const Harness& h) { h.kit()->setProperty("lastGuardedOpen", -1e15); }

// Scrolls the panel so the element is in view, then taps it; the purchase clock moves past the
// guard unless the case says otherwise.
bool tap(const Harness& h, QQuickItem* item, double advanceMs = 1000) {
  if (!item) return false;
  // A screen just drawn may not be laid out yet: scroll until the element stands still inside the
  // window.
  double last = -1;
  const auto inView = [&] {
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
      if (!p->inherits("QQuickFlickable")) continue;
      const QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
      const double top = item->mapToItem(content, QPointF(0, 0)).y();
      const double room = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
      p->setProperty("contentY", std::clamp(top - p->height() / 3, 0.0, room));
      break;
    }
    const double y = item->mapToScene(QPointF(0, item->height() / 2)).y();
    const bool still = y == last;
    last = y;
    return still && y > 0 && y < h.window()->height();
  };
  if (!QTest::qWaitFor(inView)) return false;
  gNow += advanceMs;
  h.press(item);
  return true;
}

// The buy button of the row tagged `rowTag` in the top sheet.
QQuickItem* buyButton(const Harness& h, const QString& rowTag) { return tagged(h, QStringLiteral("buy"), rowTag); }

std::optional<GameSave> storedRecord(const Harness& h) {
  const auto text = h.stored(kSaveKey);
  return text ? loadGameSaveText(text->toStdString(), "ko", 1.7e12) : std::nullopt;
}

QObject* probe(const Harness& h) { return h.window()->findChild<QObject*>(QStringLiteral("shop-probe")); }

// The top sheet has slid into place (its taps land where its buttons are drawn) and takes presses.
bool sheetInPlace(const Harness& h) {
  const bool placed = QTest::qWaitFor([&] {
    const QQuickItem* panel = h.find(QStringLiteral("modal-panel"));
    return panel && panel->property("entry").toDouble() == 1.0;
  });
  pastSheetGuard(h);
  return placed;
}

// Sets the record, shows the hub and opens a sheet from it by its tile, as a player does.
bool openFromHub(Harness& h, const GameSave& s, const QString& tile, const QString& sheet) {
  h.call(h.kit(), "removeAllModals");
  h.host().app.save = s;
  h.call(h.flow(), "showHub");
  QCoreApplication::processEvents();
  if (!tap(h, tagged(h, QStringLiteral("tile"), QStringLiteral("t-") + tile))) return false;
  if (!QTest::qWaitFor([&] { return h.find(sheet) != nullptr; })) return false;
  return sheetInPlace(h);
}

// Taps an element and waits for the sheet it opens.
bool tapOpen(const Harness& h, QQuickItem* item, const QString& sheet) {
  if (!tap(h, item)) return false;
  if (!QTest::qWaitFor([&] { return h.find(sheet) != nullptr; })) return false;
  return sheetInPlace(h);
}

}  // namespace

ShopTest::ShopTest() = default;
ShopTest::~ShopTest() = default;

void ShopTest::initTestCase() {
  h_ = std::make_unique<Harness>();
  QVERIFY(h_->start());
  h_->host().purchaseClock = [] { return gNow; };
  QVERIFY(h_->make("import QtQuick\nimport Pirel\nQtObject {\n"
                   "  objectName: \"shop-probe\"\n"
                   "  property QtObject shop: Shop\n"
                   "}"));
}

void ShopTest::init() {
  h_->call(h_->kit(), "removeAllModals");
  h_->call(h_->kit(), "clearToasts");
  QTRY_COMPARE(h_->modalCount(), 0);
}

void ShopTest::roomsUpgradesThemesAndDecorations() {
  Harness& h = *h_;
  QVERIFY(openFromHub(h, evening(5, 3'000'000), QStringLiteral("facilities"), QStringLiteral("facilities")));
  const GameSave& s = *h.host().app.save;

  // A priced room, unlocked and then raised a level; an upgrade.
  QVERIFY(tagged(h, "shop-row", "r-salt buyable"));
  QVERIFY(tap(h, buyButton(h, "r-salt")));
  QTRY_COMPARE(roomLevel(s, "salt"), 1);
  QCOMPARE(s.money, std::int64_t{3'000'000 - 225'000});
  QTRY_VERIFY(tagged(h, "shop-row", "r-salt open lv-1"));
  QVERIFY(tap(h, buyButton(h, "r-salt")));
  QTRY_COMPARE(roomLevel(s, "salt"), 2);
  QVERIFY(tap(h, buyButton(h, "u-boiler")));
  QTRY_COMPARE(upLevel(s, "boiler"), 1);
  QCOMPARE(s.money, std::int64_t{3'000'000 - 225'000 - 150'000 - 200'000});
  // Rooms that open only by their direction never offer a button.
  QVERIFY(tagged(h, "shop-row", "r-outdoor locked"));
  QVERIFY(!buyButton(h, "r-outdoor"));

  // A theme for the hot bath: bought, the style sheet closes, the room's row names it.
  QVERIFY(tapOpen(h, tagged(h, "style-btn", "r-hot"), QStringLiteral("room-style")));
  QVERIFY(tap(h, buyButton(h, "th-cypress")));
  QTRY_COMPARE(s.themes.at("hot"), std::string("cypress"));
  QTRY_VERIFY(!h.find(QStringLiteral("room-style")));
  QTRY_VERIFY(findTagged(tagged(h, "shop-row", "r-hot"), {}, QStringLiteral("row-title"))->property("text").toString().contains(QStringLiteral("theme.cypress")));

  // Decorations: the second slot of an empty room fills the first place; replacing and removing
  // give nothing back.
  QVERIFY(tapOpen(h, tagged(h, "style-btn", "r-hot"), QStringLiteral("room-style")));
  QVERIFY(tagged(h, "shop-row", "th-cypress current"));
  QVERIFY(tapOpen(h, tagged(h, "deco-slot", "k-1 empty"), QStringLiteral("deco-picker")));
  std::int64_t before = s.money;
  QVERIFY(tap(h, buyButton(h, "d-plant")));
  QTRY_COMPARE(s.decos.at("hot"), std::vector<std::string>{"plant"});
  QCOMPARE(s.money, before - 60'000);
  QTRY_VERIFY(tagged(h, "deco-slot", "k-0 d-plant"));
  QTRY_COMPARE(h.modalCount(), 2);  // the picker gone, the facilities and the style sheet left

  QVERIFY(tapOpen(h, tagged(h, "deco-slot", "k-0 d-plant"), QStringLiteral("deco-picker")));
  QVERIFY(tagged(h, "shop-row", "d-plant current"));
  before = s.money;
  QVERIFY(tap(h, buyButton(h, "d-lantern")));
  QTRY_COMPARE(s.decos.at("hot"), std::vector<std::string>{"lantern"});
  QCOMPARE(s.money, before - 80'000);

  QTRY_VERIFY(tagged(h, "deco-slot", "k-0 d-lantern"));
  QTRY_COMPARE(h.modalCount(), 2);
  QVERIFY(tapOpen(h, tagged(h, "deco-slot", "k-0 d-lantern"), QStringLiteral("deco-picker")));
  QVERIFY(tap(h, buyButton(h, "remove")));
  QTRY_VERIFY(!s.decos.contains("hot"));
  QCOMPARE(s.money, before - 80'000);
  QVERIFY(storedRecord(h) == s);
}

void ShopTest::refusedPurchaseChangesNothingAndADoubleTapBuysOnce() {
  Harness& h = *h_;
  const GameSave broke = evening(5, 100'000);
  QVERIFY(openFromHub(h, broke, QStringLiteral("facilities"), QStringLiteral("facilities")));
  QVERIFY(tagged(h, "shop-row", "r-salt short"));
  QVERIFY(tap(h, buyButton(h, "r-salt")));
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("ui.notEnoughMoney")));
  QCOMPARE(*h.host().app.save, broke);

  // Two taps at the same moment: the second, on the redrawn button, is swallowed without a word.
  h.call(h.kit(), "clearToasts");
  QVERIFY(openFromHub(h, evening(5, 1'000'000), QStringLiteral("facilities"), QStringLiteral("facilities")));
  const GameSave& s = *h.host().app.save;
  QVERIFY(tap(h, buyButton(h, "u-boiler")));
  QTRY_COMPARE(upLevel(s, "boiler"), 1);
  QVERIFY(tap(h, buyButton(h, "u-boiler"), 499));
  QCoreApplication::processEvents();
  QCOMPARE(upLevel(s, "boiler"), 1);
  QCOMPARE(s.money, std::int64_t{1'000'000 - 200'000});
  QVERIFY(!h.toastTexts().contains(QStringLiteral("ui.notEnoughMoney")));
  // Past the guard the same button buys the next level.
  QVERIFY(tap(h, buyButton(h, "u-boiler"), 1));
  QTRY_COMPARE(upLevel(s, "boiler"), 2);
}

void ShopTest::snackBarSignsAndDevelops() {
  Harness& h = *h_;
  GameSave start = evening(3, 2'000'000);
  for (auto& [item, n] : start.stock) n = stockCap(start);
  start.stock["egg"] = 0;
  QVERIFY(openFromHub(h, start, QStringLiteral("snack"), QStringLiteral("snack-bar")));
  const GameSave& s = *h.host().app.save;

  // Signing the mart adds a pack of each of its two goods and puts them on sale.
  QVERIFY(!tagged(h, "shop-row", "i-chips"));
  QVERIFY(tap(h, buyButton(h, "s-mart")));
  QTRY_VERIFY(contains(s.suppliers, std::string("mart")));
  QCOMPARE(s.stock.at("chips"), stockCap(s) + 10);  // at the cap already: signing ignores it
  QCOMPARE(s.stock.at("shrimp"), stockCap(s) + 10);
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("sup.done")));
  QTRY_VERIFY(tagged(h, "shop-row", "s-mart signed"));
  QVERIFY(buyButton(h, "i-chips"));

  // Developing banana milk: recorded, one pack in stock, and it moves to the goods on sale.
  QVERIFY(tap(h, buyButton(h, "i-banana")));
  QTRY_COMPARE(upLevel(s, "menu_banana"), 1);
  QCOMPARE(s.stock.at("banana"), stockCap(s) + 10);

  // A pack of eggs; a good at its cap offers none.
  QVERIFY(tap(h, buyButton(h, "i-egg")));
  QTRY_COMPARE(s.stock.at("egg"), 10);
  QVERIFY(tagged(h, "shop-row", "i-sikhye full"));
  QVERIFY(!buyButton(h, "i-sikhye")->isEnabled());
  QCOMPARE(s.money, std::int64_t{2'000'000 - 150'000 - 125'000 - 6'000});
}

void ShopTest::dinnerHireAndDismiss() {
  Harness& h = *h_;
  GameSave start = evening(3, 1'000'000);
  start.fatigue = {{"taesik", 80}, {"bokhee", 30}};
  QVERIFY(openFromHub(h, start, QStringLiteral("staff"), QStringLiteral("staff-sheet")));
  const GameSave& s = *h.host().app.save;

  // The dinner: grade 1 with two members joined costs 40,000 won, rests them and marks the day.
  QVERIFY(tap(h, buyButton(h, "dinner")));
  QTRY_COMPARE(s.partyDay, s.day);
  QCOMPARE(s.fatigue.at("taesik"), 20.0);
  QCOMPARE(s.fatigue.at("bokhee"), 0.0);
  QCOMPARE(s.money, std::int64_t{1'000'000 - 40'000});
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("party.ok")));
  QTRY_VERIFY(tagged(h, "shop-row", "dinner done"));
  QVERIFY(!buyButton(h, "dinner")->isEnabled());

  // Grade 1 has one place: a cleaner fills it, and every other hire is closed.
  QVERIFY(tap(h, buyButton(h, "role a-cleaner")));
  QTRY_COMPARE(s.alba.size(), std::size_t{1});
  QCOMPARE(s.money, std::int64_t{1'000'000 - 40'000 - 100'000});
  QTRY_VERIFY(h.find(QStringLiteral("alba-full")));
  QVERIFY(!buyButton(h, "role a-server")->isEnabled());

  // Dismissing asks first; no refund.
  QVERIFY(tap(h, buyButton(h, "hired n-0")));
  QTRY_VERIFY(h.find(QStringLiteral("confirm-yes")));
  QVERIFY(h.press(QStringLiteral("confirm-yes")));
  QTRY_VERIFY(s.alba.empty());
  QCOMPARE(s.money, std::int64_t{1'000'000 - 40'000 - 100'000});
  QCOMPARE(storedRecord(h)->alba.size(), std::size_t{0});
}

void ShopTest::perkChoiceIsFinalAndLowestFirst() {
  Harness& h = *h_;
  GameSave start = evening(3, 100'000);
  start.staffXp["taesik"] = 30;  // level 8, nothing picked yet
  QVERIFY(openFromHub(h, start, QStringLiteral("staff"), QStringLiteral("staff-sheet")));
  const GameSave& s = *h.host().app.save;
  QQuickItem* row = tagged(h, "staff", "s-taesik");
  QVERIFY(row);

  // Level 3 comes first; the choice is saved and announced.
  QVERIFY(tapOpen(h, findTagged(row, {QStringLiteral("perk-pick")}), QStringLiteral("perk-choice")));
  QVERIFY(tagged(h, "perk-choice", "lv-3"));
  QVERIFY(tap(h, tagged(h, "perk-opt", "k-tk_guard")));
  QTRY_VERIFY(hasPerk(s, "tk_guard"));
  QVERIFY(!hasPerk(s, "tk_keeper"));
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("perk.got")));
  QTRY_VERIFY(!h.find(QStringLiteral("perk-choice")));
  QCOMPARE(pendingPerkLevel(s, "taesik"), 5);
  QVERIFY(storedRecord(h) && hasPerk(*storedRecord(h), "tk_guard"));

  // Level 5 next, picked with the keyboard: the first option holds the focus, Enter takes it.
  row = tagged(h, "staff", "s-taesik");
  QVERIFY(tapOpen(h, findTagged(row, {QStringLiteral("perk-pick")}), QStringLiteral("perk-choice")));
  QVERIFY(tagged(h, "perk-choice", "lv-5"));
  QTRY_VERIFY(tagsOf(qobject_cast<QQuickItem*>(h.window()->activeFocusItem())).contains(QStringLiteral("k-tk_master")));
  QTest::keyClick(h.window(), Qt::Key_Return);
  QTRY_VERIFY(hasPerk(s, "tk_master"));
  QCOMPARE(pendingPerkLevel(s, "taesik"), 8);

  // A dialog left open while its level was picked elsewhere does nothing.
  QTRY_VERIFY(!h.find(QStringLiteral("perk-choice")));
  row = tagged(h, "staff", "s-taesik");
  QVERIFY(tapOpen(h, findTagged(row, {QStringLiteral("perk-pick")}), QStringLiteral("perk-choice")));
  h.host().app.save->perks.push_back("tk_iron");
  const auto perks = s.perks;
  QVERIFY(tap(h, tagged(h, "perk-opt", "k-tk_eco")));
  QCoreApplication::processEvents();
  QCOMPARE(s.perks, perks);
}

void ShopTest::outfitBoughtOnceWornByTwo() {
  Harness& h = *h_;
  QVERIFY(openFromHub(h, evening(6, 1'000'000), QStringLiteral("staff"), QStringLiteral("staff-sheet")));
  const GameSave& s = *h.host().app.save;

  QVERIFY(tapOpen(h, findTagged(tagged(h, "staff", "s-taesik"), {QStringLiteral("outfit-btn")}), QStringLiteral("outfits")));
  QVERIFY(tagged(h, "shop-row", "o-basic wearing"));
  QVERIFY(tagged(h, "shop-row", "o-idol locked"));
  QVERIFY(tap(h, buyButton(h, "o-hanbok")));
  QTRY_COMPARE(s.wear.at("taesik"), std::string("hanbok"));
  QVERIFY(contains(s.outfits, std::string("hanbok")));
  QCOMPARE(s.money, std::int64_t{1'000'000 - 300'000});
  QTRY_VERIFY(tagged(h, "shop-row", "o-hanbok wearing"));
  QTest::keyClick(h.window(), Qt::Key_Escape);
  QTRY_VERIFY(!h.find(QStringLiteral("outfits")));
  // The staff list shows the new outfit.
  QTRY_VERIFY(findTagged(tagged(h, "staff", "s-taesik"), {QStringLiteral("o-hanbok")}, QStringLiteral("outfit-btn")));

  // Sora has not joined at story 6; Bokhee wears the bought hanbok without paying again.
  QVERIFY(tapOpen(h, findTagged(tagged(h, "staff", "s-bokhee"), {QStringLiteral("outfit-btn")}), QStringLiteral("outfits")));
  QVERIFY(tagged(h, "shop-row", "o-hanbok owned"));
  QVERIFY(tap(h, buyButton(h, "o-hanbok")));
  QTRY_COMPARE(s.wear.at("bokhee"), std::string("hanbok"));
  QCOMPARE(s.wear.at("taesik"), std::string("hanbok"));
  QCOMPARE(s.money, std::int64_t{1'000'000 - 300'000});
  QCOMPARE(storedRecord(h)->wear.at("bokhee"), std::string("hanbok"));
}

void ShopTest::capsuleDrawRevealsAndRefundsADuplicate() {
  Harness& h = *h_;
  GameSave start = evening(3, 1'000'000);
  start.caps["egg"] = 1;
  auto* shop = qobject_cast<ShopBridge*>(probe(h)->property("shop").value<QObject*>());
  QVERIFY(shop);
  double u = 0;  // 0: the first common souvenir, the keychain
  shop->draw = [&u] { return u; };
  QVERIFY(openFromHub(h, start, QStringLiteral("capsule"), QStringLiteral("capsule")));
  const GameSave& s = *h.host().app.save;
  QObject* sheet = h.find(QStringLiteral("capsule"));

  // A duplicate: paid and refunded 30 % at the tap; a second tap while the ball shakes is ignored.
  QVERIFY(tap(h, tagged(h, "capsule-pull")));
  QTRY_COMPARE(s.caps.at("egg"), 2);
  QCOMPARE(s.money, std::int64_t{1'000'000 - 40'000 + 12'000});
  QVERIFY(tagged(h, "capsule", "drawing"));
  QVERIFY(tap(h, tagged(h, "capsule-pull")));
  QCoreApplication::processEvents();
  QCOMPARE(s.caps.at("egg"), 2);
  QCOMPARE(s.money, std::int64_t{1'000'000 - 40'000 + 12'000});

  // The reveal (its timer cut short): the prize in its rarity's colour, the refund told.
  h.call(sheet, "finish");
  QVERIFY(tagged(h, "capsule-ball", "r0"));
  QVERIFY(h.toastTexts().contains(QStringLiteral("cap.dup")));
  QVERIFY(tagged(h, "cap-cell", "c-egg owned"));

  // A legendary one, new: no refund.
  u = 0.99;
  QVERIFY(tap(h, tagged(h, "capsule-pull")));
  QTRY_COMPARE(s.caps.at("dragon"), 1);
  QCOMPARE(s.money, std::int64_t{1'000'000 - 40'000 + 12'000 - 40'000});
  h.call(sheet, "finish");
  QVERIFY(tagged(h, "capsule-ball", "r3"));
  QVERIFY(h.toastTexts().contains(QStringLiteral("cap.new")));
  QCOMPARE(storedRecord(h)->caps.at("dragon"), 1);

  // Short of the price: told, nothing drawn.
  h.host().app.save->money = 10'000;
  QVERIFY(tap(h, tagged(h, "capsule-pull")));
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("ui.notEnoughMoney")));
  QCOMPARE(s.money, std::int64_t{10'000});
  QVERIFY(!tagged(h, "capsule", "drawing"));
}

void ShopTest::purchaseSurvivesAReload() {
  Harness& h = *h_;
  QVERIFY(openFromHub(h, evening(5, 1'000'000), QStringLiteral("facilities"), QStringLiteral("facilities")));
  QVERIFY(tap(h, buyButton(h, "r-gym")));
  QTRY_COMPARE(roomLevel(*h.host().app.save, "gym"), 1);

  // Back to the title and on again: the record comes from the store.
  h.call(h.kit(), "removeAllModals");
  h.call(h.flow(), "boot");
  QTRY_VERIFY(h.find(QStringLiteral("title")));
  QCOMPARE(roomLevel(*h.host().app.save, "gym"), 1);
  QCOMPARE(h.host().app.save->money, std::int64_t{1'000'000 - 250'000});
  h.call(h.flow(), "showHub");
  QCoreApplication::processEvents();
  QVERIFY(tap(h, tagged(h, QStringLiteral("tile"), QStringLiteral("t-facilities"))));
  QTRY_VERIFY(tagged(h, "shop-row", "r-gym open lv-1"));
}

// The room's interior sheet on its first opening: the options follow the head at once, with no
// empty band between them (one showed on a first opening in play).
void ShopTest::roomStyleSheetOpensWithoutAGap() {
  Harness& h = *h_;
  QVERIFY(openFromHub(h, evening(5, 3'000'000), QStringLiteral("facilities"), QStringLiteral("facilities")));
  for (int opening = 0; opening < 2; ++opening) {
    QVERIFY(tapOpen(h, tagged(h, "style-btn", "r-hot"), QStringLiteral("room-style")));
    settle(300);
    QQuickItem* sheet = h.find(QStringLiteral("room-style"));
    QQuickItem* title = findTagged(sheet, {}, QStringLiteral("sheet-title"));
    QQuickItem* first = findTagged(sheet, {QStringLiteral("th-cypress")}, QStringLiteral("shop-row"));
    QVERIFY(title && first);
    const qreal titleBottom = title->mapToScene(QPointF(0, title->height())).y();
    const qreal rowTop = first->mapToScene(QPointF(0, 0)).y();
    QVERIFY2(rowTop - titleBottom < 90, qPrintable(QStringLiteral("opening %1: %2 px between the head and the options").arg(opening + 1).arg(rowTop - titleBottom)));
    QTest::keyClick(h.window(), Qt::Key_Escape);
    QTRY_VERIFY(!h.find(QStringLiteral("room-style")));
  }
}

