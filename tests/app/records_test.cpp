#include "records_test.hpp"

// The day session has a field named `slots`, which Qt defines as a keyword macro; this test declares
// no Qt slots past its header.
#undef slots

#include <algorithm>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "app/bridge/game_bridge.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/missions.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

// A record in the middle of the story with something in every sheet.
GameSave staged() {
  GameSave s = newGameSave("Milo", "ko", wallClockMs());
  s.story = 15;
  s.day = 18;
  s.seenTut = true;
  s.money = 1000000;
  s.trust = 1500;  // grade 3
  s.hyg = 34;
  s.hygWarn = true;
  s.league = {.tier = 1, .season = 2, .day = 3, .pts = 400, .rivals = {500, 470, 400, 380, 300, 260}, .best = 1};
  s.reviews = {{.type = "grandpa", .stars = 5, .day = 15}, {.type = "office", .stars = 2, .issue = "wait", .day = 16},
               {.type = "family", .stars = 4, .day = 17}};
  s.dex = {{"grandpa", {.n = 12, .best = 96}}, {"family", {.n = 4, .best = 80}}, {"gold_night", {.n = 1, .best = 90}}};
  s.passport = {{"jp", 3}, {"fr", 2}};
  s.tours = {{"soccer", {.n = 3, .ok = 2}}};
  s.regs = {{"haneul", {.aff = 7, .ep = 2}}};
  s.ach = {"first_day", "guests100"};
  s.ee = {"cat", "wish", "season_chuseok_2026"};
  s.stats.guests = 420;
  s.missions = {{.k = "serve", .n = 26, .reward = 17400, .done = true, .claimed = true, .who = "bokhee"},
                {.k = "guests", .n = 39, .reward = 17400, .done = true, .who = "yeonhwa"},
                {.k = "combo", .n = 15, .reward = 19400, .who = "milo"}};
  s.missionDay = s.day;
  ensureWeek(s, wallClockMs());
  s.weekly->g[0].got = s.weekly->g[0].need;
  return s;
}

struct Run {
  Harness h;

  bool start(const GameSave& record) {
    h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(record)));
    if (!h.start()) return false;
    h.call(h.flow(), "showHub");
    settle(60);
    return h.find(QStringLiteral("hub")) != nullptr;
  }
  GameSave& save() { return *h.host().app.save; }
  GameSave stored() const { return h.storedRecord(); }
  QQuickItem* hub() const { return h.find(QStringLiteral("hub")); }
  // Opens a hub tile as a player does; the sheet is past its input guard afterwards.
  QQuickItem* openTile(const char* id, const char* sheet) {
    // The tiles are at the end of the hub's scroll.
    h.call(hub(), "scrollToEnd");
    settle(30);
    QQuickItem* tile = findTagged(hub(), {QStringLiteral("t-") + QLatin1String(id)}, QStringLiteral("tile"));
    if (!tile) return nullptr;
    h.press(tile);
    settle(kPastGuard);
    return h.find(QLatin1String(sheet));
  }
  QList<QQuickItem*> rows(const char* sheet, const char* row) const {
    QQuickItem* s = h.find(QLatin1String(sheet));
    return s ? itemsNamed(s, QLatin1String(row)) : QList<QQuickItem*>();
  }
  int confetti() const { return itemsNamed(h.window()->contentItem(), QStringLiteral("confetti")).size(); }
  bool sheetClosed() { return QTest::qWaitFor([&] { return h.modalCount() == 0; }); }
  // Escape closes the top sheet, and with it the last one the hub is drawn again.
  bool closeSheet() {
    QTest::keyClick(h.window(), Qt::Key_Escape);
    return sheetClosed();
  }
  QQuickItem* hygieneChip() const { return findTagged(hub(), {QStringLiteral("chip"), QStringLiteral("hyg")}); }
};

QString textOf(QQuickItem* root, const char* name) {
  const auto items = itemsNamed(root, QLatin1String(name));
  return items.isEmpty() ? QString() : items.first()->property("text").toString();
}

// The sounds the screen asked for, in order.
struct Sounds {
  QSignalSpy spy;
  explicit Sounds(QObject* kit) : spy(kit, SIGNAL(soundPlayed(QString, int))) {}
  bool played(const char* name, int level = -1) const {
    return std::any_of(spy.begin(), spy.end(), [&](const QList<QVariant>& a) {
      return a.at(0).toString() == QLatin1String(name) && (level < 0 || a.at(1).toInt() == level);
    });
  }
};

}  // namespace

void RecordsTest::missionsClaimPaysOnceWithCoinAndConfetti() {
  Run r;
  QVERIFY(r.start(staged()));
  QQuickItem* sheet = r.openTile("missions", "missions");
  QVERIFY(sheet);
  const auto rows = r.rows("missions", "mis-row");
  QCOMPARE(rows.size(), 3);
  QCOMPARE(tagsOf(rows[0]), (QStringList{"mis-row", "done", "claimed"}));
  QCOMPARE(tagsOf(rows[1]), (QStringList{"mis-row", "done"}));
  QCOMPARE(tagsOf(rows[2]), QStringList{"mis-row"});
  const auto claims = itemsNamed(sheet, QStringLiteral("mis-claim"));
  QCOMPARE(claims.size(), 3);
  QVERIFY(!claims[0]->isEnabled());
  QVERIFY(claims[1]->isEnabled());
  QVERIFY(!claims[2]->isEnabled());

  Sounds sounds(r.h.kit());
  const auto money = r.save().money;
  r.h.press(claims[1]);
  QCOMPARE(r.save().money, money + 17400);
  QCOMPARE(r.stored().money, money + 17400);
  QVERIFY(r.save().missions[1].claimed);
  QVERIFY(sounds.played("coin", 5));
  QVERIFY(r.confetti() >= 20);
  // Redrawn at once: claimed, and a second press pays nothing.
  QQuickItem* again = itemsNamed(r.h.find(QStringLiteral("missions")), QStringLiteral("mis-claim"))[1];
  QVERIFY(!again->isEnabled());
  r.h.press(again);
  QCOMPARE(r.save().money, money + 17400);

  // The week's challenge below: its reached goal pays there too.
  QQuickItem* week = r.h.find(QStringLiteral("wk-claim"));
  QVERIFY(week && findTagged(r.h.find(QStringLiteral("missions")), {QStringLiteral("weekly")}));
  const auto before = r.save().money;
  r.h.press(week);
  QCOMPARE(r.save().money, before + weeklyGoalReward(gradeOf(r.save())));
  QVERIFY(r.save().weekly->g[0].claimed);
  QVERIFY(!r.h.find(QStringLiteral("wk-claim")));

  // Closing shows the hub again without the tile's badge.
  QVERIFY(r.closeSheet());
  QQuickItem* tile = findTagged(r.hub(), {QStringLiteral("t-missions")}, QStringLiteral("tile"));
  QVERIFY(tile && !tagsOf(tile).contains(QStringLiteral("badged")));
}

void RecordsTest::missionsWorkWithTheKeyboard() {
  Run r;
  QVERIFY(r.start(staged()));
  QQuickItem* tile = findTagged(r.hub(), {QStringLiteral("t-missions")}, QStringLiteral("tile"));
  QVERIFY(tile);
  tile->forceActiveFocus();
  QTest::keyClick(r.h.window(), Qt::Key_Return);
  QVERIFY(r.h.find(QStringLiteral("missions")));
  settle(kPastGuard);
  // The one claimable mission has the keyboard; Enter claims it.
  QTRY_VERIFY(r.h.window()->activeFocusItem() && r.h.window()->activeFocusItem()->objectName() == QLatin1String("mis-claim"));
  const auto money = r.save().money;
  QTest::keyClick(r.h.window(), Qt::Key_Return);
  QCOMPARE(r.save().money, money + 17400);
  // Tab stays inside the sheet; Escape closes it.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(r.h.window(), Qt::Key_Tab);
    QQuickItem* f = r.h.window()->activeFocusItem();
    QVERIFY(f);
    bool inside = false;
    for (QQuickItem* p = f; p; p = p->parentItem()) inside = inside || tagsOf(p).contains(QStringLiteral("modal-panel"));
    QVERIFY(inside);
  }
  QVERIFY(r.closeSheet());
  QVERIFY(r.hub());
}

void RecordsTest::achievementsListEveryRowWithEggsProgressAndRewards() {
  Run r;
  QVERIFY(r.start(staged()));
  QQuickItem* sheet = r.openTile("achievements", "achievements");
  QVERIFY(sheet);
  // Two easter eggs: the season gift is not one.
  QVERIFY(textOf(sheet, "sheet-sub").endsWith(QStringLiteral(" 2 ✦")));
  const auto rows = r.rows("achievements", "ach-row");
  QCOMPARE(rows.size(), static_cast<qsizetype>(kAchievements.size()));
  const auto row = [&](const char* id) { return findTagged(sheet, {QStringLiteral("ach-") + QLatin1String(id)}, QStringLiteral("ach-row")); };
  QVERIFY(tagsOf(row("guests100")).contains(QStringLiteral("got")));
  QCOMPARE(textOf(row("guests100"), "ach-side"), QStringLiteral("✓"));
  QVERIFY(itemsNamed(row("guests100"), QStringLiteral("ach-bar")).isEmpty());
  // A locked countable row: its bar and count; an event row only its reward.
  QCOMPARE(textOf(row("guests500"), "ach-count"), QStringLiteral("420/500"));
  QVERIFY(!tagsOf(row("guests500")).contains(QStringLiteral("got")));
  QVERIFY(itemsNamed(row("cupid"), QStringLiteral("ach-bar")).isEmpty());
  QCOMPARE(textOf(row("cupid"), "ach-side"), QStringLiteral("+") + QString::fromStdString(moneyText(r.h.host().texts, 50000)));
}

void RecordsTest::pestControlPaysOnceADayBelowItsThreshold() {
  GameSave record = staged();
  record.money = 100000;  // short of the 180,000 of grade 3
  Run r;
  QVERIFY(r.start(record));
  QQuickItem* chip = r.hygieneChip();
  QVERIFY(chip);
  r.h.press(chip);
  QQuickItem* sheet = r.h.find(QStringLiteral("hygiene"));
  QVERIFY(sheet);
  QVERIFY(tagsOf(sheet).contains(QStringLiteral("st-pest")));
  Sounds sounds(r.h.kit());
  r.h.press(QStringLiteral("hyg-fum"));
  QCOMPARE(r.save().hyg, 34);
  QVERIFY(r.h.toastTexts().contains(QStringLiteral("ui.notEnoughMoney")) || r.h.toastTexts().contains(QStringLiteral("돈이 부족해요")));
  QVERIFY(sounds.played("bad"));
  QVERIFY(r.closeSheet());

  // With the money: hygiene +25 lifts the TV warning, the dialog closes and the hub shows it.
  r.save().money = 500000;
  const auto trophiesBefore = r.save().ach.size();
  QVERIFY(r.hygieneChip()->activeFocusOnTab());
  r.hygieneChip()->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(r.h.window(), Qt::Key_Space);
  QVERIFY(r.h.find(QStringLiteral("hygiene")));
  r.h.press(QStringLiteral("hyg-fum"));
  // A purchase like the shop's: the achievements it completes are paid with it.
  std::int64_t paid = 0;
  for (auto i = trophiesBefore; i < r.save().ach.size(); ++i) paid += findAchievement(r.save().ach[i])->reward;
  QCOMPARE(r.save().money, 500000 - 60000 * gradeOf(r.save()) + paid);
  QCOMPARE(r.save().hyg, 59);
  QVERIFY(!r.save().hygWarn);
  QCOMPARE(r.stored().fumDay, r.save().day);
  QVERIFY(sounds.played("coin", 3));
  QVERIFY(r.sheetClosed());
  QVERIFY(!r.h.find(QStringLiteral("hyg-warn")));

  // Once a day: the button is off until the next day; at 90 or more it is off too.
  r.h.press(r.hygieneChip());
  QVERIFY(!r.h.find(QStringLiteral("hyg-fum"))->isEnabled());
  QVERIFY(r.closeSheet());
  r.save().day += 1;
  r.save().hyg = 90;
  r.h.press(r.hygieneChip());
  QVERIFY(!r.h.find(QStringLiteral("hyg-fum"))->isEnabled());
  r.save().hyg = 89;
  QVERIFY(r.closeSheet());
  r.h.press(r.hygieneChip());
  QVERIFY(r.h.find(QStringLiteral("hyg-fum"))->isEnabled());
}

void RecordsTest::leagueTableShowsTheSeasonInRankingOrder() {
  Run r;
  QVERIFY(r.start(staged()));
  // The card takes the keyboard: Enter opens the table.
  QQuickItem* card = r.h.find(QStringLiteral("lg-card"));
  QVERIFY(card && card->activeFocusOnTab());
  card->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(r.h.window(), Qt::Key_Return);
  QVERIFY(r.h.find(QStringLiteral("lg-info")));
  const auto rows = r.rows("lg-info", "lg-row");
  QCOMPARE(rows.size(), 7);
  // 500, 470, then the player's 400 above the rival on 400.
  QStringList marks;
  for (QQuickItem* row : rows) marks << tagsOf(row).mid(1).join(QLatin1Char(','));
  QCOMPARE(marks, (QStringList{"up", "up", "me", "", "", "down", "down"}));
  QVERIFY(!textOf(r.h.find(QStringLiteral("lg-info")), "lg-rule").isEmpty());
  QVERIFY(r.closeSheet());

  // The alley league relegates no one; the world league promotes no one.
  for (const int tier : {0, 4}) {
    r.save().league.tier = tier;
    QVERIFY(r.h.press(QStringLiteral("lg-card")));
    QStringList tags;
    for (QQuickItem* row : r.rows("lg-info", "lg-row")) tags << tagsOf(row);
    QCOMPARE(tags.contains(QStringLiteral("down")), tier != 0);
    QCOMPARE(tags.contains(QStringLiteral("up")), tier != 4);
    QVERIFY(r.closeSheet());
  }
}

void RecordsTest::reviewsNewestFirstWithTheRatingsEffect() {
  Run r;
  QVERIFY(r.start(staged()));
  QQuickItem* sheet = r.openTile("reviews", "reviews");
  QVERIFY(sheet);
  QCOMPARE(textOf(sheet, "rev-score"), QStringLiteral("3.7"));
  QVERIFY(textOf(sheet, "rev-effect").contains(QStringLiteral("+1%")) || textOf(sheet, "rev-effect").contains(QStringLiteral("rev.effect")));
  const auto cards = r.rows("reviews", "review");
  QCOMPARE(cards.size(), 3);
  QStringList order;
  for (QQuickItem* c : cards) order << tagsOf(c).value(1);
  QCOMPARE(order, (QStringList{"s4", "s2", "s5"}));
  // No replies here: they belong to the day's report.
  QVERIFY(!r.h.find(QStringLiteral("rev-reply")));
  QVERIFY(!r.h.find(QStringLiteral("rev-empty")));
}

void RecordsTest::regularsNotebookReplaysHeardEpisodes() {
  GameSave record = staged();
  record.story = 3;
  Run r;
  QVERIFY(r.start(record));
  QQuickItem* sheet = r.openTile("regulars", "regulars");
  QVERIFY(sheet);
  const auto entries = r.rows("regulars", "reg-entry");
  QCOMPARE(entries.size(), 5);
  QStringList locked;
  for (QQuickItem* e : entries) locked << (tagsOf(e).contains(QStringLiteral("locked")) ? "locked" : "open");
  QCOMPARE(locked, (QStringList{"open", "open", "open", "locked", "locked"}));
  const auto eps = itemsNamed(entries[0], QStringLiteral("reg-ep"));
  QCOMPARE(eps.size(), 3);
  QVERIFY(eps[0]->isEnabled() && eps[1]->isEnabled() && !eps[2]->isEnabled());

  // A replay plays the scene again and pays nothing.
  const auto money = r.save().money;
  r.h.press(eps[1]);
  QVERIFY(r.h.find(QStringLiteral("scene")));
  QCOMPARE(r.save().money, money);
}

void RecordsTest::encyclopediaAndPassportShowWhatWasMet() {
  Run r;
  QVERIFY(r.start(staged()));
  QQuickItem* dex = r.openTile("dex", "dex");
  QVERIFY(dex);
  const auto cells = r.rows("dex", "dex-cell");
  QCOMPARE(cells.size(), 13);
  const auto cell = [&](const char* type) { return findTagged(dex, {QStringLiteral("dex-") + QLatin1String(type)}, QStringLiteral("dex-cell")); };
  QVERIFY(tagsOf(cell("grandpa")).contains(QStringLiteral("seen")));
  // Met only golden: still unseen.
  QVERIFY(tagsOf(cell("night")).contains(QStringLiteral("unseen")));
  r.h.press(cell("night"));
  settle(50);
  QVERIFY(!r.h.find(QStringLiteral("dex-entry")));

  // The family's favourites wait for the fifth visit; the grandfather's next reward is the 50th.
  r.h.press(cell("family"));
  QVERIFY(r.h.find(QStringLiteral("dex-entry")));
  QVERIFY(!r.h.find(QStringLiteral("dex-next"))->property("text").toString().isEmpty());
  const auto values = itemsNamed(r.h.find(QStringLiteral("dex-entry")), QStringLiteral("dex-value"));
  QCOMPARE(values.size(), 4);
  QCOMPARE(values[0]->property("text").toString(), QStringLiteral("4"));
  QCOMPARE(values[2]->property("text").toString(), values[3]->property("text").toString());  // both hidden
  QTest::keyClick(r.h.window(), Qt::Key_Escape);
  QVERIFY(QTest::qWaitFor([&] { return r.h.modalCount() == 1; }));
  QVERIFY(r.closeSheet());

  // The passport at grade 3: stamps, flags seen and the nations above the grade locked.
  QQuickItem* pass = r.openTile("passport", "passport");
  QVERIFY(pass);
  QCOMPARE(r.rows("passport", "pass-cell").size(), 28);
  const auto nation = [&](const char* id) { return tagsOf(findTagged(pass, {QStringLiteral("nat-") + QLatin1String(id)}, QStringLiteral("pass-cell"))); };
  QVERIFY(nation("jp").contains(QStringLiteral("stamped")));
  QVERIFY(nation("fr").contains(QStringLiteral("stamped")));
  QVERIFY(nation("us").contains(QStringLiteral("hidden")));
  QVERIFY(!itemsNamed(pass, QStringLiteral("pass-cell")).isEmpty());
  int locked = 0;
  for (QQuickItem* c : itemsNamed(pass, QStringLiteral("pass-cell"))) locked += tagsOf(c).contains(QStringLiteral("locked")) ? 1 : 0;
  QVERIFY(locked > 0);
  const auto groups = r.rows("passport", "grp-row");
  QCOMPARE(groups.size(), 16);
  QVERIFY(!tagsOf(groups[0]).contains(QStringLiteral("locked")));
  QVERIFY(!textOf(groups[0], "grp-record").isEmpty());
  QVERIFY(tagsOf(groups[15]).contains(QStringLiteral("locked")));
}

void RecordsTest::anEggChimesAndToastsTheAchievementsItUnlocks() {
  Run r;
  QVERIFY(r.start(staged()));
  QVERIFY(!hasAchievement(r.save(), "eggs3"));
  Sounds sounds(r.h.kit());
  // The third egg completes "Hidden Warmth".
  QVERIFY(r.h.call(r.h.flow(), "grantEgg", {QStringLiteral("midnight")}).toBool());
  QVERIFY(hasAchievement(r.save(), "eggs3"));
  QVERIFY(sounds.played("chime"));
  // The trophy toasts wait their turn (the sweep also pays the chapters the staged story passed):
  // their timers are driven from here rather than waited for.
  const auto got = std::find(r.save().ach.begin(), r.save().ach.end(), "guests100") + 1;
  const int unlocked = static_cast<int>(r.save().ach.end() - got);
  QVERIFY(unlocked >= 1);
  const QString trophy = trophyText(r.h.host().texts, *got);
  QVERIFY(!r.h.toastTexts().contains(trophy));
  int fired = 0;
  for (QObject* child : r.h.flow()->children()) {
    if (!child->inherits("QQmlTimer") || !child->property("running").toBool()) continue;
    child->setProperty("running", false);
    QMetaObject::invokeMethod(child, "triggered");
    ++fired;
  }
  QCOMPARE(fired, unlocked);
  QVERIFY(r.h.toastTexts().contains(trophy));
  QVERIFY(sounds.played("goal"));
  // Found again: nothing.
  QVERIFY(!r.h.call(r.h.flow(), "grantEgg", {QStringLiteral("midnight")}).toBool());
}
