// The synthesiser's cost per device buffer: 10 ms at 48 kHz with a busy scene (twenty effect voices,
// the tune and the ambience). The audio thread has about 10 ms to fill it; the budget is 0.2 ms so
// the sound never stutters on a loaded machine.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/renderer.hpp"

namespace {

using namespace pirel::audio;

constexpr int kRate = 48000;
constexpr std::size_t kFrames = kRate / 100;
constexpr int kEffectVoices = 20;

// Sounds of every colour: square, sawtooth, triangle and sine notes, slides and noise bursts.
constexpr std::array<std::string_view, 10> kMix = {"chime", "bad", "coin", "splash", "fever",
                                                   "meow",  "alarm", "goal", "valve", "clean"};

void BM_RenderBusyTenMs(benchmark::State& state) {
  Renderer r(kRate, 1);
  r.playMusic(Mood::Day);
  r.setAmbience(true);
  std::vector<float> out(kFrames);
  std::size_t next = 0;
  // Into the tune and the ambience's fade-in, so the measured buffers are typical ones.
  for (int k = 0; k < 300; ++k) r.render(out.data(), out.size());
  double voices = 0;
  for (auto _ : state) {
    while (r.activeVoices(Bus::Effects) < kEffectVoices) r.play(kMix[next++ % kMix.size()], {.level = 5, .i = 1});
    voices += r.activeVoices();
    r.render(out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = benchmark::Counter(voices, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderBusyTenMs)->Unit(benchmark::kMicrosecond);

}  // namespace
