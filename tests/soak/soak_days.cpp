// The long soak: a thousand simulated days per bot, far more than a player plays, to find what only
// shows late (a list that never stops growing, a value drifting out of its range, a record the loader
// would repair). After every day the record must be a fixed point of the loader's repair and survive
// its own text; the day's report must make sense; resident memory must not keep climbing.
// Not part of CTest (it runs for minutes): `soak_days [--days N] [--bot NAME|all] [--seed N]`.
// Prints one line per bot; exits 1 at the first broken rule, with the day and what broke.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/evening/settle_sim.hpp"
#include "engine/meta/clock.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// Resident set and its high-water mark, in KiB, from the kernel's view of this process.
struct Memory {
  long rssKb = 0;
  long peakKb = 0;
};

Memory memoryNow() {
  Memory m;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.rssKb = std::strtol(line.c_str() + 6, nullptr, 10);
    if (line.rfind("VmHWM:", 0) == 0) m.peakKb = std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return m;
}

[[noreturn]] void broken(std::string_view bot, int day, const std::string& what) {
  std::cerr << "soak " << bot << ": day " << day << ": " << what << '\n';
  std::exit(1);
}

struct Figures {
  double seconds = 0;
  int closedDays = 0;
  std::size_t recordBytesEarly = 0;  // after the first tenth of the run
  std::size_t recordBytesEnd = 0;
  Memory early;
  Memory end;
};

// The rules every day must keep, whatever the bot did.
void checkDay(std::string_view bot, const GameSave& before, const GameSave& after, const SimDay& d, const Clock& clock) {
  const int day = before.day;
  if (after.day != before.day + 1) broken(bot, day, "the record went to day " + std::to_string(after.day));
  if (after.story < before.story) broken(bot, day, "the story went back");
  if (after.ach.size() < before.ach.size()) broken(bot, day, "an achievement was lost");
  if (after.ee.size() < before.ee.size()) broken(bot, day, "an easter egg was lost");
  if (d.report) {
    const DayReport& r = *d.report;
    if (r.stars < 0 || r.stars > 3) broken(bot, day, "stars " + std::to_string(r.stars));
    if (r.guests < 0 || r.left < 0) broken(bot, day, "a negative count of guests");
    if (r.revenue < 0 || r.costs.total < 0) broken(bot, day, "negative revenue or costs");
    if (r.revenue - r.costs.total + r.members.fee - r.members.refund != r.profit) broken(bot, day, "profit does not add up");
    // A guest on the way out who is not angry may still lose mood to a missed request, so the
    // average can dip under 0; it can never pass 100.
    if (!(r.mood >= -100 && r.mood <= 100)) broken(bot, day, "mood " + std::to_string(r.mood) + " out of range");
  }
  const Json json = toJson(after);
  const auto repaired = sanitizeGameSave(json, after.opts.lang, clock.nowMs);
  if (!repaired) broken(bot, day, "the loader refuses the record");
  if (!(*repaired == after)) {
    const Json diff = Json::diff(json, toJson(*repaired));
    broken(bot, day, "the loader repairs the record: " + diff.dump().substr(0, 600));
  }
  const auto reloaded = loadGameSaveText(saveToText(after), after.opts.lang, clock.nowMs);
  if (!reloaded || !(*reloaded == after)) broken(bot, day, "the record does not survive its own text");
}

Figures soak(BotLevel level, std::uint32_t seed, int days) {
  const std::string_view bot = botLevelName(level);
  LocalDate start{2026, 3, 2};
  Clock clock{static_cast<double>(daysFromCivil(start)) * 86400000.0, start};
  GameSave save = newGameSave("Soak", "ko", clock.nowMs);
  const SimHooks hooks = botHabits(level, seed);
  Figures f;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < days; ++i) {
    const GameSave before = save;
    const SimDay d = simulateDay(save, level, seed, clock, hooks, 1.0 / 60);
    if (d.closed) ++f.closedDays;
    checkDay(bot, before, save, d, clock);
    clock = nextDayClock(clock);
    if (i + 1 == days / 10) {
      f.early = memoryNow();
      f.recordBytesEarly = saveToText(save).size();
    }
  }
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  f.end = memoryNow();
  f.recordBytesEnd = saveToText(save).size();
  std::printf("soak bot=%s days=%d seconds=%.1f closed=%d money=%lld grade=%d achievements=%zu "
              "record_bytes=%zu->%zu rss_kb=%ld->%ld peak_kb=%ld\n",
              std::string(bot).c_str(), days, f.seconds, f.closedDays, static_cast<long long>(save.money), gradeOf(save),
              save.ach.size(), f.recordBytesEarly, f.recordBytesEnd, f.early.rssKb, f.end.rssKb, f.end.peakKb);
  std::fflush(stdout);
  return f;
}

[[noreturn]] void usage() {
  std::cerr << "usage: soak_days [--days N] [--bot idle|novice|average|expert|all] [--seed N]\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  int days = 1000;
  std::string bot = "all";
  std::uint32_t seed = 7;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) usage();
    const std::string v = argv[++i];
    char* end = nullptr;
    if (a == "--days") {
      const long n = std::strtol(v.c_str(), &end, 10);
      if (*end != '\0' || n < 10 || n > 100000) usage();
      days = static_cast<int>(n);
    } else if (a == "--seed") {
      const unsigned long n = std::strtoul(v.c_str(), &end, 10);
      if (*end != '\0' || v.empty() || v[0] == '-' || n > 0xFFFFFFFFul) usage();
      seed = static_cast<std::uint32_t>(n);
    } else if (a == "--bot") {
      bot = v;
    } else {
      usage();
    }
  }
  std::vector<BotLevel> levels;
  for (const BotLevel l : {BotLevel::Idle, BotLevel::Novice, BotLevel::Average, BotLevel::Expert}) {
    if (bot == "all" || bot == botLevelName(l)) levels.push_back(l);
  }
  if (levels.empty()) usage();
  for (const BotLevel l : levels) {
    const Figures f = soak(l, seed, days);
    // Flat: what the rest of the run adds on top of its first tenth stays small. The record itself
    // is allowed to grow a little (collections fill up); the process must not.
    constexpr long kSlackKb = 16 * 1024;
    if (f.end.rssKb > f.early.rssKb + kSlackKb) {
      broken(botLevelName(l), days, "resident memory grew from " + std::to_string(f.early.rssKb) + " KiB to " +
                                        std::to_string(f.end.rssKb) + " KiB");
    }
  }
  return 0;
}
