// The end of a business day: the settlement alone, and a whole day (day start, plan, the expert
// bot at 60 frames a second, settlement, evening close) as `pirel-cli simulate` plays it.
#include <benchmark/benchmark.h>

#include "bench_records.hpp"
#include "engine/day/day.hpp"
#include "engine/evening/settle_sim.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace {

using namespace pirel;

constexpr Clock kClock{1773619200000.0, {2026, 3, 16}};

// The busy free-play record with members and a full review list, so every settlement step works.
GameSave settleRecord() {
  GameSave save = bench::busyRecord();
  save.members = 60;
  for (int r = 0; r < 12; ++r) save.reviews.push_back(Review{.type = "solo", .stars = 4, .day = 48 + r});
  return save;
}

void BM_SettleOnly(benchmark::State& state) {
  GameSave base = settleRecord();
  DaySession played = planDay(base, 3, kClock.today);
  Bot bot = makeBot(BotLevel::Expert, 3);
  playDay(bot, base, played, 1.0 / 60);
  for (auto _ : state) {
    GameSave save = base;
    const DayReport r = settleDay(save, played, kClock);
    benchmark::DoNotOptimize(r.profit);
  }
}
BENCHMARK(BM_SettleOnly)->Unit(benchmark::kMicrosecond);

void BM_FullDayExpertBot(benchmark::State& state) {
  const GameSave base = settleRecord();
  std::uint32_t seed = 1;
  for (auto _ : state) {
    GameSave save = base;
    const SimDay d = simulateDay(save, BotLevel::Expert, seed++, kClock, {}, 1.0 / 60);
    benchmark::DoNotOptimize(d.report->profit);
  }
}
BENCHMARK(BM_FullDayExpertBot)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
