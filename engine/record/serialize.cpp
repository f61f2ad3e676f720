/*
 * Turns a GameSave into its stored JSON form in two ways that must produce the same bytes: toJson
 * builds a JSON tree, and saveToText streams text through TextWriter without building one.
 * saveToText writes each member by hand in the byte order the JSON object sorts its keys into, so
 * any new field has to be added to both functions, and in saveToText at its sorted place.
 * Whole-valued doubles are written as integers by the same rule on both paths. saveGameText is the
 * save trigger: it refuses during a day, stamps lastSeen on the live record and returns
 * saveToText's result.
 */
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <string_view>

#include "engine/record/save_record.hpp"

namespace pirel {

namespace {

// Whole numbers are written without a fraction so the stored text reads as the player's data;
// fractions (fatigue, boiler) are written in the shortest form that reads back to the same double.
Json number(double x) {
  // Doubles below 2^53 in magnitude hold every integer exactly, so the cast to int64 loses
  // nothing. For example 3.0 is written as 3 and 2.5 stays a double. NaN and infinities fail
  // isfinite and stay doubles.
  if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9007199254740992.0) return static_cast<std::int64_t>(x);
  return x;
}

// Each value is converted by the JSON library's own conversion for its type, and each key becomes
// an object member name.
template <class Map>
Json plainMap(const Map& map) {
  Json out = Json::object();
  for (const auto& [k, v] : map) out[k] = v;
  return out;
}

// A map whose values are written by `write`.
template <class Map, class Write>
Json mapOf(const Map& map, Write write) {
  Json out = Json::object();
  for (const auto& [k, v] : map) out[k] = write(v);
  return out;
}

// An empty optional is written as an explicit null, not left out. This differs from dir and
// ending, whose keys are dropped entirely when they hold no value.
Json optionalText(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

// Every field is written on every call. The optional objects strike, weekly and promo become null
// when empty. The doubles fatigue, boiler, lastSeen and comeLast go through `number` so whole
// values read back as integers.
Json toJson(const GameSave& s) {
  Json j = Json::object();
  j["v"] = s.v;
  j["name"] = s.name;
  j["day"] = s.day;
  j["story"] = s.story;
  j["money"] = s.money;
  j["trust"] = s.trust;
  j["stock"] = plainMap(s.stock);
  j["roomLv"] = plainMap(s.roomLv);
  j["roomSet"] = plainMap(s.roomSet);
  j["up"] = plainMap(s.up);
  j["staffOn"] = plainMap(s.staffOn);
  j["fatigue"] = mapOf(s.fatigue, number);
  j["boiler"] = number(s.boiler);
  j["price"] = s.price;
  // An absent dir or ending leaves no key at all, and saveToText mirrors this with its own `if`
  // checks.
  if (s.dir) j["dir"] = *s.dir;
  if (s.ending) j["ending"] = *s.ending;
  j["cards"] = s.cards;
  Json missions = Json::array();
  for (const auto& m : s.missions) {
    // The mission fields p and who are added only when set, so older-shaped missions keep five
    // keys.
    Json e = {{"k", m.k}, {"n", m.n}, {"reward", m.reward}, {"done", m.done}, {"claimed", m.claimed}};
    if (m.p) e["p"] = *m.p;
    if (m.who) e["who"] = *m.who;
    missions.push_back(std::move(e));
  }
  j["missions"] = std::move(missions);
  j["missionDay"] = s.missionDay;
  j["fails"] = s.fails;
  j["bal"] = s.bal;
  j["daily"] = {{"last", s.daily.last}, {"streak", s.daily.streak}};
  j["stats"] = {{"guests", s.stats.guests}, {"revenue", s.stats.revenue}, {"bestStars", s.stats.bestStars},
                {"bestRevenue", s.stats.bestRevenue}, {"fevers", s.stats.fevers}, {"days3", s.stats.days3},
                {"haps", s.stats.haps}};
  j["opts"] = {{"sound", s.opts.sound}, {"music", s.opts.music}, {"vibe", s.opts.vibe}, {"lang", s.opts.lang}};
  j["seenTut"] = s.seenTut;
  j["ach"] = s.ach;
  j["ee"] = s.ee;
  j["lastSeen"] = number(s.lastSeen);
  j["wish"] = s.wish;
  j["arc"] = {{"best", plainMap(s.arc.best)}, {"day", s.arc.day}, {"plays", s.arc.plays}};
  j["staffXp"] = plainMap(s.staffXp);
  j["grade"] = s.grade;
  j["spins"] = s.spins;
  Json alba = Json::array();
  for (const auto& a : s.alba) alba.push_back({{"role", a.role}, {"xp", a.xp}});
  j["alba"] = std::move(alba);
  j["dex"] = mapOf(s.dex, [](const DexEntry& d) { return Json{{"n", d.n}, {"best", d.best}}; });
  Json reviews = Json::array();
  for (const auto& r : s.reviews) {
    reviews.push_back({{"type", r.type}, {"stars", r.stars}, {"room", optionalText(r.room)}, {"item", optionalText(r.item)},
                       {"issue", r.issue}, {"gold", r.gold}, {"day", r.day}});
  }
  j["reviews"] = std::move(reviews);
  j["rival"] = {{"days", s.rival.days}, {"mine", s.rival.mine}, {"theirs", s.rival.theirs},
                {"wins", s.rival.wins}, {"losses", s.rival.losses}};
  j["regs"] = mapOf(s.regs, [](const RegularRecord& r) { return Json{{"aff", r.aff}, {"ep", r.ep}}; });
  j["themes"] = plainMap(s.themes);
  j["suppliers"] = s.suppliers;
  j["passport"] = plainMap(s.passport);
  j["tours"] = mapOf(s.tours, [](const TourRecord& t) { return Json{{"n", t.n}, {"ok", t.ok}}; });
  j["celebs"] = mapOf(s.celebs, [](const CelebRecord& c) { return Json{{"rec", c.rec}, {"bad", c.bad}, {"n", c.n}}; });
  j["buzz"] = {{"days", s.buzz.days}, {"pct", s.buzz.pct}};
  j["members"] = s.members;
  j["league"] = {{"tier", s.league.tier}, {"season", s.league.season}, {"day", s.league.day}, {"pts", s.league.pts},
                 {"rivals", s.league.rivals}, {"best", s.league.best}, {"crowns", s.league.crowns}, {"last", s.league.last}};
  j["partyDay"] = s.partyDay;
  j["hellLast"] = s.hellLast;
  j["hellWins"] = s.hellWins;
  j["memDay"] = s.memDay;
  j["memPrev"] = s.memPrev;
  j["memWins"] = s.memWins;
  j["burnout"] = plainMap(s.burnout);
  // A strike that is not running is stored as null, which keeps the key present in the record.
  j["strike"] = s.strike ? Json{{"day", s.strike->day}, {"hold", s.strike->hold}, {"who", s.strike->who}} : Json(nullptr);
  j["strikeLast"] = s.strikeLast;
  j["outfits"] = s.outfits;
  j["wear"] = plainMap(s.wear);
  j["decos"] = plainMap(s.decos);
  j["hyg"] = s.hyg;
  j["hygWarn"] = s.hygWarn;
  j["exposeLast"] = s.exposeLast;
  j["closed"] = s.closed;
  j["hygStreak"] = s.hygStreak;
  j["hygBadge"] = s.hygBadge;
  j["fumDay"] = s.fumDay;
  j["rankClaim"] = s.rankClaim;
  if (s.weekly) {
    Json goals = Json::array();
    for (const auto& g : s.weekly->g) goals.push_back({{"k", g.k}, {"need", g.need}, {"got", g.got}, {"claimed", g.claimed}});
    j["weekly"] = {{"wk", s.weekly->wk}, {"bonus", s.weekly->bonus}, {"g", std::move(goals)}};
  } else {
    j["weekly"] = nullptr;
  }
  j["comeLast"] = number(s.comeLast);
  j["promo"] = s.promo ? Json{{"id", s.promo->id}, {"day", s.promo->day}} : Json(nullptr);
  j["perks"] = s.perks;
  j["caps"] = plainMap(s.caps);
  return j;
}

namespace {

// Writes the record's text directly, byte for byte what toJson(save).dump() gives (compact, keys in
// the byte order a JSON object keeps them, invalid UTF-8 replaced), without building the JSON tree
// first: saving happens after every purchase and every day, and the tree cost four times the text.
class TextWriter {
 public:
  // The constructor resizes rather than reserves, so out_ always has addressable bytes ahead of
  // len_ and writes can use indexing and memcpy directly.
  explicit TextWriter(std::size_t reserve) { out_.resize(reserve); }

  // Cuts the over-allocated tail and hands the text over. The writer is left moved-from, so this
  // is the last call made on it.
  std::string take() {
    out_.resize(len_);
    return std::move(out_);
  }

  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }

  // Starts a member of the current object; its value follows.
  void key(std::string_view k) {
    separate();
    string(k);
    put(':');
    afterKey_ = true;
  }

  void value(bool b) {
    separate();
    put(b ? std::string_view("true") : std::string_view("false"));
  }
  // All integer widths go through to_chars, which gives the same digits the JSON library writes
  // for integers.
  void value(int n) { integer(n); }
  void value(std::int64_t n) { integer(n); }
  void value(std::size_t n) { integer(n); }
  void value(std::string_view text) {
    separate();
    string(text);
  }
  void value(const std::string& text) { value(std::string_view(text)); }
  void value(const char* text) { value(std::string_view(text)); }
  void null() {
    separate();
    put("null");
  }
  // A double as the JSON library writes one (shortest round trip, NaN and infinities as null).
  void floating(double x) {
    separate();
    put(Json(x).dump());
  }
  // Whole numbers without a fraction, as toJson's `number` does.
  void number(double x) {
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9007199254740992.0) {
      integer(static_cast<std::int64_t>(x));
    } else {
      floating(x);
    }
  }
  // Mirrors toJson's optionalText: an empty optional becomes null and its key is kept.
  void text(const std::optional<std::string>& v) {
    if (v) value(*v);
    else null();
  }

 private:
  // The text so far is out_[0, len_); out_ grows ahead of it so most writes are a plain copy.
  std::string out_;
  // Only out_[0, len_) is meaningful. Bytes beyond len_ are scratch left by resize and are dropped
  // by take().
  std::size_t len_ = 0;
  bool first_ = true;     // nothing written yet in the current object or array
  bool afterKey_ = false;  // a key was just written: its value needs no comma

  // Puts a comma before every element except the first in a container. For example, with
  // {"a":1,"b":2}, key "a" sees first_ true and writes no comma. Value 1 consumes afterKey_. Key
  // "b" sees first_ false and writes a comma.
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (!first_) put(',');
    first_ = false;
  }
  // Calling separate() first gives a nested container the comma it needs as an array element.
  // Resetting first_ then makes its first member comma-free.
  void open(char c) {
    separate();
    put(c);
    first_ = true;
  }
  // There is no separate() here. Setting first_ to false describes the parent container, which now
  // holds at least this element, so the next sibling gets its comma.
  void close(char c) {
    put(c);
    first_ = false;
  }

  // Grows to at least double the current size, or to exactly what is needed, whichever is larger.
  // This keeps repeated small writes amortised constant.
  void room(std::size_t n) {
    if (len_ + n > out_.size()) out_.resize(std::max(2 * out_.size(), len_ + n));
  }
  void put(char c) {
    room(1);
    out_[len_++] = c;
  }
  void put(std::string_view text) {
    room(text.size());
    std::memcpy(out_.data() + len_, text.data(), text.size());
    len_ += text.size();
  }

  // A 64-bit integer with its sign needs at most 20 characters, so 24 spare bytes always suffice.
  // The new length is the position to_chars reports as just past its last digit.
  template <class Int>
  void integer(Int n) {
    separate();
    room(24);
    len_ = static_cast<std::size_t>(std::to_chars(out_.data() + len_, out_.data() + len_ + 24, n).ptr - out_.data());
  }

  // Bytes that are written as they are: printable ASCII but the quote and the backslash.
  static bool plain(unsigned char c) { return c >= 0x20 && c != '"' && c != '\\' && c < 0x80; }

  // Length of the well-formed UTF-8 sequence of two or more bytes at `i`, or 0.
  static std::size_t utf8Sequence(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned b = at(i);
    const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    if (b >= 0xC2 && b <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (b == 0xE0) return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (b == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (b == 0xF0) return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (b == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
  }

  // The first pass only scans. If every byte is plain or part of a valid sequence, the text is
  // copied raw between quotes. One quote, backslash, control byte or bad sequence hands the whole
  // string to the library. It escapes the string and substitutes the replacement character for
  // invalid bytes, so `café` is copied but `a"b` is delegated. The caller's key() or value() has
  // already written any comma.
  void string(std::string_view s) {
    // Text that needs no escape and is well-formed UTF-8 is copied; anything else (escapes,
    // control characters, broken UTF-8) is left to the JSON library so the bytes stay its own.
    for (std::size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (plain(c)) {
        ++i;
        continue;
      }
      const std::size_t n = c >= 0x80 ? utf8Sequence(s, i) : 0;
      if (n == 0) {
        put(Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
      }
      i += n;
    }
    // Reserving the text plus its two quotes at once lets the three writes below skip their own
    // bounds checks.
    room(s.size() + 2);
    out_[len_++] = '"';
    std::memcpy(out_.data() + len_, s.data(), s.size());
    len_ += s.size();
    out_[len_++] = '"';
  }
};

// Writes members in the map's iteration order. The output matches toJson's only when that order is
// the byte order the JSON object sorts keys into.
template <class Map>
void plainMap(TextWriter& w, const Map& map) {
  w.beginObject();
  for (const auto& [k, v] : map) {
    w.key(k);
    w.value(v);
  }
  w.endObject();
}

template <class List>
void plainList(TextWriter& w, const List& list) {
  w.beginArray();
  for (const auto& v : list) w.value(v);
  w.endArray();
}

// A map whose values are written by `write`.
template <class Map, class Write>
void mapOf(TextWriter& w, const Map& map, Write write) {
  w.beginObject();
  for (const auto& [k, v] : map) {
    w.key(k);
    write(v);
  }
  w.endObject();
}

}  // namespace

// Starts from 8 KB because real records stay under 10 KB, so usually at most one doubling is
// needed. The keys below are in byte order, where uppercase sorts before lowercase. That is why
// memDay, memPrev and memWins come before members: 'b' (0x62) sorts after 'W' (0x57).
std::string saveToText(const GameSave& s) {
  TextWriter w(8192);
  // Members in the order a JSON object keeps its keys (byte order), as the stored text has them.
  w.beginObject();
  w.key("ach");
  plainList(w, s.ach);
  w.key("alba");
  w.beginArray();
  for (const auto& a : s.alba) {
    w.beginObject();
    w.key("role");
    w.value(a.role);
    w.key("xp");
    w.value(a.xp);
    w.endObject();
  }
  w.endArray();
  w.key("arc");
  w.beginObject();
  w.key("best");
  plainMap(w, s.arc.best);
  w.key("day");
  w.value(s.arc.day);
  w.key("plays");
  w.value(s.arc.plays);
  w.endObject();
  w.key("bal");
  w.value(s.bal);
  w.key("boiler");
  w.number(s.boiler);
  w.key("burnout");
  plainMap(w, s.burnout);
  w.key("buzz");
  w.beginObject();
  w.key("days");
  w.value(s.buzz.days);
  w.key("pct");
  w.value(s.buzz.pct);
  w.endObject();
  w.key("caps");
  plainMap(w, s.caps);
  w.key("cards");
  plainList(w, s.cards);
  w.key("celebs");
  mapOf(w, s.celebs, [&](const CelebRecord& c) {
    w.beginObject();
    w.key("bad");
    w.value(c.bad);
    w.key("n");
    w.value(c.n);
    w.key("rec");
    w.value(c.rec);
    w.endObject();
  });
  w.key("closed");
  w.value(s.closed);
  w.key("comeLast");
  w.number(s.comeLast);
  w.key("daily");
  w.beginObject();
  w.key("last");
  w.value(s.daily.last);
  w.key("streak");
  w.value(s.daily.streak);
  w.endObject();
  w.key("day");
  w.value(s.day);
  w.key("decos");
  mapOf(w, s.decos, [&](const std::vector<std::string>& list) { plainList(w, list); });
  w.key("dex");
  mapOf(w, s.dex, [&](const DexEntry& d) {
    w.beginObject();
    w.key("best");
    w.value(d.best);
    w.key("n");
    w.value(d.n);
    w.endObject();
  });
  // As in toJson, an absent dir or ending writes neither key nor null.
  if (s.dir) {
    w.key("dir");
    w.value(*s.dir);
  }
  w.key("ee");
  plainList(w, s.ee);
  if (s.ending) {
    w.key("ending");
    w.value(*s.ending);
  }
  w.key("exposeLast");
  w.value(s.exposeLast);
  w.key("fails");
  w.value(s.fails);
  w.key("fatigue");
  // Fatigue values use the same whole-number rule as toJson's mapOf(s.fatigue, number).
  mapOf(w, s.fatigue, [&](double x) { w.number(x); });
  w.key("fumDay");
  w.value(s.fumDay);
  w.key("grade");
  w.value(s.grade);
  w.key("hellLast");
  w.value(s.hellLast);
  w.key("hellWins");
  w.value(s.hellWins);
  w.key("hyg");
  w.value(s.hyg);
  w.key("hygBadge");
  w.value(s.hygBadge);
  w.key("hygStreak");
  w.value(s.hygStreak);
  w.key("hygWarn");
  w.value(s.hygWarn);
  w.key("lastSeen");
  w.number(s.lastSeen);
  w.key("league");
  w.beginObject();
  w.key("best");
  w.value(s.league.best);
  w.key("crowns");
  w.value(s.league.crowns);
  w.key("day");
  w.value(s.league.day);
  w.key("last");
  w.value(s.league.last);
  w.key("pts");
  w.value(s.league.pts);
  w.key("rivals");
  plainList(w, s.league.rivals);
  w.key("season");
  w.value(s.league.season);
  w.key("tier");
  w.value(s.league.tier);
  w.endObject();
  w.key("memDay");
  w.value(s.memDay);
  w.key("memPrev");
  w.value(s.memPrev);
  w.key("memWins");
  w.value(s.memWins);
  w.key("members");
  w.value(s.members);
  w.key("missionDay");
  w.value(s.missionDay);
  w.key("missions");
  w.beginArray();
  for (const auto& m : s.missions) {
    w.beginObject();
    w.key("claimed");
    w.value(m.claimed);
    w.key("done");
    w.value(m.done);
    w.key("k");
    w.value(m.k);
    w.key("n");
    w.value(m.n);
    // The optional p sits between n and reward because that is its sorted place.
    if (m.p) {
      w.key("p");
      w.value(*m.p);
    }
    w.key("reward");
    w.value(m.reward);
    if (m.who) {
      w.key("who");
      w.value(*m.who);
    }
    w.endObject();
  }
  w.endArray();
  w.key("money");
  w.value(s.money);
  w.key("name");
  w.value(s.name);
  w.key("opts");
  w.beginObject();
  w.key("lang");
  w.value(s.opts.lang);
  w.key("music");
  w.value(s.opts.music);
  w.key("sound");
  w.value(s.opts.sound);
  w.key("vibe");
  w.value(s.opts.vibe);
  w.endObject();
  w.key("outfits");
  plainList(w, s.outfits);
  w.key("partyDay");
  w.value(s.partyDay);
  w.key("passport");
  plainMap(w, s.passport);
  w.key("perks");
  plainList(w, s.perks);
  w.key("price");
  w.value(s.price);
  // Promo, strike and weekly always write their key, with null when empty, matching toJson.
  w.key("promo");
  if (s.promo) {
    w.beginObject();
    w.key("day");
    w.value(s.promo->day);
    w.key("id");
    w.value(s.promo->id);
    w.endObject();
  } else {
    w.null();
  }
  w.key("rankClaim");
  w.value(s.rankClaim);
  w.key("regs");
  mapOf(w, s.regs, [&](const RegularRecord& r) {
    w.beginObject();
    w.key("aff");
    w.value(r.aff);
    w.key("ep");
    w.value(r.ep);
    w.endObject();
  });
  w.key("reviews");
  w.beginArray();
  for (const auto& r : s.reviews) {
    w.beginObject();
    w.key("day");
    w.value(r.day);
    w.key("gold");
    w.value(r.gold);
    w.key("issue");
    w.value(r.issue);
    w.key("item");
    // Here item precedes room even though toJson inserts room first. The stored order follows key
    // bytes, not insertion order.
    w.text(r.item);
    w.key("room");
    w.text(r.room);
    w.key("stars");
    w.value(r.stars);
    w.key("type");
    w.value(r.type);
    w.endObject();
  }
  w.endArray();
  w.key("rival");
  w.beginObject();
  w.key("days");
  w.value(s.rival.days);
  w.key("losses");
  w.value(s.rival.losses);
  w.key("mine");
  w.value(s.rival.mine);
  w.key("theirs");
  w.value(s.rival.theirs);
  w.key("wins");
  w.value(s.rival.wins);
  w.endObject();
  w.key("roomLv");
  plainMap(w, s.roomLv);
  w.key("roomSet");
  plainMap(w, s.roomSet);
  w.key("seenTut");
  w.value(s.seenTut);
  w.key("spins");
  w.value(s.spins);
  w.key("staffOn");
  plainMap(w, s.staffOn);
  w.key("staffXp");
  plainMap(w, s.staffXp);
  w.key("stats");
  w.beginObject();
  w.key("bestRevenue");
  w.value(s.stats.bestRevenue);
  w.key("bestStars");
  w.value(s.stats.bestStars);
  w.key("days3");
  w.value(s.stats.days3);
  w.key("fevers");
  w.value(s.stats.fevers);
  w.key("guests");
  w.value(s.stats.guests);
  w.key("haps");
  w.value(s.stats.haps);
  w.key("revenue");
  w.value(s.stats.revenue);
  w.endObject();
  w.key("stock");
  plainMap(w, s.stock);
  w.key("story");
  w.value(s.story);
  w.key("strike");
  if (s.strike) {
    w.beginObject();
    w.key("day");
    w.value(s.strike->day);
    w.key("hold");
    w.value(s.strike->hold);
    w.key("who");
    plainList(w, s.strike->who);
    w.endObject();
  } else {
    w.null();
  }
  w.key("strikeLast");
  w.value(s.strikeLast);
  w.key("suppliers");
  plainList(w, s.suppliers);
  w.key("themes");
  plainMap(w, s.themes);
  w.key("tours");
  mapOf(w, s.tours, [&](const TourRecord& t) {
    w.beginObject();
    w.key("n");
    w.value(t.n);
    w.key("ok");
    w.value(t.ok);
    w.endObject();
  });
  w.key("trust");
  w.value(s.trust);
  w.key("up");
  plainMap(w, s.up);
  // "v" falls between "up" and "wear" in byte order.
  w.key("v");
  w.value(s.v);
  w.key("wear");
  plainMap(w, s.wear);
  w.key("weekly");
  if (s.weekly) {
    w.beginObject();
    w.key("bonus");
    w.value(s.weekly->bonus);
    w.key("g");
    w.beginArray();
    for (const auto& g : s.weekly->g) {
      w.beginObject();
      w.key("claimed");
      w.value(g.claimed);
      w.key("got");
      w.value(g.got);
      w.key("k");
      w.value(g.k);
      w.key("need");
      w.value(g.need);
      w.endObject();
    }
    w.endArray();
    w.key("wk");
    w.value(s.weekly->wk);
    w.endObject();
  } else {
    w.null();
  }
  w.key("wish");
  w.value(s.wish);
  w.endObject();
  // The final endObject closes the top-level record, and take() trims out_ to exactly the written
  // text.
  return w.take();
}

// Returns nothing while a day is running or when no record is loaded, so nothing gets stored.
std::optional<std::string> saveGameText(App& app, double nowMs) {
  if (app.inDay || !app.save) return std::nullopt;
  // While a comeback is pending, lastSeen keeps its earlier value. Otherwise the live record is
  // stamped before the text is built, so memory and storage agree.
  if (!app.comebackPending) app.save->lastSeen = nowMs;
  return saveToText(*app.save);
}

}  // namespace pirel
