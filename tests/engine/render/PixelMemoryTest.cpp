#include "engine/render/PixelMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kFrame = 1080u * 1920u * 4u;

bool OnAHugePageBoundary(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % (std::size_t{2} << 20) == 0; }

// SDL's large buffers come from the pixel memory, its small ones from the C library as before,
// and memory SDL took before the switch is still freed cleanly (the sanitizers would say).
TEST(PixelMemoryTest, SdlTakesLargeBuffersFromThePixelMemoryAndFreesWhatItTookBefore) {
  void* before = SDL_malloc(kFrame);
  ASSERT_NE(before, nullptr);
  UsePixelMemoryForSdl();
  UsePixelMemoryForSdl();
  SDL_free(before);

  auto* frame = static_cast<std::uint8_t*>(SDL_malloc(kFrame));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(OnAHugePageBoundary(frame));
  std::memset(frame, 7, kFrame);
  frame = static_cast<std::uint8_t*>(SDL_realloc(frame, kFrame * 2));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame[kFrame - 1], 7) << "a grown buffer keeps its bytes";
  SDL_free(frame);

  for (std::size_t bytes : {std::size_t{64}, kFrame}) {
    SCOPED_TRACE(bytes);
    auto* zeroed = static_cast<std::uint8_t*>(SDL_calloc(bytes / 4, 4));
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(zeroed[0], 0);
    EXPECT_EQ(zeroed[bytes - 1], 0);
    SDL_free(zeroed);
  }
  EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr) << "a size that overflows is refused";

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(static_cast<std::uint8_t*>(surface->pixels)[kFrame - 1], 0) << "a new surface is clear";
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
