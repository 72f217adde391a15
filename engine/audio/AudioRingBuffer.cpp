/*
 * Moves interleaved float frames between two threads through a fixed circular store. The read
 * index marks the oldest frame and size counts those held; the write place is derived from the
 * two. Push gives up old frames to fit new ones, while Pop pads with silence and hands out sound
 * only while primed. Counts and places are in frames, and the copies scale them by channels.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine {

// prime is held to the capacity: size cannot pass the capacity, so a larger value would keep Pop
// silent for good.
AudioRingBuffer::AudioRingBuffer(int capacityFrames, int primeFrames, int channelCount)
    : data(static_cast<size_t>(capacityFrames) * static_cast<size_t>(channelCount)),
      capacity(capacityFrames),
      prime(std::min(primeFrames, capacityFrames)),
      channels(channelCount) {}

void AudioRingBuffer::Push(const float* frames, int count) {
  std::lock_guard lock(mutex);
  if (count > capacity) {
    dropped += count - capacity;
    frames += static_cast<size_t>(count - capacity) * static_cast<size_t>(channels);
    count = capacity;
  }
  // With capacity 4, size 3, read 2 and count 2, one frame must go: read becomes 3, size 2, and
  // writing starts at (3 + 2) % 4 = 1.
  const int overflow = size + count - capacity;
  if (overflow > 0) {
    read = (read + overflow) % capacity;
    size -= overflow;
    dropped += overflow;
  }
  int write = (read + size) % capacity;
  for (int done = 0; done < count;) {
    const int run = std::min(count - done, capacity - write);
    std::memcpy(&data[static_cast<size_t>(write) * channels], frames + static_cast<size_t>(done) * channels,
                sizeof(float) * static_cast<size_t>(run) * channels);
    done += run;
    write = (write + run) % capacity;
  }
  size += count;
}

int AudioRingBuffer::Pop(float* out, int count) {
  std::lock_guard lock(mutex);
  if (!primed && size >= prime) primed = true;
  int copied = 0;
  if (primed) {
    while (copied < count && size > 0) {
      const int run = std::min({count - copied, size, capacity - read});
      std::memcpy(out + static_cast<size_t>(copied) * channels, &data[static_cast<size_t>(read) * channels],
                  sizeof(float) * static_cast<size_t>(run) * channels);
      copied += run;
      size -= run;
      read = (read + run) % capacity;
    }
    // Only a short read ends the primed state; a read that drains the buffer exactly leaves it
    // set.
    if (copied < count) primed = false;
  }
  std::memset(out + static_cast<size_t>(copied) * channels, 0,
              sizeof(float) * static_cast<size_t>(count - copied) * channels);
  return copied;
}

int AudioRingBuffer::Buffered() const {
  std::lock_guard lock(mutex);
  return size;
}

std::int64_t AudioRingBuffer::DroppedFrames() const {
  std::lock_guard lock(mutex);
  return dropped;
}

}  // namespace engine
