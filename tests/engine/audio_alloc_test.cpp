// The audio thread must never wait on the allocator: commands applied and buffers rendered take no
// memory once the renderer exists. Counted by replacing the global allocator for this program; only
// allocations made on a thread that asked to be counted are counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/audio/commands.hpp"
#include "engine/audio/renderer.hpp"

// AddressSanitizer brings an allocator of its own (array and aligned forms included) that a partial
// replacement here would mismatch; under it the count is not taken and the test is skipped.
#if defined(__SANITIZE_ADDRESS__)
#define PIREL_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIREL_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef PIREL_COUNT_ALLOCATIONS
#define PIREL_COUNT_ALLOCATIONS 1
#endif

namespace {
thread_local bool tCounting = false;
thread_local int tAllocations = 0;
}  // namespace

#if PIREL_COUNT_ALLOCATIONS
void* operator new(std::size_t n) {
  if (tCounting) ++tAllocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
// GCC, seeing these inlined where the library's own new was used, takes malloc and free for a
// mismatched pair; they are the pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace {

using namespace pirel::audio;

TEST(AudioRealtime, ApplyAndRenderAllocateNothing) {
  if (!PIREL_COUNT_ALLOCATIONS) GTEST_SKIP() << "the sanitizer's allocator is not counted";
  Renderer r(48000, 3);
  std::vector<float> out(480);
  const AudioCommand commands[] = {AudioCommand::ambience(true),      AudioCommand::playMusic(Mood::Day),
                                   AudioCommand::sound("fever"),      AudioCommand::sound("clean"),
                                   AudioCommand::sound("nope"),       AudioCommand::music(false),
                                   AudioCommand::effects(false),      AudioCommand::sound("chime"),
                                   AudioCommand::effects(true),       AudioCommand::playMusic(Mood::Night),
                                   AudioCommand::stopMusic(),         AudioCommand::ambience(false)};
  tCounting = true;
  for (int k = 0; k < 400; ++k) {
    r.apply(commands[k % std::size(commands)]);
    r.render(out.data(), out.size());
  }
  tCounting = false;
  EXPECT_EQ(tAllocations, 0);
  // The counter itself works.
  tCounting = true;
  ::operator delete(::operator new(8));  // a direct call, which the compiler may not leave out
  tCounting = false;
  EXPECT_EQ(tAllocations, 1);
}

}  // namespace
