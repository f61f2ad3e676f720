// Days: the plan of the record's next day, and whole days played headless by a bot.
#include <chrono>
#include <cmath>
#include <ctime>

#include "cli.hpp"
#include "engine/day/day.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::cli {

namespace {

using Json = nlohmann::json;

GameSave readDayRecord(const Args& args) {
  auto save = loadGameSaveText(readInput(args.inputArg()), "ko", 0);
  if (!save) throw UsageError("the input is not a saved record (not JSON, not an object, or not version 2)");
  return *save;
}

std::uint32_t seedOption(const Args& args) {
  if (!args.option("--seed")) throw UsageError("--seed is required");
  const double v = args.number("--seed", 0);
  if (v < 0 || v > 4294967295.0 || std::floor(v) != v) throw UsageError("--seed takes a whole number from 0 to 4294967295");
  return static_cast<std::uint32_t>(v);
}

// --date, else the local date of the machine's clock.
LocalDate dateOption(const Args& args) {
  if (const auto d = args.option("--date")) {
    if (!isDateKey(std::string_view(*d))) throw UsageError("--date takes YYYY-MM-DD, not '" + *d + "'");
    const LocalDate date{std::stoi(d->substr(0, 4)), std::stoi(d->substr(5, 2)), std::stoi(d->substr(8, 2))};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) throw UsageError("--date '" + *d + "' is not a date");
    return date;
  }
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Json orNull(std::string_view v) { return v.empty() ? Json(nullptr) : Json(std::string(v)); }

Json goalJson(const DayGoal& g) {
  Json j = {{"t", g.t}, {"n", g.n}};
  if (g.t == "visits") {
    Json rooms = Json::array();
    for (auto r : g.rooms) rooms.push_back(r);
    j["rooms"] = rooms;
  }
  if (g.t == "item") j["item"] = g.item;
  if (g.t == "type") j["cust"] = g.cust.empty() ? std::string_view("regular") : g.cust;
  return j;
}

Json pairs(const std::vector<PlannedEvent>& list) {
  Json out = Json::array();
  for (const auto& e : list) out.push_back(Json::array({e.at, e.id}));
  return out;
}

}  // namespace

int runPlan(const Args& args) {
  GameSave save = readDayRecord(args);
  const auto seed = seedOption(args);
  const auto date = dateOption(args);
  Mulberry32 g(dayPlanSeed(save.day));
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

int runSimulate(const Args& args) {
  GameSave save = readDayRecord(args);
  const auto seed = seedOption(args);
  const auto date = dateOption(args);
  const std::string botName = args.optionOr("--bot", "average");
  const auto level = botLevelFromName(botName);
  if (!level) throw UsageError("--bot takes idle, novice, average or expert, not '" + botName + "'");
  const double days = args.number("--days", 1);
  if (days != 1) throw UsageError("--days: only one day can be played until days are settled");

  const int day = save.day;
  const int story = save.story;
  DaySession s = planDay(save, seed, date);
  Bot bot = makeBot(*level, seed ^ 0x9E3779B9u);
  playDay(bot, save, s, 1.0 / 60);
  const auto p = goalProgress(save, s);
  const auto& st = s.stats;
  printJson({
      {"day", day},
      {"story", story},
      {"bot", botLevelName(*level)},
      {"seed", seed},
      {"goal", goalJson(s.goal)},
      {"goalCur", p.cur},
      {"goalDone", p.done},
      {"stars", dayStars(s)},
      {"mood", st.moodN ? st.moodSum / st.moodN : 0.0},
      {"trustChange", trustChange(s)},
      {"guests", st.guests},
      {"left", st.left},
      {"revenue", st.revenue},
      {"snacks", st.snacks},
      {"tips", st.tips},
      {"fees", st.fees},
      {"shop", st.shop},
      {"fines", st.fines},
      {"guide", st.guide},
      {"fixes", st.fixes},
      {"cleans", st.cleans},
      {"fevers", st.fevers},
      {"maxCombo", st.maxCombo},
      {"haps", st.haps},
      {"groups", st.groups},
      {"groupOk", st.groupOk},
      {"flashN", st.flashN},
      {"flashOk", st.flashOk},
      {"bugKill", st.bugKill},
      {"boiler", s.boiler},
      {"taps", bot.taps},
  });
  return 0;
}

}  // namespace pirel::cli
