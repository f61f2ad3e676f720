/*
 * Serves the QML record screens: league, reviews, guest dex, passport and group album, hygiene,
 * regulars' notebook, achievements and daily missions. Each view method reads the loaded record
 * through `save()` and returns an empty map when there is none. It asks the engine for derived
 * values and turns them into display text through the host's text table, using `tx` for plain keys
 * and `lookupText` with named values. The only writes are pest control, which goes through
 * `purchaseDoor`, and mission claims, which save and announce through `commit()`. `stage()`
 * installs a crafted record for screenshots.
 */
#include "app/records/records_bridge.hpp"

#include <algorithm>
#include <cmath>

#include "app/bridge/game_bridge.hpp"
#include "app/evening/report_view.hpp"
#include "app/host/host.hpp"
#include "app/shop/purchase_door.hpp"
#include "engine/content/guests.hpp"
#include "engine/day/plan.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/collections.hpp"
#include "engine/meta/league.hpp"
#include "engine/meta/mission_text.hpp"
#include "engine/meta/missions.hpp"
#include "engine/meta/reviews.hpp"
#include "engine/meta/special_days.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "engine/story/day_label.hpp"
#include "engine/story/regulars.hpp"

namespace pirel::app {

namespace {

// Builds the QString from the view's pointer and length, so the view needs no terminating null.
QString fromView(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }
QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// The text-key suffix of a tour scope; an unlisted value falls back to "local".
std::string_view scopeId(TourScope scope) {
  switch (scope) {
    case TourScope::Local: return "local";
    case TourScope::Domestic: return "domestic";
    case TourScope::Foreign: return "foreign";
  }
  return "local";
}

}  // namespace

RecordsBridge::RecordsBridge(Host& host, QObject* parent) : QObject(parent), host_(host) {}

// Factory for the QML singleton: both engine arguments are ignored and the bridge is bound to the
// current host.
RecordsBridge* RecordsBridge::create(QQmlEngine*, QJSEngine*) { return new RecordsBridge(*Host::current()); }

// Points into the host's optional record, or is null when no record is loaded.
GameSave* RecordsBridge::save() const { return host_.app.save ? &*host_.app.save : nullptr; }

// A text key with no named values, converted for QML.
QString RecordsBridge::tx(const std::string& key) const { return fromStd(lookupText(host_.texts, key)); }

QString RecordsBridge::money(double amount) const { return fromStd(moneyText(host_.texts, amount)); }

// Saving comes first, so listeners that react to the signal see a record that is already stored.
void RecordsBridge::commit() {
  host_.game().saveGame();
  emit host_.game().saveChanged();
}

QVariantMap RecordsBridge::league() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const League& lg = sv->league;
  // The tier is clamped into the table's range before indexing, so a tier out of range in the
  // record shows the nearest tier.
  const int tier = std::clamp(lg.tier, 0, static_cast<int>(kLeagueTiers.size()) - 1);
  const std::string id(kLeagueTiers[static_cast<std::size_t>(tier)].id);
  const TextState& t = host_.texts;
  QVariantList rows;
  int rank = 0;
  // Rank follows the order of the standings, starting at 1.
  for (const Standing& st : leagueStandings(lg)) {
    ++rank;
    // A negative rival index marks the player's own row, which shows the record's name; rivals'
    // names come from text keys built from the tier id and the rival index.
    const bool me = st.rival < 0;
    rows.append(QVariantMap{
        {QStringLiteral("rank"), rank},
        {QStringLiteral("name"), me ? fromStd(sv->name) : tx("lg.r." + id + "." + std::to_string(st.rival))},
        {QStringLiteral("pts"), fromStd(lookupText(t, "lg.pts", {{"p", numberText(st.pts, t.code)}}))},
        {QStringLiteral("me"), me},
        {QStringLiteral("up"), rank <= 2 && tier < 4},
        {QStringLiteral("down"), rank >= 6 && tier > 0}});
  }
  return {{QStringLiteral("emblem"), fromStd("lg_" + id)},
          {QStringLiteral("head"), tx("lg.tier." + id) + QStringLiteral(" · ") + fromStd(lookupText(t, "lg.season", {{"n", double(lg.season)}}))},
          {QStringLiteral("status"), fromStd(lookupText(t, "lg.status", {{"d", double(lg.day)}, {"n", double(kSeasonDays)},
                                                                         {"r", double(leagueRank(lg))}}))},
          {QStringLiteral("rows"), rows},
          {QStringLiteral("rule"), fromStd(lookupText(t, "lg.rule", {{"p", moneyText(t, static_cast<double>(leaguePrizeBase(tier, gradeOf(*sv))))}}))},
          {QStringLiteral("how"), tx("lg.how")}};
}

QVariantMap RecordsBridge::reviews() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const double rating = reviewAverage(*sv);
  // The average rounded half up gives the filled stars: 3.5 → 4 filled and 1 empty.
  const int shown = static_cast<int>(roundHalfUp(rating));
  const int pct = ratingEffectPct(*sv);
  QVariantList cards;
  // Walks the stored reviews from last to first; the `i-- > 0` test stops after index 0 without
  // the unsigned index wrapping.
  for (std::size_t i = sv->reviews.size(); i-- > 0;) cards.append(reviewCard(host_.texts, sv->reviews[i], -1, false));
  return {{QStringLiteral("rating"), QString::number(rating, 'f', 1)},
          {QStringLiteral("stars"), QString(QStringLiteral("★")).repeated(shown) + QString(QStringLiteral("☆")).repeated(std::max(0, 5 - shown))},
          {QStringLiteral("effect"), fromStd(lookupText(host_.texts, "rev.effect", {{"p", (rating >= 3.5 ? "+" : "") + std::to_string(pct) + "%"}}))},
          {QStringLiteral("cards"), cards}};
}

QVariantMap RecordsBridge::dex() const {
  const GameSave* sv = save();
  if (!sv) return {};
  QVariantList cells;
  for (const GuestType& g : kGuestTypes) {
    const DexEntryView e = pirel::dexEntry(*sv, g.id);
    cells.append(QVariantMap{{QStringLiteral("type"), fromView(g.id)},
                             {QStringLiteral("face"), QStringLiteral("cu_") + fromView(g.id)},
                             {QStringLiteral("name"), e.registered ? tx("cust." + std::string(g.id)) : QStringLiteral("???")},
                             {QStringLiteral("count"), e.registered ? QStringLiteral("×") + QString::number(e.n) : QString()},
                             {QStringLiteral("golden"), e.registered && e.golden},
                             {QStringLiteral("registered"), e.registered}});
  }
  return {{QStringLiteral("sub"), fromStd(lookupText(host_.texts, "dex.sub", {{"a", double(dexTypesRegistered(*sv))},
                                                                               {"b", double(kGuestTypes.size())}}))},
          {QStringLiteral("cells"), cells}};
}

QVariantMap RecordsBridge::dexEntry(const QString& type) const {
  const GameSave* sv = save();
  const std::string id = type.toStdString();
  // An unknown type id or an unregistered type yields an empty map, for the screen to handle.
  if (!sv || !findGuestType(id)) return {};
  const DexEntryView e = pirel::dexEntry(*sv, id);
  if (!e.registered) return {};
  // Builds the favourites text by joining the names found under the given key family, or returns
  // the hidden text when favourites are not yet revealed.
  const auto names = [&](const std::vector<std::string_view>& ids, const char* family) {
    if (!e.favouritesShown) return tx("dex.hidden");
    QStringList out;
    for (auto v : ids) out << tx(std::string(family) + std::string(v));
    return out.join(QStringLiteral(" · "));
  };
  QVariantList rows{QVariantMap{{QStringLiteral("label"), tx("dex.count")}, {QStringLiteral("value"), QString::number(e.n)}},
                    QVariantMap{{QStringLiteral("label"), tx("dex.best")}, {QStringLiteral("value"), QString::number(e.best)}},
                    QVariantMap{{QStringLiteral("label"), tx("dex.rooms")}, {QStringLiteral("value"), names(e.rooms, "room.")}},
                    QVariantMap{{QStringLiteral("label"), tx("dex.items")}, {QStringLiteral("value"), names(e.items, "item.")}}};
  QString next;
  // The next-milestone line is left empty when there is no milestone ahead (0).
  if (e.nextMilestone > 0) {
    next = fromStd(lookupText(host_.texts, "dex.next", {{"n", double(e.nextMilestone)}, {"r", moneyText(host_.texts, static_cast<double>(e.nextReward))}}));
  }
  return {{QStringLiteral("face"), QStringLiteral("cu_") + type},
          {QStringLiteral("name"), tx("cust." + id)},
          {QStringLiteral("desc"), tx("cust." + id + ".desc")},
          {QStringLiteral("golden"), e.golden},
          {QStringLiteral("rows"), rows},
          {QStringLiteral("next"), next}};
}

QVariantMap RecordsBridge::passport() const {
  const GameSave* sv = save();
  if (!sv) return {};
  QVariantList nations;
  for (const Nation& n : kNations) {
    const StampState st = nationStamp(*sv, n);
    const auto it = sv->passport.find(std::string(n.id));
    QVariantMap cell{{QStringLiteral("id"), fromView(n.id)}};
    // Stamped nations show flag, name and visit count. Hidden nations show the flag but no name.
    // Locked nations show a lock and the grade they need.
    switch (st) {
      case StampState::Stamped:
        cell[QStringLiteral("state")] = QStringLiteral("stamped");
        cell[QStringLiteral("flag")] = fromView(n.flag);
        cell[QStringLiteral("name")] = tx("nat." + std::string(n.id));
        // A stamped nation that is missing from the passport map shows ×0.
        cell[QStringLiteral("count")] = QStringLiteral("×") + QString::number(it != sv->passport.end() ? it->second : 0);
        break;
      case StampState::Hidden:
        cell[QStringLiteral("state")] = QStringLiteral("hidden");
        cell[QStringLiteral("flag")] = fromView(n.flag);
        cell[QStringLiteral("name")] = QStringLiteral("???");
        break;
      case StampState::Locked:
        cell[QStringLiteral("state")] = QStringLiteral("locked");
        cell[QStringLiteral("flag")] = QStringLiteral("🔒");
        cell[QStringLiteral("name")] = tx("grade." + std::to_string(n.minGrade));
        break;
    }
    nations.append(cell);
  }
  QVariantList groups;
  const TextState& t = host_.texts;
  for (const Tour& tour : kTours) {
    const AlbumRow row = albumRow(*sv, tour);
    QString record;
    // The record line shows the stored result, or a waiting text when the tour is available with
    // no result yet; for a locked tour it stays empty.
    if (row.hasRecord) {
      record = fromStd(lookupText(t, "grp.record", {{"n", double(row.record.n)}, {"ok", double(row.record.ok)}}));
    } else if (row.available) {
      record = tx("grp.waiting");
    }
    groups.append(QVariantMap{
        {QStringLiteral("id"), fromView(tour.id)},
        {QStringLiteral("icon"), fromView(tour.icon)},
        {QStringLiteral("name"), tx("grp." + std::string(tour.id))},
        {QStringLiteral("scope"), tx("grp.scope." + std::string(scopeId(tour.scope)))},
        {QStringLiteral("caption"), row.available ? fromStd(lookupText(t, "grp.size", {{"a", double(tour.sizeLo)}, {"b", double(tour.sizeHi)}}))
                                                  : fromStd(lookupText(t, "grp.lock", {{"g", lookupText(t, "grade." + std::to_string(tour.minGrade))}}))},
        {QStringLiteral("record"), record},
        {QStringLiteral("locked"), !row.available}});
  }
  return {{QStringLiteral("sub"), fromStd(lookupText(t, "pass.sub", {{"n", double(passportCount(*sv))}, {"m", double(kNations.size())}}))},
          {QStringLiteral("nations"), nations},
          {QStringLiteral("groups"), groups}};
}

QVariantMap RecordsBridge::hygiene() const {
  const GameSave* sv = save();
  if (!sv) return {};
  // Copied into a string because it is joined into text keys below.
  const std::string stage(hygieneStage(*sv));
  // Empty when pest control is allowed; otherwise a text key that gives the reason.
  const std::string_view blocked = pestControlBlocked(*sv);
  return {{QStringLiteral("head"), QStringLiteral("🧼 ") + tx("hyg.title") + QLatin1Char(' ') + QString::number(sv->hyg) + QStringLiteral("/100")},
          {QStringLiteral("pct"), std::clamp(sv->hyg, 0, 100)},
          {QStringLiteral("stage"), fromStd(stage)},
          {QStringLiteral("stageText"), tx("hyg.stage." + stage)},
          {QStringLiteral("button"), blocked == "hyg.fumDone" ? tx("hyg.fumDone")
                                               : QStringLiteral("🧴 ") + tx("hyg.fum") + QStringLiteral(" · ") + money(static_cast<double>(pestControlPrice(*sv)))},
          {QStringLiteral("allowed"), blocked.empty()}};
}

QVariantMap RecordsBridge::pestControl() {
  // A purchase like any other: saved, and what it completes paid, through the one door. The
  // once-a-day rule already stops a second tap.
  QVariantMap out = purchaseDoor(host_, [](GameSave& g, PurchaseGuard&, double) { return pirel::pestControl(g); });
  if (out.value(QStringLiteral("ok")).toBool()) {
    // Reads the hygiene score after the purchase, so the toast shows the new value.
    out[QStringLiteral("toast")] = fromStd(lookupText(host_.texts, "hyg.fumOk", {{"n", double(save()->hyg)}}));
  }
  return out;
}

QVariantMap RecordsBridge::regulars() const {
  const GameSave* sv = save();
  if (!sv) return {};
  QVariantList entries;
  for (const Regular& r : kRegulars) {
    const NotebookEntry e = notebookEntry(*sv, r);
    const std::string id(r.id);
    QVariantList episodes;
    // One flag per episode, true up to the number reached: with `ep` = 2 the first two are true
    // and the rest false.
    for (int k = 1; k <= kEpisodes; ++k) episodes.append(k <= e.ep);
    entries.append(QVariantMap{
        {QStringLiteral("id"), fromStd(id)},
        {QStringLiteral("face"), fromView(r.portrait)},
        {QStringLiteral("locked"), e.locked},
        {QStringLiteral("name"), e.locked ? QStringLiteral("???") : tx("reg." + id)},
        {QStringLiteral("desc"), e.locked ? QString() : tx("reg." + id + ".d")},
        {QStringLiteral("unlockAt"), fromStd(lookupText(host_.texts, "room.unlockAt", {{"n", double(r.fromStory + 1)}}))},
        {QStringLiteral("pct"), e.pct},
        {QStringLiteral("line"), e.done ? tx("reg.done") : fromStd(lookupText(host_.texts, "reg.next", {{"a", double(e.aff)}, {"b", double(e.next)}}))},
        {QStringLiteral("episodes"), episodes}});
  }
  return {{QStringLiteral("entries"), entries}};
}

QVariantMap RecordsBridge::achievements() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const std::string& code = host_.texts.code;
  QVariantList rows;
  for (const Achievement& a : kAchievements) {
    const std::string id(a.id);
    const bool got = hasAchievement(*sv, a.id);
    QVariantMap row{{QStringLiteral("id"), fromStd(id)},
                    {QStringLiteral("title"), tx("ach." + id)},
                    // A goal of money (ach.rich.d) names its amount as the program writes money.
                    {QStringLiteral("desc"), fromStd(lookupText(host_.texts, "ach." + id + ".d", {{"m", moneyText(host_.texts, static_cast<double>(a.target))}}))},
                    {QStringLiteral("got"), got},
                    {QStringLiteral("reward"), QStringLiteral("+") + money(static_cast<double>(a.reward))},
                    {QStringLiteral("progress"), !got && a.progress}};
    if (!got && a.progress) {
      const std::int64_t cur = achievementProgress(*sv, a);
      // A target of 0 gives 0% instead of dividing by zero.
      row[QStringLiteral("pct")] = a.target > 0 ? 100.0 * static_cast<double>(cur) / static_cast<double>(a.target) : 0.0;
      row[QStringLiteral("count")] = fromStd(numberText(static_cast<double>(cur), code)) + QLatin1Char('/') +
                                     fromStd(numberText(static_cast<double>(a.target), code));
    }
    rows.append(row);
  }
  return {{QStringLiteral("found"), tx("ee.found") + QLatin1Char(' ') + QString::number(easterEggCount(*sv)) + QStringLiteral(" ✦")},
          {QStringLiteral("rows"), rows}};
}

QVariantMap RecordsBridge::missions() const {
  const GameSave* sv = save();
  if (!sv) return {};
  QVariantList rows;
  for (const Mission& m : sv->missions) {
    // A mission with no giver is shown under "yeonhwa".
    const std::string who = m.who.value_or("yeonhwa");
    rows.append(QVariantMap{{QStringLiteral("face"), fromStd("ch_" + who)},
                            {QStringLiteral("who"), tx("name." + who) + (m.done ? QStringLiteral(" ✓") : QString())},
                            {QStringLiteral("done"), m.done},
                            {QStringLiteral("text"), fromStd(missionText(host_.texts, m))},
                            {QStringLiteral("reward"), fromStd(lookupText(host_.texts, "mis.reward", {{"r", moneyText(host_.texts, m.reward)}}))},
                            {QStringLiteral("claimed"), m.claimed},
                            {QStringLiteral("claimable"), m.done && !m.claimed}});
  }
  return {{QStringLiteral("dayLabel"), fromStd(dayLabel(host_.texts, *sv))}, {QStringLiteral("rows"), rows}};
}

double RecordsBridge::claimMission(int index) {
  GameSave* sv = save();
  // The index is checked against the list before any use, so a stale or negative index from QML
  // returns 0.
  if (!sv || index < 0 || static_cast<std::size_t>(index) >= sv->missions.size()) return 0;
  // The reward is read before the claim; a refused claim returns 0 and nothing is saved.
  const double reward = sv->missions[static_cast<std::size_t>(index)].reward;
  if (!pirel::claimMission(*sv, static_cast<std::size_t>(index))) return 0;
  commit();
  return reward;
}

void RecordsBridge::stage() {
  // Keeps the current player's name when a record is loaded; otherwise the staged record gets a
  // fixed name.
  GameSave s = newGameSave(host_.app.save ? host_.app.save->name : "Milo", host_.texts.code, wallClockMs());
  s.story = 15;
  s.day = 18;
  s.seenTut = true;
  s.money = 1234500;
  s.trust = 1500;
  // Hygiene 34 with the warning set gives the hygiene screen a low-score state.
  s.hyg = 34;
  s.hygWarn = true;
  s.fumDay = -1;
  s.league = {.tier = 1, .season = 2, .day = 3, .pts = 420, .rivals = {500, 470, 400, 380, 300, 260}, .best = 1};
  s.reviews = {{.type = "grandpa", .stars = 5, .room = "hot", .day = 15},
               {.type = "office", .stars = 2, .issue = "wait", .day = 16},
               {.type = "family", .stars = 4, .item = "sikhye", .day = 17},
               {.type = "student", .stars = 5, .gold = true, .day = 17}};
  s.dex = {{"grandpa", {.n = 12, .best = 96}}, {"family", {.n = 4, .best = 80}}, {"office", {.n = 55, .best = 88}},
           {"gold_grandpa", {.n = 1, .best = 100}}, {"gold_night", {.n = 1, .best = 90}}};
  s.passport = {{"jp", 3}, {"us", 1}, {"fr", 2}};
  s.tours = {{"soccer", {.n = 3, .ok = 2}}, {"hiking", {.n = 1, .ok = 1}}};
  s.regs = {{"haneul", {.aff = 7, .ep = 2}}, {"kimyg", {.aff = 2, .ep = 0}}, {"dongsu", {.aff = 11, .ep = 3}}};
  s.ach = {"first_day", "guests100", "stars3", "ch1"};
  s.ee = {"cat", "wish", "season_chuseok_2026"};
  s.stats.guests = 420;
  s.stats.days3 = 3;
  s.missions = {{.k = "serve", .n = 26, .reward = 17400, .done = true, .claimed = true, .who = "bokhee"},
                {.k = "guests", .n = 39, .reward = 17400, .done = true, .who = "yeonhwa"},
                {.k = "combo", .n = 15, .reward = 19400, .who = "milo"},
                {.k = "roomVisit", .n = 12, .reward = 39000, .p = "salt", .who = "jeongim"}};
  s.missionDay = s.day;
  // Makes the week current for the staged record, then fills its first weekly goal to its need so
  // that goal shows as met.
  ensureWeek(s, wallClockMs());
  if (s.weekly && !s.weekly->g.empty()) s.weekly->g[0].got = s.weekly->g[0].need;
  openUnlockedRooms(s);
  // Replaces the record in memory only; nothing is saved to disk here.
  host_.app.save = s;
  emit host_.game().saveChanged();
}

}  // namespace pirel::app
