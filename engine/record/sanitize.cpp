// Load rules: every stored field is read by its rule, in the order the record is built, so rules that
// refer to other fields (`day`, `staffXp`, `hyg`, `memDay`, `outfits`, ...) see them already sanitised.
#include <algorithm>
#include <cctype>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace pirel {

namespace {

using std::int64_t;

// A plain narrowing cast with no range check of its own. The values given to it here come from
// intRule or rndRule with int-sized bounds.
int toInt(int64_t v) { return static_cast<int>(v); }

// Accepts a string of 1 to 24 bytes made of ASCII letters, digits and underscores. Bytes from 0x80
// up go to isalnum, which rejects them in the default C locale.
bool isIdentifier(JsonRef v) {
  if (!v.is_string()) return false;
  const std::string_view s = v.text();
  if (s.empty() || s.size() > 24) return false;
  // ASCII is classified inline (the same in every locale); only other bytes ask the C library.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    return std::isalnum(c) != 0;
  });
}

bool lowerLetters(std::string_view s, std::size_t lo, std::size_t hi) {
  if (s.size() < lo || s.size() > hi) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// An optional "gold_" prefix is dropped before the length check. "gold_cat" is checked as "cat"
// and passes, while "gold_" alone leaves nothing and fails.
bool isDexKey(std::string_view key) {
  if (key.rfind("gold_", 0) == 0) key.remove_prefix(5);
  return lowerLetters(key, 2, 12);
}

bool isArcadeDay(JsonRef v) {
  if (isDateKey(v)) return true;
  if (!v.is_string()) return false;
  const std::string_view s = v.text();
  // Besides a date key, accepts 'd' followed by 1 to 6 digits, such as "d42".
  if (s.size() < 2 || s.size() > 7 || s[0] != 'd') return false;
  return std::all_of(s.begin() + 1, s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLangCode(JsonRef v) {
  if (!v.is_string()) return false;
  const std::string_view s = v.text();
  if (s.size() < 2 || s.size() > 7) return false;
  // Allows 2 to 7 ASCII letters or hyphens, so "en" and "en-US" pass and "e" fails.
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; });
}

// Is the value a number with an integral value?
bool isInteger(JsonRef v, int64_t& out) {
  double d = 0;
  // A whole number too large for 64 bits is no integer of ours; converting it would be undefined.
  if (!finiteNumber(v, d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
  // A fractional value such as 2.5 fails here, because it does not survive the round trip through
  // int64_t.
  if (d != static_cast<double>(static_cast<int64_t>(d))) return false;
  out = static_cast<int64_t>(d);
  return true;
}

template <class Allowed>
std::optional<std::string> textIn(JsonRef v, const Allowed& allowed) {
  if (!v.is_string()) return std::nullopt;
  const std::string_view s = v.text();
  for (auto a : allowed) {
    if (s == a) return std::string(s);
  }
  return std::nullopt;
}

template <class Pred>
std::optional<std::string> textIf(JsonRef v, Pred pred) {
  if (!v.is_string()) return std::nullopt;
  const std::string_view s = v.text();
  if (!pred(s)) return std::nullopt;
  return std::string(s);
}

// Keeps the first 200 distinct identifiers in stored order: ["a","b","a",3] gives ["a","b"].
// Rejected entries do not count toward the 200. seen holds views into the document's text and is
// used only inside the loop.
std::vector<std::string> identifierList(JsonRef v) {
  std::vector<std::string> out;
  if (!v.is_array()) return out;
  out.reserve(std::min<std::size_t>(v.size(), 200));
  std::vector<std::string_view> seen;  // sorted; at most 200
  seen.reserve(out.capacity());
  for (const JsonRef e : v) {
    if (out.size() >= 200) break;
    if (!isIdentifier(e)) continue;
    const std::string_view s = e.text();
    const auto at = std::lower_bound(seen.begin(), seen.end(), s);
    if (at != seen.end() && *at == s) continue;
    seen.insert(at, s);
    out.emplace_back(s);
  }
  return out;
}

constexpr std::array<std::string_view, 14> kMissionKinds = {
    "serve", "clean", "fever", "guests", "noAngry", "stars", "combo", "guide",
    "roomVisit", "itemServe", "typeHappy", "fees", "events", "goldOk"};
constexpr std::array<std::string_view, 7> kMissionGivers = {
    "yeonhwa", "taesik", "bokhee", "jeongim", "sora", "milo", "minjae"};
constexpr std::array<std::string_view, 7> kReviewIssues = {"", "temp", "dirty", "wait", "slow", "stock", "angry"};
constexpr std::array<std::string_view, 6> kWeeklyKinds = {"guests", "stars3", "cleans", "combo", "revenue", "events"};

std::vector<Mission> readMissions(JsonRef v) {
  std::vector<Mission> out;
  if (!v.is_array()) return out;
  // Only the first four stored missions are looked at. A mission with an unknown kind is dropped,
  // not replaced by a later one.
  const std::size_t n = std::min<std::size_t>(4, v.size());
  for (std::size_t i = 0; i < n; ++i) {
    const JsonRef e = v[i];
    auto k = textIn(member(e, "k"), kMissionKinds);
    if (!k) continue;
    Mission m;
    m.k = *k;
    m.n = toInt(intRule(member(e, "n"), 0, 10000000, 1));
    m.reward = toInt(intRule(member(e, "reward"), 0, 1000000, 0));
    m.done = boolOr(member(e, "done"), false);
    m.claimed = boolOr(member(e, "claimed"), false);
    // The optional target is kept only when it names a room, an item or a guest type; otherwise it
    // stays empty.
    m.p = textIf(member(e, "p"), [](std::string_view s) { return findRoom(s) || findItem(s) || findGuestType(s); });
    m.who = textIn(member(e, "who"), kMissionGivers);
    out.push_back(std::move(m));
  }
  return out;
}

std::vector<Review> readReviews(JsonRef v) {
  std::vector<Review> out;
  if (!v.is_array()) return out;
  // Only the last 12 stored reviews are read, oldest first, and reviews with an unknown guest type
  // are dropped.
  const std::size_t start = v.size() > 12 ? v.size() - 12 : 0;
  for (std::size_t i = start; i < v.size(); ++i) {
    const JsonRef e = v[i];
    auto type = textIf(member(e, "type"), [](std::string_view s) { return findGuestType(s) != nullptr; });
    if (!type) continue;
    Review r;
    r.type = *type;
    r.stars = toInt(intRule(member(e, "stars"), 1, 5, 3));
    r.room = textIf(member(e, "room"), [](std::string_view s) { return findRoom(s) != nullptr; });
    r.item = textIf(member(e, "item"), [](std::string_view s) { return findItem(s) != nullptr; });
    r.issue = textIn(member(e, "issue"), kReviewIssues).value_or("");
    r.gold = boolOr(member(e, "gold"), false);
    r.day = toInt(intRule(member(e, "day"), 0, 100000, 0));
    out.push_back(std::move(r));
  }
  return out;
}

// League fields fall to their lower bound, not to the new-game value, when unreadable.
int leagueField(JsonRef league, std::string_view key, int lo, int hi) {
  return toInt(intRule(member(league, key), lo, hi, lo));
}

// A non-object gives the default League. Rivals are read only when all six entries are finite
// numbers; otherwise the defaults stay.
League readLeague(JsonRef v) {
  League l;
  if (!v.is_object()) return l;
  l.tier = leagueField(v, "tier", 0, 4);
  l.season = std::max(1, leagueField(v, "season", 1, 1000000));
  l.day = leagueField(v, "day", 0, 6);
  l.pts = leagueField(v, "pts", 0, 1000000);
  const JsonRef rivals = member(v, "rivals");
  if (rivals.is_array() && rivals.size() == 6 &&
      std::all_of(rivals.begin(), rivals.end(), [](JsonRef r) { double d = 0; return finiteNumber(r, d); })) {
    for (std::size_t i = 0; i < 6; ++i) l.rivals[i] = toInt(intRule(rivals[i], 0, 1000000, 0));
  }
  // best is never below tier, so a record whose tier has passed its stored best reports the tier.
  l.best = std::max(l.tier, leagueField(v, "best", 0, 4));
  l.crowns = leagueField(v, "crowns", 0, 100000);
  l.last = leagueField(v, "last", 0, 7);
  return l;
}

std::optional<Strike> readStrike(JsonRef v, int day) {
  if (!v.is_object()) return std::nullopt;
  const int stamped = toInt(intRule(member(v, "day"), -1, 1000000, -1));
  const JsonRef who = member(v, "who");
  // A strike is kept only when it is stamped with the current day, so one left from an earlier day
  // is dropped.
  if (stamped != day || !who.is_array()) return std::nullopt;
  Strike s;
  s.day = stamped;
  s.hold = member(v, "hold").is_true();
  // who is rebuilt from the staff catalogue in catalogue order, so unknown ids and duplicates
  // vanish. hold is true only for a JSON true.
  for (const auto& st : kStaff) {
    if (who.holdsText(st.id)) s.who.emplace_back(st.id);
  }
  return s;
}

std::optional<Weekly> readWeekly(JsonRef v) {
  // Requires a date-key wk and an array g. At most three goals with a known kind are kept, in
  // stored order.
  if (!v.is_object() || !isDateKey(member(v, "wk")) || !member(v, "g").is_array()) return std::nullopt;
  Weekly w;
  w.wk = member(v, "wk").text();
  w.bonus = member(v, "bonus").is_true();
  for (const JsonRef e : member(v, "g")) {
    if (w.g.size() >= 3) break;
    auto k = textIn(member(e, "k"), kWeeklyKinds);
    if (!k) continue;
    WeeklyGoal g;
    g.k = *k;
    g.need = toInt(intRule(member(e, "need"), 1, 10000000, 1));
    g.got = toInt(intRule(member(e, "got"), 0, 10000000, 0));
    g.claimed = member(e, "claimed").is_true();
    w.g.push_back(std::move(g));
  }
  return w;
}

// A catalogue's rows in id order, the order of the record's maps and of stored objects, so a loop
// over them walks both from the front instead of searching them for every row.
template <const auto& Table>
const auto& rowsById() {
  using Row = std::remove_cvref_t<decltype(Table[0])>;
  // Built once per table on first use. The sort compares ids as string_view, which matches how
  // std::string keys compare.
  static const auto rows = [] {
    std::array<const Row*, std::tuple_size_v<std::remove_cvref_t<decltype(Table)>>> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = &Table[i];
    std::sort(out.begin(), out.end(), [](const Row* a, const Row* b) { return std::string_view(a->id) < std::string_view(b->id); });
    return out;
  }();
  return rows;
}

// For every row: visit(row, the stored member named by its id, map[id]); the slot is found or made
// as map[id] would. Each row's slot depends only on that row, so the order of the rows is free.
template <const auto& Table, class Map, class Visit>
void updateSlots(Map& map, JsonRef stored, Visit visit) {
  JsonRef::MemberWalk find(stored);
  auto it = map.begin();
  for (const auto* row : rowsById<Table>()) {
    const std::string_view id(row->id);
    while (it != map.end() && std::string_view(it->first) < id) ++it;
    // The rows and the map both run in id order, so the iterator only moves forward. A missing id
    // gets a value-initialised slot inserted at that point, and the visit then updates it in
    // place.
    if (it == map.end() || std::string_view(it->first) != id) it = map.emplace_hint(it, std::string(id), typename Map::mapped_type{});
    visit(*row, find(id), it->second);
  }
}

// For every row: map[id] = make(row, the stored member named by its id), when make gives a value.
template <const auto& Table, class Map, class Make>
void fillSlots(Map& map, JsonRef stored, Make make) {
  JsonRef::MemberWalk find(stored);
  auto it = map.begin();
  for (const auto* row : rowsById<Table>()) {
    const std::string_view id(row->id);
    while (it != map.end() && std::string_view(it->first) < id) ++it;
    // When make gives nothing, the map is left as it was for that id, so an existing entry stays.
    // Callers that want only stored entries clear the map first.
    if (auto value = make(*row, find(id))) it = map.insert_or_assign(it, std::string(id), std::move(*value));
  }
}

// Older records were made with lower trust thresholds; lift trust so the grade the player had
// reached is kept under the current thresholds.
void migrateBalance(GameSave& s) {
  if (s.bal >= 3) return;
  static constexpr std::array<int, 5> rev1{0, 60, 150, 300, 600};
  static constexpr std::array<int, 5> rev2{0, 150, 700, 2000, 4500};
  const auto& old = s.bal == 2 ? rev2 : rev1;
  // Recounts the grade under the old thresholds and raises trust to the current threshold of that
  // grade. Example: bal 1 with trust 200 passes 0, 60 and 150, which is grade 3, so trust becomes
  // max(200, 900) = 900.
  const int grade = static_cast<int>(std::count_if(old.begin(), old.end(), [&](int t) { return t <= s.trust; }));
  if (grade >= 1) s.trust = std::max(s.trust, kGradeThresholds[static_cast<std::size_t>(grade - 1)]);
  // Setting bal to 3 means a record is migrated only once.
  s.bal = 3;
}

}  // namespace

// Returns nothing unless the root is an object whose v is exactly kSaveVersion. Everything else
// starts from newGameSave, so a field that is missing or fails its rule keeps either its new-game
// value or the fallback its rule names.
std::optional<GameSave> sanitizeGameSave(JsonRef raw, std::string_view lang, double nowMs) {
  if (!raw.is_object()) return std::nullopt;
  int64_t version = 0;
  if (!isInteger(member(raw, "v"), version) || version != kSaveVersion) return std::nullopt;

  const JsonRef nameV = member(raw, "name");
  // A non-string name gives an empty name; a string goes through utf16Prefix with 16.
  GameSave s = newGameSave(nameV.is_string() ? utf16Prefix(nameV.text(), 16) : std::string(), lang, nowMs);

  s.day = toInt(intRule(member(raw, "day"), 1, 100000, 1));
  // dayBound caps every later field that names a day, so none of them can lie after the current
  // day.
  const int dayBound = std::max(0, s.day);
  s.story = toInt(intRule(member(raw, "story"), 0, 28, 0));
  s.money = intRule(member(raw, "money"), -1000000000LL, 1000000000000LL, 30000);
  s.trust = toInt(intRule(member(raw, "trust"), 0, 1000000, 10));

  const JsonRef stock = member(raw, "stock");
  // The fallback is the slot itself, so an item without a readable stored count keeps its starting
  // stock from newGameSave.
  updateSlots<kItems>(s.stock, stock, [](const Item&, JsonRef v, int& slot) { slot = toInt(intRule(v, 0, 999, slot)); });

  const JsonRef roomLv = member(raw, "roomLv");
  // The map is cleared first so that only rooms stored with a level above 0 remain. hot is then
  // put back at 1 if it was dropped, while the new game's cold and rest are not.
  s.roomLv.clear();
  fillSlots<kRooms>(s.roomLv, roomLv, [](const Room&, JsonRef v) -> std::optional<int> {
    const int lv = toInt(intRule(v, 0, kRoomMaxLevel, 0));
    if (lv > 0) return lv;
    return std::nullopt;
  });
  s.roomLv.try_emplace("hot", 1);

  const JsonRef roomSet = member(raw, "roomSet");
  // Each room's setting is read by rndRule in the room's own range widened by 3 on each side. The
  // fallback is the default setting already in the slot.
  updateSlots<kRooms>(s.roomSet, roomSet, [](const Room& room, JsonRef v, int& slot) { slot = toInt(rndRule(v, room.lo - 3, room.hi + 3, slot)); });

  const JsonRef up = member(raw, "up");
  // Each upgrade's level is read up to its own level count, and zero levels are not stored. invest
  // and the menu keys of priced items are read separately below.
  fillSlots<kUpgrades>(s.up, up, [](const Upgrade& u, JsonRef v) -> std::optional<int> {
    const int lv = toInt(intRule(v, 0, u.levels, 0));
    if (lv != 0) return lv;
    return std::nullopt;
  });
  if (const int invest = toInt(intRule(member(up, "invest"), 0, kInvestMaxLevel, 0)); invest != 0) s.up["invest"] = invest;
  for (const auto& item : kItems) {
    if (!hasMenuPrice(item)) continue;
    const std::string key = menuKey(item.id);
    // A menu upgrade is stored as level 1 for any truthy stored value.
    if (truthy(member(up, key))) s.up[key] = 1;
  }

  const JsonRef staffOn = member(raw, "staffOn");
  const JsonRef fatigue = member(raw, "fatigue");
  for (const auto& st : kStaff) {
    const std::string id(st.id);
    // Without a readable stored flag, a member keeps the catalogue's new-game duty state; fatigue
    // falls back to 0.
    s.staffOn[id] = boolOr(member(staffOn, st.id), s.staffOn[id]);
    s.fatigue[id] = numRule(member(fatigue, st.id), 0, 100, 0);
  }
  s.boiler = numRule(member(raw, "boiler"), 0, 100, 55);

  int64_t price = 1;
  // Only an integer 0, 1 or 2 is taken; anything else, including 1.5, gives 1.
  s.price = (isInteger(member(raw, "price"), price) && price >= 0 && price <= 2) ? toInt(price) : 1;
  s.dir = textIn(member(raw, "dir"), std::array<std::string_view, 3>{"family", "night", "local"});
  s.ending = textIn(member(raw, "ending"), std::array<std::string_view, 3>{"solo", "coop", "renew"});

  if (const JsonRef cards = member(raw, "cards"); cards.is_array()) {
    for (const JsonRef c : cards) {
      int64_t k = 0;
      // Cards are integers from 1 to 20, each kept once, in stored order.
      if (isInteger(c, k) && k >= 1 && k <= 20 && !contains(s.cards, static_cast<int>(k))) s.cards.push_back(toInt(k));
    }
  }

  s.missions = readMissions(member(raw, "missions"));
  s.missionDay = toInt(intRule(member(raw, "missionDay"), 0, 100000, 0));
  s.fails = toInt(intRule(member(raw, "fails"), 0, 999, 0));
  s.bal = toInt(intRule(member(raw, "bal"), 1, 3, 1));
  // Runs after trust and bal are read, because it rewrites trust.
  migrateBalance(s);

  const JsonRef daily = member(raw, "daily");
  s.daily.last = isDateKey(member(daily, "last")) ? std::string(member(daily, "last").text()) : std::string();
  s.daily.streak = toInt(intRule(member(daily, "streak"), 0, 100000, 0));

  const JsonRef stats = member(raw, "stats");
  constexpr int64_t kStatMax = 1000000000000LL;
  s.stats.guests = intRule(member(stats, "guests"), 0, kStatMax, 0);
  s.stats.revenue = intRule(member(stats, "revenue"), 0, kStatMax, 0);
  s.stats.bestStars = intRule(member(stats, "bestStars"), 0, kStatMax, 0);
  s.stats.bestRevenue = intRule(member(stats, "bestRevenue"), 0, kStatMax, 0);
  s.stats.fevers = intRule(member(stats, "fevers"), 0, kStatMax, 0);
  s.stats.days3 = intRule(member(stats, "days3"), 0, kStatMax, 0);
  s.stats.haps = intRule(member(stats, "haps"), 0, kStatMax, 0);

  const JsonRef opts = member(raw, "opts");
  s.opts.sound = boolOr(member(opts, "sound"), true);
  s.opts.music = boolOr(member(opts, "music"), true);
  s.opts.vibe = boolOr(member(opts, "vibe"), true);
  // An unreadable stored language falls back to the lang passed in, the same one newGameSave used.
  s.opts.lang = isLangCode(member(opts, "lang")) ? std::string(member(opts, "lang").text()) : std::string(lang);

  s.seenTut = boolOr(member(raw, "seenTut"), false);
  s.ach = identifierList(member(raw, "ach"));
  s.ee = identifierList(member(raw, "ee"));
  // A missing lastSeen is taken as the loading time.
  s.lastSeen = numRule(member(raw, "lastSeen"), 0, 9e15, nowMs);
  s.wish = isDateKey(member(raw, "wish")) ? std::string(member(raw, "wish").text()) : std::string();

  const JsonRef arc = member(raw, "arc");
  if (const JsonRef best = member(arc, "best"); best.is_object()) {
    for (const JsonRef value : best) {
      // Stored members come in key order: each goes in at the end of the map without a search.
      if (lowerLetters(value.key(), 2, 12)) s.arc.best.insert_or_assign(s.arc.best.end(), std::string(value.key()), toInt(intRule(value, 0, 3, 0)));
    }
  }
  s.arc.day = isArcadeDay(member(arc, "day")) ? std::string(member(arc, "day").text()) : std::string();
  s.arc.plays = toInt(intRule(member(arc, "plays"), 0, 99, 0));

  const JsonRef staffXp = member(raw, "staffXp");
  // staffXp is read here so that the perk check further down sees sanitised levels.
  for (const auto& st : kStaff) s.staffXp[std::string(st.id)] = toInt(intRule(member(staffXp, st.id), 0, 9999, 0));
  s.grade = toInt(intRule(member(raw, "grade"), 1, 5, 1));
  s.spins = toInt(intRule(member(raw, "spins"), 0, 5, 0));

  if (const JsonRef alba = member(raw, "alba"); alba.is_array()) {
    for (const JsonRef e : alba) {
      // Keeps at most kMaxAlba helpers with known roles, in stored order.
      if (s.alba.size() >= static_cast<std::size_t>(kMaxAlba)) break;
      auto role = textIf(member(e, "role"), [](std::string_view r) { return findAlbaRole(r) != nullptr; });
      if (!role) continue;
      s.alba.push_back({*role, toInt(intRule(member(e, "xp"), 0, 9999, 0))});
    }
  }

  if (const JsonRef dex = member(raw, "dex"); dex.is_object()) {
    for (const JsonRef value : dex) {
      // Dex entries whose key fails isDexKey are skipped. The rest go in at the end of the map,
      // relying on stored keys coming in order.
      if (!isDexKey(value.key())) continue;
      s.dex.insert_or_assign(s.dex.end(), std::string(value.key()),
                             DexEntry{toInt(intRule(member(value, "n"), 0, 10000000, 0)), toInt(intRule(member(value, "best"), 0, 100, 0))});
    }
  }

  s.reviews = readReviews(member(raw, "reviews"));

  const JsonRef rival = member(raw, "rival");
  s.rival.days = toInt(intRule(member(rival, "days"), 0, 7, 0));
  s.rival.mine = intRule(member(rival, "mine"), 0, 10000000000LL, 0);
  s.rival.theirs = intRule(member(rival, "theirs"), 0, 10000000000LL, 0);
  s.rival.wins = toInt(intRule(member(rival, "wins"), 0, 100000, 0));
  s.rival.losses = toInt(intRule(member(rival, "losses"), 0, 100000, 0));

  const JsonRef regs = member(raw, "regs");
  fillSlots<kRegulars>(s.regs, regs, [](const Regular&, JsonRef e) -> std::optional<RegularRecord> {
    // Only truthy entries make a regular's record.
    if (!truthy(e)) return std::nullopt;
    return RegularRecord{toInt(intRule(member(e, "aff"), 0, 999, 0)), toInt(intRule(member(e, "ep"), 0, 3, 0))};
  });

  const JsonRef themes = member(raw, "themes");
  fillSlots<kRooms>(s.themes, themes, [](const Room&, JsonRef v) {
    // A room keeps a theme only when the stored id is in the theme catalogue.
    return textIf(v, [](std::string_view id) { return findTheme(id) != nullptr; });
  });

  if (const JsonRef sup = member(raw, "suppliers"); sup.is_array()) {
    for (const JsonRef e : sup) {
      // Keeps known suppliers only, each once, in stored order.
      if (auto id = textIf(e, [](std::string_view x) { return findSupplier(x) != nullptr; }); id && !contains(s.suppliers, *id)) {
        s.suppliers.push_back(*id);
      }
    }
  }

  const JsonRef passport = member(raw, "passport");
  fillSlots<kNations>(s.passport, passport, [](const Nation&, JsonRef e) -> std::optional<int> {
    // A null entry leaves the nation out. Any other value is read by intRule with fallback 0, so
    // even a string records the nation.
    if (e.is_null()) return std::nullopt;
    return toInt(intRule(e, 0, 10000000, 0));
  });

  const JsonRef tours = member(raw, "tours");
  fillSlots<kTours>(s.tours, tours, [](const Tour&, JsonRef e) -> std::optional<TourRecord> {
    if (!truthy(e)) return std::nullopt;
    return TourRecord{toInt(intRule(member(e, "n"), 0, 1000000, 0)), toInt(intRule(member(e, "ok"), 0, 1000000, 0))};
  });

  const JsonRef celebs = member(raw, "celebs");
  fillSlots<kCelebrities>(s.celebs, celebs, [](const Celebrity&, JsonRef e) -> std::optional<CelebRecord> {
    if (!truthy(e)) return std::nullopt;
    return CelebRecord{toInt(intRule(member(e, "rec"), 0, 100000, 0)), toInt(intRule(member(e, "bad"), 0, 100000, 0)),
                       toInt(intRule(member(e, "n"), 0, 100000, 0))};
  });

  const JsonRef buzz = member(raw, "buzz");
  s.buzz.days = toInt(intRule(member(buzz, "days"), 0, 7, 0));
  s.buzz.pct = toInt(rndRule(member(buzz, "pct"), -40, 40, 0));
  s.members = toInt(intRule(member(raw, "members"), 0, 200, 0));
  s.league = readLeague(member(raw, "league"));
  // These day stamps may not pass the current day.
  s.partyDay = toInt(intRule(member(raw, "partyDay"), 0, dayBound, 0));
  s.hellLast = toInt(intRule(member(raw, "hellLast"), 0, dayBound, 0));
  s.hellWins = toInt(intRule(member(raw, "hellWins"), 0, 100000, 0));
  s.memDay = toInt(intRule(member(raw, "memDay"), 0, dayBound, 0));
  // memPrev is bounded by memDay, so memDay must already be sanitised.
  s.memPrev = toInt(intRule(member(raw, "memPrev"), 0, s.memDay, 0));
  s.memWins = toInt(intRule(member(raw, "memWins"), 0, 100000, 0));

  const JsonRef burnout = member(raw, "burnout");
  // The upper bound day + 3 matches what dayFatigue writes on a burnout.
  for (const auto& st : kStaff) s.burnout[std::string(st.id)] = toInt(intRule(member(burnout, st.id), 0, s.day + 3, 0));

  // Uses the sanitised day to decide whether a stored strike is still today's.
  s.strike = readStrike(member(raw, "strike"), s.day);
  s.strikeLast = toInt(intRule(member(raw, "strikeLast"), 0, dayBound, 0));

  const JsonRef outfits = member(raw, "outfits");
  // basic is always owned and listed first. Other outfits are added in catalogue order when the
  // stored array holds their id, so duplicates and unknown ids vanish.
  s.outfits = {"basic"};
  if (outfits.is_array()) {
    for (const auto& o : kOutfits) {
      if (o.id == "basic") continue;
      if (outfits.holdsText(o.id)) s.outfits.emplace_back(o.id);
    }
  }
  const JsonRef wear = member(raw, "wear");
  for (const auto& st : kStaff) {
    // A worn outfit must be one of the owned outfits just rebuilt; otherwise the member wears
    // basic.
    auto worn = textIf(member(wear, st.id), [&](std::string_view id) { return contains(s.outfits, id); });
    s.wear[std::string(st.id)] = worn.value_or("basic");
  }

  const JsonRef decos = member(raw, "decos");
  fillSlots<kRooms>(s.decos, decos, [](const Room&, JsonRef list) -> std::optional<std::vector<std::string>> {
    if (!list.is_array()) return std::nullopt;
    std::vector<std::string> placed;
    for (const JsonRef d : list) {
      // Each room keeps at most kMaxDecosPerRoom known decorations, and a room with none is left
      // out of the map.
      if (placed.size() >= static_cast<std::size_t>(kMaxDecosPerRoom)) break;
      if (auto id = textIf(d, [](std::string_view x) { return findDecoration(x) != nullptr; })) placed.push_back(*id);
    }
    if (placed.empty()) return std::nullopt;
    return placed;
  });

  s.hyg = toInt(rndRule(member(raw, "hyg"), 0, 100, 80));
  // The warning survives only while hygiene is below 30. The badge survives only with a streak of
  // at least 5 and hygiene of 85 or more, so stale flags are dropped.
  s.hygWarn = member(raw, "hygWarn").is_true() && s.hyg < 30;
  // -99 is both the fallback and the lower bound of exposeLast; fumDay does the same with -1.
  s.exposeLast = toInt(intRule(member(raw, "exposeLast"), -99, dayBound, -99));
  s.closed = toInt(intRule(member(raw, "closed"), 0, 2, 0));
  s.hygStreak = toInt(intRule(member(raw, "hygStreak"), 0, 100000, 0));
  s.hygBadge = member(raw, "hygBadge").is_true() && s.hygStreak >= 5 && s.hyg >= 85;
  s.fumDay = toInt(intRule(member(raw, "fumDay"), -1, dayBound, -1));
  s.rankClaim = isDateKey(member(raw, "rankClaim")) ? std::string(member(raw, "rankClaim").text()) : std::string();
  s.weekly = readWeekly(member(raw, "weekly"));
  s.comeLast = numRule(member(raw, "comeLast"), 0, 9e15, 0);

  // A promotion is booked only when its id is a known promotion; its day defaults to 0.
  if (const JsonRef promo = member(raw, "promo");
      auto id = textIf(member(promo, "id"), [](std::string_view x) { return findPromotion(x) != nullptr; })) {
    s.promo = PromoBooking{*id, toInt(intRule(member(promo, "day"), 0, 1000000, 0))};
  }

  // One perk per staff member and perk level, the first listed, and only once the level is reached.
  if (const JsonRef perks = member(raw, "perks"); perks.is_array()) {
    for (const JsonRef e : perks) {
      if (!e.is_string()) continue;
      const auto* perk = findPerk(e.text());
      // staffLevelOf reads s.staffXp, which is already sanitised above. A perk id not found in the
      // catalogue is skipped.
      if (!perk || staffLevelOf(s, perk->staff) < perk->level) continue;
      const bool taken = std::any_of(s.perks.begin(), s.perks.end(), [&](const std::string& id) {
        const auto* kept = findPerk(id);
        // kept is never null, because every id in s.perks came from a successful findPerk.
        return kept->staff == perk->staff && kept->level == perk->level;
      });
      if (!taken) s.perks.emplace_back(perk->id);
    }
  }

  const JsonRef caps = member(raw, "caps");
  // Only nonzero capsule counts are stored.
  fillSlots<kCapsules>(s.caps, caps, [](const Capsule&, JsonRef v) -> std::optional<int> {
    const int n = toInt(intRule(v, 0, 9999, 0));
    if (n != 0) return n;
    return std::nullopt;
  });
  return s;
}

std::optional<GameSave> sanitizeGameSave(const Json& raw, std::string_view lang, double nowMs) {
  // Copies the library's tree into a JsonDoc so that both load paths run the same rules.
  const JsonDoc doc = JsonDoc::fromTree(raw);
  return sanitizeGameSave(doc.root(), lang, nowMs);
}

}  // namespace pirel
