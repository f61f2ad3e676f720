// Days: the plan of the record's next day, and whole days played headless by a bot and settled.
#include <chrono>
#include <ctime>
#include <fstream>

#include "cli.hpp"
#include "engine/day/day.hpp"
#include "engine/evening/evening_bot.hpp"
#include "engine/evening/settle_sim.hpp"
#include "engine/meta/league.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::cli {

namespace {

using Json = nlohmann::json;

std::uint32_t seedOption(const Args& args) {
  // The range is the whole uint32 range, so the cast cannot wrap.
  return static_cast<std::uint32_t>(parseInteger("--seed", args.required("--seed"), 0, 4294967295));
}

// --date, else the local date of the machine's clock.
LocalDate dateOption(const Args& args) {
  if (const auto d = args.date("--date")) return *d;
  // Without --date the result follows the machine's clock and time zone, so two runs may differ;
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// An empty string is printed as JSON null rather than "".
Json orNull(std::string_view v) { return v.empty() ? Json(nullptr) : Json(std::string(v)); }

Json goalJson(const DayGoal& g) {
  Json j = {{"t", g.t}, {"n", g.n}};
  if (g.t == "visits") {
    Json rooms = Json::array();
    for (auto r : g.rooms) rooms.push_back(r);
    j["rooms"] = rooms;
  }
  if (g.t == "item") j["item"] = g.item;
  // A "type" goal with no customer kind is reported as "regular".
  if (g.t == "type") j["cust"] = g.cust.empty() ? std::string_view("regular") : g.cust;
  return j;
}

Json pairs(const std::vector<PlannedEvent>& list) {
  Json out = Json::array();
  // Each event is printed as a two-element array, [at, id].
  for (const auto& e : list) out.push_back(Json::array({e.at, e.id}));
  return out;
}

}  // namespace

int runPlan(const Args& args) {
  const auto seed = seedOption(args);
  const auto date = dateOption(args);
  GameSave save = readRecord(args, "ko", 0);
  // makeDayPlan gets its own generator seeded from the record's day, while planDay gets --seed;
  // night, base and guests come from the plan, the other fields from the session.
  Mulberry32 g(dayPlanSeed(save.day));
  // Rooms are opened before both plans are made, so both see them; the changed record is never
  // written back.
  openUnlockedRooms(save);
  const DayPlan plan = makeDayPlan(save, g, date);
  const DaySession s = planDay(save, seed, date);
  Json open = Json::array();
  for (auto r : s.open) open.push_back(r);
  Json flash = Json::array(), breaks = Json::array();
  for (double t : s.flashPlan) flash.push_back(t);
  for (double t : s.breaks) breaks.push_back(t);
  printJson({
      {"goal", goalJson(s.goal)},
      {"weather", s.weather},
      {"night", plan.night},
      {"hell", orNull(s.hell)},
      {"market", s.market},
      {"memDay", s.memDay},
      {"base", plan.base},
      {"guests", plan.guests},
      {"price", s.price},
      {"len", s.len},
      {"closeHour", s.closeHour},
      {"open", open},
      {"tags", s.tags},
      {"trend", orNull(s.trend)},
      {"theme", orNull(s.theme)},
      {"schedule", s.schedule.size()},
      {"hapPlan", pairs(s.hapPlan)},
      {"flashPlan", flash},
      {"breaks", breaks},
      {"groupPlan", pairs(s.groupPlan)},
      {"namedPlan", pairs(s.namedPlan)},
      {"celeb", s.celeb ? Json{{"id", s.celeb->id}, {"at", s.celeb->at}} : Json(nullptr)},
      {"goldLeft", s.goldLeft},
      {"memLeft", s.memLeft},
      {"load", s.load},
  });
  return 0;
}

namespace {

// The clock of the first simulated day: --now, else midnight UTC of the date.
double nowOption(const Args& args, const LocalDate& date) {
  // Presence is tested, not value, so an explicit --now 0 is used as 0 instead of the date's
  // midnight.
  if (args.option("--now")) return args.now();
  // The day count times 86400000 ms: a date one day after 1970-01-01 gives 86400000.
  return static_cast<double>(daysFromCivil(date)) * 86400000.0;
}

constexpr std::string_view kBots[] = {"idle", "novice", "average", "expert"};

Json leagueJson(const GameSave& save) {
  return {{"tier", kLeagueTiers[static_cast<std::size_t>(save.league.tier)].id}, {"rank", leagueRank(save.league)},
          {"day", save.league.day}, {"season", save.league.season}};
}

}  // namespace

int runSimulate(const Args& args) {
  const auto seed = seedOption(args);
  const auto date = dateOption(args);
  // The name has passed parseChoice over kBots, so botLevelFromName is handed only one of those
  // four names.
  const BotLevel level = botLevelFromName(args.choice("--bot", kBots, "average")).value();
  const auto days = args.integer("--days", 1, 100000, 1);
  Clock clock{nowOption(args, date), date};
  // Giving --name starts a new game at the first day's clock; without it the record is read from
  // FILE with a clock of 0.
  const bool fresh = args.option("--name").has_value();
  if (fresh && !args.positional.empty()) throw UsageError("--name starts a new game: no input record");
  GameSave save = fresh ? newGameSave(ownerNameOption(args, "ko"), "ko", clock.nowMs) : readRecord(args, "ko", 0);

  const SimHooks hooks = botHabits(level, seed);
  for (std::int64_t i = 0; i < days; ++i) {
    // Day and story are taken before simulateDay advances them, so each line names the day played,
    // while money, trust and the rest are the values after it.
    const int day = save.day;
    const int story = save.story;
    const SimDay d = simulateDay(save, level, seed, clock, hooks, 1.0 / 60);
    Json line = {{"day", day}, {"story", story}, {"money", save.money}, {"trust", save.trust}, {"grade", gradeOf(save)},
                 {"members", save.members}, {"hyg", save.hyg}, {"league", leagueJson(save)}, {"achievements", save.ach.size()}};
    // A closed day has no report, so only the record fields are printed; the report is
    // dereferenced only on the other branch.
    if (d.closed) {
      line["closed"] = true;
    } else {
      const DayReport& r = *d.report;
      line.update({{"bot", botLevelName(level)},
                   {"seed", seed},
                   {"stars", r.stars},
                   {"guests", r.guests},
                   {"left", r.left},
                   {"mood", r.mood},
                   {"revenue", r.revenue},
                   {"costs", r.costs.total},
                   {"profit", r.profit},
                   {"trustDelta", r.trustDelta},
                   {"goalMet", r.goalMet},
                   {"leagueGained", r.league ? Json(r.league->gained) : Json(nullptr)},
                   {"rival", r.rival ? Json{{"win", r.rival->win}, {"prize", r.rival->prize}} : Json(nullptr)},
                   {"expose", r.expose.has_value()},
                   {"newCard", r.newCard},
                   {"newAchievements", d.close.achievements.size() + r.achievements.size()}});
    }
    printJson(line);
    // The clock moves to the next day after every simulated day, closed or not.
    clock = nextDayClock(clock);
  }
  if (const auto out = args.option("--out")) {
    // The record is written once, after all the days, with a closing newline; the per-day lines go
    // to standard output either way.
    writeOutputFile(*out, saveToText(save) + "\n");
  }
  return 0;
}

}  // namespace pirel::cli
