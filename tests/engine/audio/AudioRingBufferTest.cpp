#include "engine/audio/AudioRingBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Mono frames numbered first, first + 1, ...
std::vector<float> Numbered(int first, int count) {
  std::vector<float> v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) v[static_cast<size_t>(i)] = static_cast<float>(first + i);
  return v;
}

std::vector<float> PopFrames(AudioRingBuffer& ring, int count, int* copied = nullptr) {
  std::vector<float> out(static_cast<size_t>(count), -1.0f);
  const int n = ring.Pop(out.data(), count);
  if (copied) *copied = n;
  return out;
}

// Capacity 8 frames, playback starts once 4 are buffered.
TEST(AudioRingBuffer, WaitsForThePrimeDropsTheOldestAndPrimesAgainAfterAnUnderrun) {
  AudioRingBuffer ring(8, 4, 1);
  int copied = -1;

  ring.Push(Numbered(1, 3).data(), 3);
  EXPECT_EQ(PopFrames(ring, 2, &copied), (std::vector<float>{0, 0})) << "not primed yet: silence";
  EXPECT_EQ(copied, 0);
  EXPECT_EQ(ring.Buffered(), 3);

  ring.Push(Numbered(4, 7).data(), 7);  // 10 frames into 8: frames 1 and 2 go
  EXPECT_EQ(ring.DroppedFrames(), 2);
  EXPECT_EQ(ring.Buffered(), 8);
  EXPECT_EQ(PopFrames(ring, 5, &copied), (std::vector<float>{3, 4, 5, 6, 7}));
  EXPECT_EQ(copied, 5);

  // Three left: the pop drains them, pads with silence, and the ring waits for a prime again.
  EXPECT_EQ(PopFrames(ring, 5, &copied), (std::vector<float>{8, 9, 10, 0, 0}));
  EXPECT_EQ(copied, 3);
  ring.Push(Numbered(11, 2).data(), 2);
  EXPECT_EQ(PopFrames(ring, 2, &copied), (std::vector<float>{0, 0}));
  ring.Push(Numbered(13, 2).data(), 2);
  EXPECT_EQ(PopFrames(ring, 4, &copied), (std::vector<float>{11, 12, 13, 14}));

  // A push longer than the whole ring keeps only its newest frames.
  ring.Push(Numbered(100, 20).data(), 20);
  EXPECT_EQ(ring.DroppedFrames(), 2 + 12);
  EXPECT_EQ(PopFrames(ring, 8), Numbered(112, 8));
}

// The main thread pushes while the device thread pops, as with a real audio device: frames come
// out whole (both channels of one frame), in order, each at most once, and every frame pushed is
// either played, dropped or still buffered.
TEST(AudioRingBuffer, FramesCrossFromThePushingThreadToThePoppingOneWholeAndInOrder) {
  constexpr int kFrames = 40000;
  AudioRingBuffer ring(512, 64, 2);
  std::atomic<bool> pushed{false};
  std::thread producer([&] {
    std::vector<float> block;
    for (int first = 1; first <= kFrames; first += 97) {
      const int n = std::min(97, kFrames + 1 - first);
      block.clear();
      for (int i = 0; i < n; ++i) block.insert(block.end(), 2, static_cast<float>(first + i));
      ring.Push(block.data(), n);
      std::this_thread::yield();
    }
    pushed = true;
  });

  std::int64_t played = 0;
  float last = 0;
  bool ordered = true, whole = true;
  std::vector<float> out(2 * 128);
  for (bool finished = false; !finished;) {
    finished = pushed.load();  // one more pass after the producer is done
    const int n = ring.Pop(out.data(), 128);
    for (int i = 0; i < n; ++i) {
      whole = whole && out[2 * i] == out[2 * i + 1];
      ordered = ordered && out[2 * i] > last;
      last = out[2 * i];
    }
    played += n;
  }
  producer.join();

  EXPECT_TRUE(whole) << "a frame's channels came from different pushes";
  EXPECT_TRUE(ordered) << "a frame came out twice or out of order";
  EXPECT_EQ(played + ring.DroppedFrames() + ring.Buffered(), kFrames);
}

}  // namespace
}  // namespace engine
