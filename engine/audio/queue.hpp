#pragma once
// A bounded single-producer single-consumer ring: the interface thread pushes commands, the audio
// thread pops them at the top of each render. Neither side ever waits or allocates, so the audio
// thread can never be held up by the interface.
#include <array>
#include <atomic>
#include <cstddef>

namespace pirel::audio {

template <class T, std::size_t N>
class SpscQueue {
  static_assert(N > 0);

 public:
  static constexpr std::size_t capacity() { return N; }

  // Producer side only. False when the ring is full; the item is dropped, nothing waits.
  bool push(const T& item) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t next = advance(tail);
    if (next == head_.load(std::memory_order_acquire)) return false;
    slots_[tail] = item;
    tail_.store(next, std::memory_order_release);
    return true;
  }

  // Consumer side only. False when the ring is empty.
  bool pop(T& item) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    item = slots_[head];
    head_.store(advance(head), std::memory_order_release);
    return true;
  }

 private:
  // One slot stays empty so that a full ring and an empty one look different.
  static constexpr std::size_t kSlots = N + 1;
  static std::size_t advance(std::size_t i) { return i + 1 == kSlots ? 0 : i + 1; }

  // The two indices on their own cache lines so the threads do not fight over one.
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
  alignas(64) std::array<T, kSlots> slots_{};
};

}  // namespace pirel::audio
