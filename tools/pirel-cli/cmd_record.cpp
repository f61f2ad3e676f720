// Records: a new game, the load rules, and the values derived from a record.
#include <iostream>

#include "cli.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "engine/text/languages.hpp"

namespace pirel::cli {

namespace {

// --lang defaults to "ko"; the code is passed through languageOrEnglish before use.
std::string langOption(const Args& args) { return std::string(languageOrEnglish(args.optionOr("--lang", "ko"))); }

}  // namespace

int runNew(const Args& args) {
  // A new game takes no input record, so any positional word is refused.
  if (!args.positional.empty()) throw UsageError("unexpected argument " + inQuotes(args.positional[0]));
  // Both are asked for before any table is read, so a missing one is the error reported.
  args.required("--name");
  args.required("--lang");
  const std::string lang = langOption(args);
  const double now = args.now();
  printJson(toJson(newGameSave(ownerNameOption(args, lang), lang, now)));
  return 0;
}

int runSanitize(const Args& args) {
  const double now = args.now();
  const auto text = readInput(args.inputArg());
  const auto save = loadGameSaveText(text, langOption(args), now);
  // Unlike readRecord, input that is not a record prints null and still exits 0.
  printJson(save ? toJson(*save) : Json(nullptr));
  return 0;
}

int runDerive(const Args& args) {
  // Weather defaults to "mild"; it only affects workSpeed.
  const std::string weather = args.choice("--weather", kWeathers, "mild");
  const double now = args.now();
  const GameSave s = readRecord(args, langOption(args), now);
  Json staffLevel = Json::object(), joined = Json::object(), speed = Json::object(), eff = Json::object(),
       burnt = Json::object(), pending = Json::object();
  // Each per-staff object is keyed by the member's id, one entry for every member of kStaff.
  for (const auto& st : kStaff) {
    const std::string id(st.id);
    staffLevel[id] = staffLevelOf(s, id);
    joined[id] = staffJoined(s, id);
    speed[id] = workSpeed(s, id, weather);
    eff[id] = effort(s, id);
    burnt[id] = burntOut(s, id);
    pending[id] = pendingPerkLevel(s, id);
  }
  Json albaLevels = Json::array();
  // One level for each part-timer, from its xp, in the record's order.
  for (const auto& a : s.alba) albaLevels.push_back(albaLevel(a.xp));
  Json places = Json::object();
  // Only rooms present in roomLv get an entry; the level itself is not used.
  for (const auto& [room, lv] : s.roomLv) places[room] = roomPlaces(s, room);

  printJson({
      {"grade", gradeOf(s)},
      {"stockCap", stockCap(s)},
      {"decorScore", decorScore(s)},
      {"decorationCount", decorationCount(s)},
      {"vendingRate", vendingRate(s)},
      {"staffLevel", staffLevel},
      {"staffJoined", joined},
      {"workSpeed", speed},
      {"effort", eff},
      {"burntOut", burnt},
      {"tiredStaff", tiredStaff(s)},
      {"strikeDue", strikeDue(s)},
      {"partyReady", partyReady(s)},
      {"partyCost", partyCost(s)},
      {"reviewAverage", reviewAverage(s)},
      {"passportCount", passportCount(s)},
      {"albaLevel", albaLevels},
      {"albaSlots", albaSlots(gradeOf(s))},
      {"roomPlaces", places},
      {"pendingPerkLevel", pending},
  });
  return 0;
}

}  // namespace pirel::cli
