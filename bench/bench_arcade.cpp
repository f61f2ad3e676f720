// One display frame of each arcade frame game, busy: the model stepped at 60 frames a second with a
// press or a move every few frames, as a quick player gives them. Each must stay far under 0.2 ms.
#include <benchmark/benchmark.h>

#include "engine/arcade/games.hpp"
#include "engine/arcade/model.hpp"

using namespace pirel;

namespace {

void BM_ArcadeFrame(benchmark::State& state, std::string_view id) {
  const double dt = 1.0 / 60;
  std::unique_ptr<ArcadeModel> m;
  double t = 0;
  std::uint32_t seed = 1;
  int frame = 0;
  for (auto _ : state) {
    if (!m || m->grade()) {
      state.PauseTiming();
      m = makeArcadeModel(id, seed++);
      t = 0;
      state.ResumeTiming();
      if (!m) {
        state.SkipWithError("game not built");
        return;
      }
    }
    ++frame;
    if (frame % 6 == 0) m->input("press", frame % 9, 0.2 + 0.06 * (frame % 10), 0.5);
    if (frame % 6 == 3) m->input("move", -1, 0.1 * (frame % 10), 0.5);
    if (frame % 12 == 9) m->input("release");
    if (frame % 15 == 0) m->input("swipe", frame % 4);
    t += dt;
    // A long-running game's countdown ends after 30 s of frames; then a new one starts.
    m->frame(dt, std::max(0.0, m->countdown() - t));
    benchmark::DoNotOptimize(m->takeCues());
    if (t > 60) m.reset();
  }
}

// What the view reads each frame.
void BM_ArcadeView(benchmark::State& state, std::string_view id) {
  const auto m = makeArcadeModel(id, 3);
  if (!m) {
    state.SkipWithError("game not built");
    return;
  }
  for (int k = 0; k < 120; ++k) m->frame(1.0 / 60, m->countdown() > 0 ? m->countdown() - k / 60.0 : 0);
  for (auto _ : state) benchmark::DoNotOptimize(m->view());
}

const bool registered = [] {
  for (const ArcadeMaker& g : kArcadeMakers) {
    benchmark::RegisterBenchmark(("BM_ArcadeFrame/" + std::string(g.id)).c_str(), BM_ArcadeFrame, g.id);
    benchmark::RegisterBenchmark(("BM_ArcadeView/" + std::string(g.id)).c_str(), BM_ArcadeView, g.id);
  }
  return true;
}();

}  // namespace
