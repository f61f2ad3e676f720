/*
 * Serves the QML morning sheet of a business day. Each read method fetches the record through
 * `save()`, previews today's plan with the engine, and flattens the result into maps and lists the
 * sheet can bind to. Each tap method calls the matching engine operation on the same record, then
 * calls `changed()` so bound views refresh. Restock, flyer and member-day taps also save through
 * the game bridge, but only when the engine accepts them. `stage` swaps in a crafted record
 * instead of acting on the loaded one.
 */
#include "app/prep/prep_bridge.hpp"

#include <cmath>

#include <QDate>
#include <QQmlEngine>

#include "app/bridge/game_bridge.hpp"
#include "app/evening/report_view.hpp"
#include "app/host/host.hpp"
// The day's room state has a field named `slots`, which Qt defines as a keyword macro; this source
// declares no Qt slots.
#undef slots
#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/calendar.hpp"
#include "engine/day/groups.hpp"
#include "engine/day/plan.hpp"
#include "engine/evening/goal_text.hpp"
#include "engine/evening/prep.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::app {

namespace {

// Builds the QString from the view's pointer and length, so the view needs no terminating null.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }

// The local calendar date from Qt, in the engine's date type; it is the date that sheet, restock
// and member day all preview.
LocalDate today() {
  const QDate d = QDate::currentDate();
  return {.year = d.year(), .month = d.month(), .day = d.day()};
}

// The clock time of a fraction of the day: h = 10 + at x (closing hour - 10), written hh:m0.
QString clockAt(double at, bool night) {
  // With the opening hour at 10 and, say, a closing hour of 22, `at` = 0.55 gives h = 16.6, so hh
  // = 16 and tens = floor(0.6 × 6) = 3, shown as "16:30". Minutes are rounded down to tens.
  const double h = kOpenHour + at * (closeHourFor(night) - kOpenHour);
  // Wraps hours past midnight, so h = 25.5 is shown as "01:30".
  const int hh = static_cast<int>(std::floor(h)) % 24;
  const int tens = static_cast<int>(std::floor((h - std::floor(h)) * 6));
  return QStringLiteral("%1:%2").arg(hh, 2, 10, QLatin1Char('0')).arg(tens * 10, 2, 10, QLatin1Char('0'));
}

QString scopeName(TourScope s) {
  switch (s) {
    case TourScope::Local: return QStringLiteral("local");
    case TourScope::Domestic: return QStringLiteral("domestic");
    case TourScope::Foreign: return QStringLiteral("foreign");
  }
  // Reached only for a scope value not listed above; the sheet then gets an empty scope name.
  return {};
}

// Every operation result starts as this `{ok, reason}` pair; callers add their own fields to it.
QVariantMap refusal(const OpResult& r) {
  return {{QStringLiteral("ok"), r.ok}, {QStringLiteral("reason"), QString::fromStdString(r.reason)}};
}

}  // namespace

PrepBridge::PrepBridge(Host& host, QObject* parent) : QObject(parent), host_(host) {}

// Factory for the QML singleton: both engine arguments are ignored and the bridge is bound to the
// current host.
PrepBridge* PrepBridge::create(QQmlEngine*, QJSEngine*) { return new PrepBridge(*Host::current()); }

// Points into the host's optional record, or is null when no record is loaded; each public method
// checks this first.
GameSave* PrepBridge::save() const { return host_.app.save ? &*host_.app.save : nullptr; }

// Only announces a change to listeners; writing the record to disk is left to the callers that
// also call `saveGame()`.
void PrepBridge::changed() const { emit host_.game().saveChanged(); }

QVariantMap PrepBridge::sheet() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const GameSave& s = *sv;
  const LocalDate date = today();
  const DayPlan plan = previewPlan(s, date);
  const std::vector<std::string> tags = seasonTags(plan.weather, date);
  const int grade = gradeOf(s);
  QVariantMap out;

  out[QStringLiteral("money")] = static_cast<double>(s.money);
  out[QStringLiteral("weather")] = fromView(plan.weather);
  out[QStringLiteral("forecast")] = plan.guests;
  if (!plan.hell.empty()) {
    out[QStringLiteral("hell")] = QVariantMap{{QStringLiteral("kind"), fromView(plan.hell)},
                                              {QStringLiteral("reward"), static_cast<double>(300000 * grade)}};
  }
  out[QStringLiteral("goal")] = QString::fromStdString(goalText(host_.texts, plan.goal));

  if (const std::string_view trend = trendItem(s, tags); !trend.empty()) {
    // A trend item that is out of stock (n ≤ 0) is flagged, so the sheet can warn before opening.
    const int n = stockOf(s, trend);
    out[QStringLiteral("trend")] = QVariantMap{{QStringLiteral("id"), fromView(trend)},
                                               {QStringLiteral("n"), n},
                                               {QStringLiteral("out"), n <= 0}};
  }

  const auto low = lowStockItems(s, tags);
  if (!low.empty()) {
    QVariantList items;
    bool anyOut = false;
    for (const auto id : low) {
      const int n = stockOf(s, id);
      // `anyOut` and `count` cover every low item, even the ones past the ten the list carries.
      anyOut = anyOut || n <= 0;
      if (items.size() < 10) items.append(QVariantMap{{QStringLiteral("id"), fromView(id)}, {QStringLiteral("n"), n}});
    }
    const std::int64_t full = fullRestockCost(s, tags);
    out[QStringLiteral("stock")] = QVariantMap{{QStringLiteral("count"), static_cast<int>(low.size())},
                                               {QStringLiteral("items"), items},
                                               {QStringLiteral("out"), anyOut},
                                               {QStringLiteral("cost"), static_cast<double>(full)},
                                               {QStringLiteral("all"), s.money >= full}};
  }

  QVariantList groups;
  for (const PlannedEvent& g : groupPlan(s, plan.night)) {
    const Tour* t = findTour(g.id);
    // A planned group whose tour id has no entry in the tour table is left off the sheet.
    if (!t) continue;
    groups.append(QVariantMap{{QStringLiteral("id"), fromView(t->id)},
                              {QStringLiteral("icon"), fromView(t->icon)},
                              {QStringLiteral("scope"), scopeName(t->scope)},
                              {QStringLiteral("time"), clockAt(g.at, plan.night)},
                              {QStringLiteral("size"), QStringLiteral("%1~%2").arg(t->sizeLo).arg(t->sizeHi)}});
  }
  out[QStringLiteral("groups")] = groups;

  if (const auto celeb = celebrityOfDay(s)) out[QStringLiteral("celeb")] = fromView(celeb->id);
  if (const ThemeDay* theme = themeDay(s)) {
    out[QStringLiteral("theme")] = QVariantMap{{QStringLiteral("id"), fromView(theme->id)}, {QStringLiteral("icon"), fromView(theme->icon)}};
  }

  QVariantList promos;
  for (const Promotion& p : kPromotions) {
    if (!promoOffered(s, p.id)) continue;
    promos.append(QVariantMap{{QStringLiteral("id"), fromView(p.id)},
                              {QStringLiteral("icon"), fromView(p.icon)},
                              {QStringLiteral("on"), promoActive(s, p.id)},
                              {QStringLiteral("price"), static_cast<double>(promoPriceNow(s, p.id))}});
  }
  out[QStringLiteral("promos")] = promos;

  // Whether this is a hell day is passed in so the member-day button can take it into account.
  const MemberDayButton md = memberDayButton(s, !plan.hell.empty());
  if (md.shown) {
    out[QStringLiteral("memDay")] = QVariantMap{{QStringLiteral("on"), md.on},
                                                {QStringLiteral("enabled"), md.enabled},
                                                {QStringLiteral("line"), QString::fromStdString(md.line)},
                                                {QStringLiteral("n"), md.n}};
  }

  // The pest warning shows only while hygiene is active and the score is below 40.
  if (hygieneActive(s) && s.hyg < 40) {
    out[QStringLiteral("pest")] = QVariantMap{{QStringLiteral("n"), s.hyg}, {QStringLiteral("warn"), s.hygWarn}};
  }

  QVariantList tiers;
  for (const PriceTier& t : kPriceTiers) tiers.append(t.price);
  out[QStringLiteral("tiers")] = tiers;
  out[QStringLiteral("price")] = s.price;

  // Fuel and wages the morning will cost, for the weather of today's preview.
  const DayCosts costs = morningCosts(s, plan.weather);
  out[QStringLiteral("fuel")] = static_cast<double>(costs.fuel);
  out[QStringLiteral("wages")] = static_cast<double>(costs.wages);
  return out;
}

QVariantList PrepBridge::staffList() const {
  const GameSave* sv = save();
  QVariantList rows;
  if (!sv) return rows;
  // The engine's rows supply duty and level state; the staff table is looked up separately only
  // for the wage, which is 0 when the id is unknown.
  for (const StaffRow& r : pirel::staffList(*sv)) {
    const Staff* st = findStaff(r.id);
    QVariantList perks;
    for (const Perk& p : kPerks) {
      // Only perks that belong to this staff member and that the record owns are listed.
      if (p.staff == r.id && hasPerk(*sv, p.id)) {
        perks.append(QVariantMap{{QStringLiteral("id"), fromView(p.id)}, {QStringLiteral("icon"), fromView(p.icon)}});
      }
    }
    const auto worn = sv->wear.find(std::string(r.id));
    // A staff member with no worn outfit, or one whose outfit id is not in the table, is shown in
    // "basic".
    const Outfit* outfit = findOutfit(worn == sv->wear.end() ? std::string_view("basic") : std::string_view(worn->second));
    if (!outfit) outfit = findOutfit("basic");
    rows.append(QVariantMap{{QStringLiteral("id"), fromView(r.id)},
                            {QStringLiteral("joined"), r.joined},
                            {QStringLiteral("on"), r.onDuty},
                            {QStringLiteral("burnt"), r.burntOut},
                            {QStringLiteral("strike"), r.inStrike},
                            {QStringLiteral("fatigue"), r.fatigue},
                            {QStringLiteral("level"), r.level},
                            {QStringLiteral("max"), r.level >= kMaxStaffLevel},
                            {QStringLiteral("enabled"), r.toggleEnabled},
                            {QStringLiteral("caption"), QString::fromStdString(r.caption)},
                            {QStringLiteral("n"), r.n},
                            {QStringLiteral("perks"), perks},
                            {QStringLiteral("pending"), r.joined ? pendingPerkLevel(*sv, r.id) : 0},
                            {QStringLiteral("outfit"), fromView(outfit->id)},
                            {QStringLiteral("outfitIcon"), fromView(outfit->icon)},
                            {QStringLiteral("wage"), st ? st->wage : 0}});
  }
  return rows;
}

QVariantMap PrepBridge::restock() {
  GameSave* sv = save();
  // With no record, the refusal carries an empty reason.
  if (!sv) return refusal(OpResult::refused(""));
  const LocalDate date = today();
  const std::vector<std::string> tags = seasonTags(previewPlan(*sv, date).weather, date);
  const Restock r = restockAll(*sv, tags);
  QVariantMap out = refusal(r.result);
  // A refused restock returns only `{ok, reason}`; nothing is saved or announced.
  if (!r.result) return out;
  out[QStringLiteral("packs")] = r.packs;
  out[QStringLiteral("spent")] = static_cast<double>(r.spent);
  // Achievements a restock can complete are paid with it and announced by the sheet.
  out[QStringLiteral("achievements")] = achievementToasts(host_.texts, sweepAchievements(*sv));
  host_.game().saveGame();
  changed();
  return out;
}

QVariantMap PrepBridge::tapPromotion(const QString& id) {
  GameSave* sv = save();
  if (!sv) return refusal(OpResult::refused(""));
  const std::string promo = id.toStdString();
  // Read before the tap, because the tap changes whether the flyer is active; true means this tap
  // cancels today's flyer.
  const bool refund = promoActive(*sv, promo);
  const OpResult r = pirel::tapPromotion(*sv, promo);
  QVariantMap out = refusal(r);
  out[QStringLiteral("refund")] = refund;
  if (r) {
    host_.game().saveGame();
    changed();
  }
  return out;
}

QVariantMap PrepBridge::toggleMemberDay() {
  GameSave* sv = save();
  if (!sv) return refusal(OpResult::refused(""));
  // The engine is told whether today is a hell day, previewed from the same date the sheet uses.
  const bool hell = !previewPlan(*sv, today()).hell.empty();
  const OpResult r = pirel::toggleMemberDay(*sv, hell);
  QVariantMap out = refusal(r);
  // Read after the toggle, so `on` is the member day's current state even when the toggle is
  // refused.
  out[QStringLiteral("on")] = isMemberDay(*sv);
  if (r) {
    host_.game().saveGame();
    changed();
  }
  return out;
}

bool PrepBridge::setPrice(int tier) {
  GameSave* sv = save();
  // A refused tier leaves the record unchanged and announces nothing.
  if (!sv || !setPriceTier(*sv, tier)) return false;
  changed();
  return true;
}

bool PrepBridge::toggleDuty(const QString& staff) {
  GameSave* sv = save();
  if (!sv || !pirel::toggleDuty(*sv, staff.toStdString())) return false;
  changed();
  return true;
}

bool PrepBridge::stage(const QString& what) {
  // Every staged record starts from a fresh save with the default name; "new" keeps it as it is.
  GameSave s = newGameSave(lookupText(host_.texts, "ui.nameDefault"), host_.texts.code, wallClockMs());
  const LocalDate date = today();
  if (what == QLatin1String("mid") || what == QLatin1String("hell")) {
    const bool hell = what == QLatin1String("hell");
    // "hell" puts the story and trust further along than "mid".
    s.story = hell ? 16 : 13;
    s.seenTut = true;
    s.trust = hell ? 2800 : 1200;
    s.money = 900000;
    s.members = 14;
    s.staffXp = {{"taesik", 40}, {"bokhee", 22}, {"sora", 6}};
    s.perks = {"tk_keeper", "bh_fast"};
    s.outfits = {"basic", "hanbok"};
    s.wear["bokhee"] = "hanbok";
    s.fatigue = {{"taesik", 74}, {"bokhee", 35}, {"sora", 20}};
    openUnlockedRooms(s);
    // The first day that shows what this morning is about: a group and a rumour, or a hell day.
    for (int d = 30; d < 2000; ++d) {
      s.day = d;
      const DayPlan plan = previewPlan(s, date);
      const bool fits = hell ? !plan.hell.empty() : (celebrityOfDay(s) && !groupPlan(s, plan.night).empty());
      if (fits) break;
    }
    // Every stock is filled to the cap first, so only the three items set next show as low or out.
    for (auto& [item, n] : s.stock) n = stockCap(s);
    s.stock["egg"] = 0;
    s.stock["sikhye"] = 4;
    s.stock["towel"] = 9;
    if (hell) {
      // 32 is below the 40 the sheet uses, so the hell morning shows the pest warning.
      s.hyg = 32;
      // The burnout runs until two days after the staged day, and that staff member is taken off
      // duty.
      s.burnout["sora"] = s.day + 2;
      s.staffOn["sora"] = false;
    } else {
      // The mid morning has a flyer already booked for today.
      s.promo = PromoBooking{"school", s.day};
    }
  } else if (what != QLatin1String("new")) {
    return false;
  }
  // Only the record in memory is replaced; nothing is written to disk here.
  host_.app.save = std::move(s);
  changed();
  return true;
}

}  // namespace pirel::app
