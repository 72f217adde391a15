#pragma once
// A PNG writer for screenshots, where time counts more than bytes: RGBA8 rows go out unfiltered,
// and the deflate stream repeats a run of one colour (the pixel before) or of the row above as
// back-references, with deflate's fixed codes for everything. On the game's flat colours this is
// several times faster than zlib's fastest level and about as small; on noise it is larger.
#include <cstdint>
#include <vector>

namespace engine {

// The widest picture the writer takes: the row above must lie within deflate's 32 KiB window.
inline constexpr int kFastPngMaxWidth = (32768 - 1) / 4;

// The PNG of `h` rows of `w` RGBA8 pixels, top row first; empty when the size is outside
// 1..kFastPngMaxWidth wide or 0 high.
std::vector<std::uint8_t> EncodeFastPng(const std::uint8_t* rgba, int w, int h);

}  // namespace engine
