/*
 * Feeds the evening hub screen: it builds the hub's view from the host's current save and turns
 * the player's taps into claims, a wish, a roulette spin or a staged save. Every change goes
 * through an engine function on the save, and commit() then stores it and tells QML to reread,
 * only when that function reports a change. Three members hold state between calls: arrivals()
 * fills comeback_ and vending_ for claimComeback() and claimVending(), and openRoulette() sets
 * wheel_ for segmentLabel() and spinRoulette(), so those calls must come first. All dates and
 * random draws go through the clock and draw members.
 */
#include "app/hub/hub_bridge.hpp"

// The day plan's room state has a field named `slots`, which Qt defines as a keyword macro; this
// source declares no Qt slots.
#undef slots

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QRandomGenerator>

#include "app/bridge/game_bridge.hpp"
#include "app/host/host.hpp"
#include "engine/day/calendar.hpp"
#include "engine/day/plan.hpp"
#include "engine/evening/costs.hpp"
#include "engine/evening/goal_text.hpp"
#include "engine/evening/hub.hpp"
#include "engine/evening/prep.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/league.hpp"
#include "engine/meta/missions.hpp"
#include "engine/meta/rival.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "engine/story/day_label.hpp"

namespace pirel::app {

namespace {

// Builds from the pointer and the length, so a view need not end in a zero byte.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }
QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Pairs the wall clock in milliseconds with today's local calendar date.
Clock realClock() {
  const QDate d = QDate::currentDate();
  return {wallClockMs(), {.year = d.year(), .month = d.month(), .day = d.day()}};
}

// The story step from which weekly goals exist; enter() and view() both test it.
constexpr int kWeeklyStory = 3;

}  // namespace

// Defaults: the real clock, and draws taken from Qt's global generator as doubles in [0, 1).
HubBridge::HubBridge(Host& host, QObject* parent)
    : QObject(parent), clock(realClock), draw([] { return QRandomGenerator::global()->generateDouble(); }), host_(host) {}

// Dereferences Host::current(), so a Host must exist before QML first creates the bridge; main
// builds the Host before loading the engine.
HubBridge* HubBridge::create(QQmlEngine*, QJSEngine*) { return new HubBridge(*Host::current()); }

// Null while no game is loaded; every method below checks it before touching the save.
GameSave* HubBridge::save() const { return host_.app.save ? &*host_.app.save : nullptr; }

QString HubBridge::tx(const std::string& key) const { return fromStd(lookupText(host_.texts, key)); }

QString HubBridge::money(double amount) const { return fromStd(moneyText(host_.texts, amount)); }

// Stores the save first, then emits saveChanged so that views reading the save update from the
// stored state.
void HubBridge::commit() {
  host_.game().saveGame();
  emit host_.game().saveChanged();
}

void HubBridge::enter() {
  GameSave* sv = save();
  if (!sv) return;
  // A copy taken before the refresh lets the save be written only when refreshMissions or
  // ensureWeek actually changed something.
  const GameSave before = *sv;
  refreshMissions(*sv, false);
  if (sv->story >= kWeeklyStory) ensureWeek(*sv, clock().nowMs);
  if (!(*sv == before)) commit();
}

QVariantMap HubBridge::view() {
  const GameSave* sv = save();
  if (!sv) return {};
  const GameSave& s = *sv;
  const Clock now = clock();
  const TextState& texts = host_.texts;
  QVariantMap v;

  v[QStringLiteral("bg")] = fromView(hubBackground(s));
  // True when the list `ee` holds "cat".
  v[QStringLiteral("cat")] = std::find(s.ee.begin(), s.ee.end(), "cat") != s.ee.end();
  v[QStringLiteral("dayLabel")] = fromStd(dayLabel(texts, s));
  v[QStringLiteral("beforeFirstDay")] = s.day <= 1;

  // Chips.
  v[QStringLiteral("money")] = fromStd(numberText(static_cast<double>(s.money), texts.code));
  v[QStringLiteral("trust")] = fromStd(numberText(s.trust, texts.code));
  v[QStringLiteral("streak")] = s.daily.streak;
  // Buzz shows only while days remain; a positive pct gets the rising glyph and a "+", anything
  // else keeps its own sign, so pct -5 reads "📉 -5% · " followed by the days text.
  if (s.buzz.days > 0) {
    const bool up = s.buzz.pct > 0;
    v[QStringLiteral("buzz")] = QVariantMap{
        {QStringLiteral("up"), up},
        {QStringLiteral("text"), QString(up ? QStringLiteral("📈 +") : QStringLiteral("📉 ")) + QString::number(s.buzz.pct) +
                                     QStringLiteral("% · ") + fromStd(lookupText(texts, "celeb.days", {{"n", double(s.buzz.days)}}))}};
  }
  // The members chip appears from kMemberStory on and shows current members over memberCap.
  if (s.story >= kMemberStory) {
    const int cap = memberCap(s);
    v[QStringLiteral("members")] = QVariantMap{
        {QStringLiteral("text"), QStringLiteral("🎫 %1/%2").arg(s.members).arg(cap)},
        {QStringLiteral("now"), fromStd(lookupText(texts, "mem.now", {{"n", double(s.members)}, {"c", double(cap)}}))},
        {QStringLiteral("how"), fromStd(lookupText(texts, "mem.how", {{"f", moneyText(texts, 50000)}, {"r", moneyText(texts, 25000)}}))}};
  }
  if (hygieneActive(s)) {
    const HygieneChip chip = hygieneChip(s);
    v[QStringLiteral("hyg")] = QVariantMap{{QStringLiteral("cls"), fromView(chip.cls)},
                                           {QStringLiteral("text"), fromView(chip.glyph) + QLatin1Char(' ') + QString::number(s.hyg)},
                                           {QStringLiteral("warn"), s.hygWarn}};
  }

  // The grade button.
  const GradeBar bar = gradeBar(s);
  // The marks repeat one glyph per grade, so grade 3 gives "♨♨♨"; at max the caption is the max
  // text, otherwise how much is still needed.
  v[QStringLiteral("grade")] = QVariantMap{
      {QStringLiteral("g"), bar.grade},
      {QStringLiteral("marks"), QString(QStringLiteral("♨")).repeated(bar.grade)},
      {QStringLiteral("name"), tx("grade." + std::to_string(bar.grade))},
      {QStringLiteral("pct"), bar.pct},
      {QStringLiteral("max"), bar.max},
      {QStringLiteral("caption"), bar.max ? tx("ui.max") : fromStd(lookupText(texts, "grade.next", {{"n", double(bar.need)}}))}};
  v[QStringLiteral("spins")] = s.spins;

  // The cards.
  if (s.story >= kRivalFromStory) {
    // The total is floored at 1, so two zero totals show 0 % each instead of dividing by zero;
    // mine 2,100,000 and theirs 1,750,000 give 54.5 % and 45.5 %.
    const double total = static_cast<double>(std::max<std::int64_t>(1, s.rival.mine + s.rival.theirs));
    v[QStringLiteral("rival")] = QVariantMap{
        {QStringLiteral("days"), fromStd(lookupText(texts, "rival.days", {{"n", double(s.rival.days)}}))},
        {QStringLiteral("record"), fromStd(rivalRecordText(texts, s.rival.wins, s.rival.losses))},
        {QStringLiteral("mine"), 100.0 * static_cast<double>(s.rival.mine) / total},
        {QStringLiteral("theirs"), 100.0 * static_cast<double>(s.rival.theirs) / total},
        {QStringLiteral("us"), tx("rival.us") + QLatin1Char(' ') + money(static_cast<double>(s.rival.mine))},
        {QStringLiteral("them"), tx("rival.name") + QLatin1Char(' ') + money(static_cast<double>(s.rival.theirs))}};
  }
  if (s.story >= kLeagueFromStory) {
    // The clamp keeps the table index within 0..4 whatever tier the save holds.
    const auto tier = kLeagueTiers[static_cast<std::size_t>(std::clamp(s.league.tier, 0, 4))].id;
    v[QStringLiteral("league")] = QVariantMap{
        {QStringLiteral("tier"), fromView(tier)},
        {QStringLiteral("name"), tx("lg.tier." + std::string(tier))},
        {QStringLiteral("status"), fromStd(lookupText(texts, "lg.status", {{"d", double(s.league.day)}, {"n", double(kSeasonDays)},
                                                                           {"r", double(leagueRank(s.league))}}))},
        {QStringLiteral("crowns"), s.league.crowns > 0 ? QStringLiteral("👑×") + QString::number(s.league.crowns) : QString()}};
  }
  if (s.story >= kWeeklyStory && s.weekly) {
    const int g = gradeOf(s);
    QVariantList goals;
    bool allClaimed = true;
    for (const WeeklyGoal& goal : s.weekly->g) {
      // Need is floored at 1; the bar caps at 100 and the count caps got at need, so got 5 of need
      // 3 shows 100 and "3/3".
      const std::int64_t need = std::max(1, goal.need);
      allClaimed = allClaimed && goal.claimed;
      goals.append(QVariantMap{
          {QStringLiteral("text"), fromStd(lookupText(texts, "wk." + goal.k, {{"n", numberText(static_cast<double>(need), texts.code)}}))},
          {QStringLiteral("pct"), std::min<double>(100, std::round(100.0 * goal.got / static_cast<double>(need)))},
          {QStringLiteral("claimed"), goal.claimed},
          {QStringLiteral("reached"), goal.got >= need},
          {QStringLiteral("count"), fromStd(numberText(static_cast<double>(std::min<std::int64_t>(goal.got, need)), texts.code)) + QLatin1Char('/') +
                                        fromStd(numberText(static_cast<double>(need), texts.code))}});
    }
    // The days left count from koreaWeekday of the current time, not from the local date.
    QVariantMap weekly{{QStringLiteral("left"), fromStd(lookupText(texts, "wk.left", {{"n", double(7 - koreaWeekday(now.nowMs))}}))},
                       {QStringLiteral("goals"), goals}};
    // The empty check matters because allClaimed starts true; bonusOpen stays true until the bonus
    // is taken.
    if (allClaimed && !s.weekly->g.empty()) {
      weekly[QStringLiteral("bonus")] = s.weekly->bonus
          ? tx("wk.allDone")
          : fromStd(lookupText(texts, "wk.bonus", {{"m", moneyText(texts, static_cast<double>(weeklyBonusReward(g)))}}));
      weekly[QStringLiteral("bonusOpen")] = !s.weekly->bonus;
    }
    v[QStringLiteral("weekly")] = weekly;
  }
  if (const auto gift = seasonGift(s, now.today)) {
    v[QStringLiteral("season")] = QVariantMap{{QStringLiteral("id"), fromView(gift->id)},
                                              {QStringLiteral("icon"), fromView(gift->icon)},
                                              {QStringLiteral("text"), tx("season." + std::string(gift->id))},
                                              {QStringLiteral("claimed"), gift->claimed}};
  }

  // The coming day, as the morning will plan it.
  Mulberry32 g(dayPlanSeed(s.day));
  // The generator is seeded from the day number alone, so each call previews the same plan and
  // uses no shared random state.
  const DayPlan plan = makeDayPlan(s, g, now.today);
  QVariantMap next{{QStringLiteral("weather"), fromView(plan.weather)},
                   {QStringLiteral("weatherText"), tx("w." + std::string(plan.weather))},
                   {QStringLiteral("goal"), fromStd(goalText(texts, plan.goal))},
                   {QStringLiteral("chapter"), plan.story ? tx("ch." + std::to_string(plan.story->ch)) : tx("ch.free")},
                   {QStringLiteral("market"), marketDay(s)}};
  // A hell event is mentioned only when the plan names one.
  if (!plan.hell.empty()) {
    next[QStringLiteral("hell")] = fromStd(lookupText(texts, "hell.tomorrow", {{"e", lookupText(texts, "hell." + std::string(plan.hell))}}));
  }
  v[QStringLiteral("next")] = next;

  QVariantList tiles;
  // Each tile's label is a text key, looked up in the current language.
  for (const HubTile& t : hubTiles(s, now.today)) {
    tiles.append(QVariantMap{{QStringLiteral("id"), fromView(t.id)},
                             {QStringLiteral("image"), fromView(t.image)},
                             {QStringLiteral("label"), tx(std::string(t.label))},
                             {QStringLiteral("badge"), fromStd(t.badge)}});
  }
  v[QStringLiteral("tiles")] = tiles;
  return v;
}

// Writes only when makeWish accepts the wish for today's date.
bool HubBridge::wish() {
  GameSave* sv = save();
  if (!sv || !makeWish(*sv, clock().today)) return false;
  commit();
  return true;
}

double HubBridge::claimSeasonGift() {
  GameSave* sv = save();
  if (!sv) return 0;
  const auto paid = pirel::claimSeasonGift(*sv, clock().today);
  if (paid > 0) commit();
  return static_cast<double>(paid);
}

// The amount is read from the grade before the claim runs; no save, a negative index or a refused
// claim return 0 and write nothing.
double HubBridge::claimWeeklyGoal(int index) {
  GameSave* sv = save();
  if (!sv || index < 0) return 0;
  const auto paid = weeklyGoalReward(gradeOf(*sv));
  if (!pirel::claimWeeklyGoal(*sv, static_cast<std::size_t>(index))) return 0;
  commit();
  return static_cast<double>(paid);
}

double HubBridge::claimWeeklyBonus() {
  GameSave* sv = save();
  if (!sv) return 0;
  // Same order as a single goal: the amount first, then the claim, and 0 when the claim is
  // refused.
  const auto paid = weeklyBonusReward(gradeOf(*sv));
  if (!pirel::claimWeeklyBonus(*sv)) return 0;
  commit();
  return static_cast<double>(paid);
}

// Both remembered values are cleared before anything else, so with no save a later claimComeback
// or claimVending finds nothing; the host's comebackPending flag follows the fresh result.
QVariantMap HubBridge::arrivals() {
  const GameSave* sv = save();
  comeback_.reset();
  vending_ = 0;
  if (!sv) return {};
  const Clock now = clock();
  comeback_ = comebackGift(*sv, now.nowMs);
  host_.app.comebackPending = comeback_.has_value();
  vending_ = vendingEarnings(*sv, now.nowMs);
  QVariant back;
  if (comeback_) {
    back = QVariantMap{{QStringLiteral("title"), fromStd(lookupText(host_.texts, "back.title", {{"n", double(comeback_->days)}}))},
                       {QStringLiteral("money"), QStringLiteral("💰 +") + money(static_cast<double>(comeback_->money))},
                       {QStringLiteral("spins"), fromStd(lookupText(host_.texts, "back.spins", {{"n", double(comeback_->spins)}}))}};
  }
  // The vending amount is returned even when 0, and attendance reports only whether today's gift
  // can be claimed.
  return {{QStringLiteral("comeback"), back},
          {QStringLiteral("vending"), static_cast<double>(vending_)},
          {QStringLiteral("vendingText"), fromStd(lookupText(host_.texts, "vend.body", {{"n", moneyText(host_.texts, static_cast<double>(vending_))}}))},
          {QStringLiteral("attendance"), attendanceState(*sv, now.today).canClaim}};
}

// Pays the gift remembered by the last arrivals() call rather than working it out again, and
// clears it so a second tap returns false.
bool HubBridge::claimComeback() {
  GameSave* sv = save();
  if (!sv || !comeback_) return false;
  payComeback(*sv, *comeback_, clock().nowMs);
  comeback_.reset();
  host_.app.comebackPending = false;
  commit();
  return true;
}

// Pays only the earnings the last arrivals() found; zero or fewer pays nothing and writes nothing.
bool HubBridge::claimVending() {
  GameSave* sv = save();
  if (!sv || vending_ <= 0) return false;
  payVending(*sv, vending_, clock().nowMs);
  vending_ = 0;
  commit();
  return true;
}

QVariantMap HubBridge::attendance() {
  const GameSave* sv = save();
  if (!sv) return {};
  const AttendanceState a = attendanceState(*sv, clock().today);
  QVariantList cells;
  // One cell per entry of kAttendanceGifts, its text joining only the non-zero parts of the gift.
  for (std::size_t i = 0; i < kAttendanceGifts.size(); ++i) {
    const AttendanceGift& gift = kAttendanceGifts[i];
    QStringList parts;
    if (gift.money > 0) parts << money(static_cast<double>(gift.money));
    if (gift.trust > 0) parts << QStringLiteral("♥ ") + QString::number(gift.trust);
    for (const StockGift& st : gift.stock) {
      if (st.n > 0) parts << tx("item." + std::string(st.item)) + QLatin1Char(' ') + QString::number(st.n);
    }
    const int n = static_cast<int>(i);
    cells.append(QVariantMap{{QStringLiteral("label"), fromStd(lookupText(host_.texts, "daily.day", {{"n", double(n + 1)}}))},
                             {QStringLiteral("image"), fromView(gift.image)},
                             {QStringLiteral("text"), parts.join(QStringLiteral(" · "))},
                             {QStringLiteral("received"), n < a.index || (n == a.index && !a.canClaim)},
                             {QStringLiteral("today"), n == a.index}});
  }
  return {{QStringLiteral("canClaim"), a.canClaim}, {QStringLiteral("index"), a.index}, {QStringLiteral("cells"), cells}};
}

bool HubBridge::claimAttendance() {
  GameSave* sv = save();
  if (!sv || !pirel::claimAttendance(*sv, clock().today)) return false;
  commit();
  return true;
}

QStringList HubBridge::sweepAchievements() {
  GameSave* sv = save();
  QStringList toasts;
  if (!sv) return toasts;
  // Each newly earned achievement becomes one toast; the save is written only when there is at
  // least one.
  for (const std::string_view id : pirel::sweepAchievements(*sv)) toasts << trophyText(host_.texts, id);
  if (!toasts.isEmpty()) commit();
  return toasts;
}

// Expects an index within the segment table and a wheel already set by openRoulette; the value
// comes from wheel_, the kind from the fixed table.
QString HubBridge::segmentLabel(int index) const {
  const auto i = static_cast<std::size_t>(index);
  const double value = static_cast<double>(wheel_.value[i]);
  switch (kRouletteSegments[i].kind) {
    case PrizeKind::Money: return money(value);
    case PrizeKind::Jackpot: return QStringLiteral("🎰 ") + money(value);
    case PrizeKind::Trust: return QStringLiteral("♥ +") + QString::number(value);
    case PrizeKind::Egg: return tx("item.egg") + QStringLiteral(" +") + QString::number(value);
    case PrizeKind::Stock: return fromStd(lookupText(host_.texts, "roul.stock", {{"n", value}}));
  }
  return {};
}

QVariantList HubBridge::openRoulette() {
  const GameSave* sv = save();
  // With no save the wheel is made for grade 1.
  wheel_ = rouletteWheel(sv ? gradeOf(*sv) : 1);
  QVariantList segments;
  for (std::size_t i = 0; i < kRouletteSegments.size(); ++i) {
    segments.append(QVariantMap{{QStringLiteral("color"), fromView(kRouletteSegments[i].color)},
                                {QStringLiteral("label"), segmentLabel(static_cast<int>(i))},
                                {QStringLiteral("kind"), static_cast<int>(kRouletteSegments[i].kind)}});
  }
  return segments;
}

int HubBridge::spins() const { return host_.app.save ? host_.app.save->spins : 0; }

QVariantMap HubBridge::spinRoulette() {
  GameSave* sv = save();
  if (!sv) return {{QStringLiteral("ok"), false}};
  // The spin uses the wheel as last opened and the draw member; with no result nothing is
  // committed and ok is false.
  const RouletteSpin spin = pirel::spinRoulette(*sv, wheel_, draw);
  if (!spin.result) return {{QStringLiteral("ok"), false}};
  commit();
  return {{QStringLiteral("ok"), true},
          {QStringLiteral("segment"), spin.segment},
          {QStringLiteral("label"), segmentLabel(spin.segment)},
          {QStringLiteral("jackpot"), kRouletteSegments[static_cast<std::size_t>(spin.segment)].kind == PrizeKind::Jackpot}};
}

// Replaces the whole save with a fresh one, keeping the player's name (or "Milo") and the current
// language; "mid" and "grade5" then fill in fixed values. Any other word but "new" returns false
// with the save untouched. Only saveChanged is emitted; nothing is stored.
bool HubBridge::stage(const QString& what) {
  const Clock now = clock();
  GameSave s = newGameSave(host_.app.save ? host_.app.save->name : "Milo", host_.texts.code, now.nowMs);
  if (what == QLatin1String("mid")) {
    s.story = 15;
    s.day = 18;
    s.seenTut = true;
    s.money = 1234500;
    s.trust = 1500;
    s.spins = 3;
    s.daily = {.last = {}, .streak = 4};
    s.buzz = {.days = 3, .pct = 12};
    s.members = 14;
    s.hyg = 35;
    s.hygWarn = true;
    s.rival = {.days = 4, .mine = 2100000, .theirs = 1750000, .wins = 1, .losses = 1};
    s.league.tier = 1;
    s.league.season = 2;
    s.league.day = 3;
    s.league.pts = 420;
    s.league.rivals = {500, 470, 400, 380, 300, 260};
    s.cards = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17};
    s.ee = {"cat"};
    s.ach = {"first_day"};
    s.reviews.push_back({.type = "grandpa", .stars = 5, .day = 16});
    s.reviews.push_back({.type = "office", .stars = 4, .day = 17});
    s.regs["haneul"] = {.aff = 7, .ep = 2};
    s.passport["jp"] = 3;
    // After ensureWeek, and only when it made exactly three goals: the first reached but
    // unclaimed, the second claimed, the third a third of the way.
    ensureWeek(s, now.nowMs);
    if (s.weekly && s.weekly->g.size() == 3) {
      auto& g = s.weekly->g;
      g[0].got = g[0].need;
      g[1].got = g[1].need;
      g[1].claimed = true;
      g[2].got = g[2].need / 3;
    }
  } else if (what == QLatin1String("grade5")) {
    s.story = 30;
    s.day = 64;
    s.seenTut = true;
    s.trust = 7200;
    s.money = 98765000;
    s.ee = {"cat"};
    s.league.tier = 4;
    s.league.crowns = 2;
  } else if (what != QLatin1String("new")) {
    return false;
  }
  host_.app.save = std::move(s);
  emit host_.game().saveChanged();
  return true;
}

}  // namespace pirel::app
