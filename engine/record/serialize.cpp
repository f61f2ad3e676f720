#include <cmath>

#include "engine/record/save_record.hpp"

namespace pirel {

namespace {

// Whole numbers are written without a fraction so the stored text reads as the player's data;
// fractions (fatigue, boiler) are written in the shortest form that reads back to the same double.
Json number(double x) {
  if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9007199254740992.0) return static_cast<std::int64_t>(x);
  return x;
}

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

Json optionalText(const std::optional<std::string>& v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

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
  if (s.dir) j["dir"] = *s.dir;
  if (s.ending) j["ending"] = *s.ending;
  j["cards"] = s.cards;
  Json missions = Json::array();
  for (const auto& m : s.missions) {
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

std::string saveToText(const GameSave& save) {
  // Replace rather than throw on invalid UTF-8: a name typed by the player must never stop a save.
  return toJson(save).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> saveGameText(App& app, double nowMs) {
  if (app.inDay || !app.save) return std::nullopt;
  app.save->lastSeen = nowMs;
  return saveToText(*app.save);
}

}  // namespace pirel
