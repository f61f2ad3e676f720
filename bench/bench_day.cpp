// The day engine's cost per frame: one step with a full house, and a whole day played by the expert
// bot at 60 frames a second.
#include <benchmark/benchmark.h>

#include "bench_records.hpp"
#include "engine/day/day.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace {

using namespace pirel;

constexpr LocalDate kDate{2026, 3, 16};

using bench::busyRecord;

// A session mid-day with 150 guests spread over the rooms.
void BM_StepWith150Guests(benchmark::State& state) {
  GameSave base = busyRecord();
  DaySession start = planDay(base, 7, kDate);
  start.schedule.clear();
  start.t = start.len * 0.5;
  for (int i = 0; i < 150; ++i) spawnGuest(base, start, "sport");
  // Let them spread into rooms and queues.
  for (int i = 0; i < 40; ++i) {
    stepDay(base, start, 0.1);
    start.events.clear();
  }
  while (start.custs.size() < 150) spawnGuest(base, start, "family");
  GameSave save = base;
  DaySession s = start;
  int steps = 0;
  for (auto _ : state) {
    stepDay(save, s, 0.1);
    s.events.clear();
    if (++steps == 50) {  // keep the house full
      state.PauseTiming();
      save = base;
      s = start;
      steps = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_StepWith150Guests)->Unit(benchmark::kMicrosecond);

void BM_WholeDayExpertBot(benchmark::State& state) {
  const GameSave base = busyRecord();
  std::uint32_t seed = 1;
  for (auto _ : state) {
    GameSave save = base;
    DaySession s = planDay(save, seed++, kDate);
    Bot bot = makeBot(BotLevel::Expert, seed);
    playDay(bot, save, s, 1.0 / 60);
    benchmark::DoNotOptimize(s.stats.revenue);
  }
}
BENCHMARK(BM_WholeDayExpertBot)->Unit(benchmark::kMillisecond);

}  // namespace
