#pragma once
// Stereo frames handed from the main thread (which mixes) to the audio device's callback thread.
// A mutex guards it; both sides hold it only to copy. When the main thread runs ahead, the oldest
// frames are dropped so latency stays bounded; after an underrun the reader waits until a few
// frames are buffered again, so the frame-to-frame jitter of the main thread does not crackle.
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class AudioRingBuffer {
 public:
  AudioRingBuffer(int capacityFrames, int primeFrames, int channels);

  void Push(const float* frames, int count);
  // Fills all count frames of out: buffered frames first, silence after. Returns the frames copied.
  int Pop(float* out, int count);
  int Buffered() const;
  std::int64_t DroppedFrames() const;

 private:
  mutable std::mutex mutex;
  std::vector<float> data;
  int capacity;
  int prime;
  int channels;
  int read = 0;
  int size = 0;
  bool primed = false;
  std::int64_t dropped = 0;
};

}  // namespace engine
