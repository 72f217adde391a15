/*
 * Checks the PNG writer by undoing its work in two ways: walking the chunks and inflating the data
 * with zlib to compare the stored rows, and loading the whole file as a texture to compare the
 * pixels. A table of paint functions supplies pictures whose repeats and sizes strain the
 * compression. The other tests cover sizes the writer refuses with an empty result, and the
 * texture encoder's fast level, which must still save those that are too wide.
 */
#include "engine/render/FastPng.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

using Pixels = std::vector<std::uint8_t>;

// PNG stores its integers with the highest byte first. The bytes are widened before shifting, as a
// plain byte would become a signed int and a shift by 24 could reach its sign bit.
std::uint32_t BigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Walks the file's chunks, checking each one's CRC, and inflates the picture data with zlib
// (which checks the stream's own checksum): the rows as stored, filter bytes included.
::testing::AssertionResult StoredRows(const Pixels& png, Pixels& rows) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0)
    return ::testing::AssertionFailure() << "no signature";
  Pixels stream;
  std::string order;
  for (std::size_t at = 8; at < png.size();) {
    // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, hence 12 beyond the data.
    // Checking this first keeps the read of the length within the file.
    if (at + 12 > png.size()) return ::testing::AssertionFailure() << "chunk cut at " << at;
    const std::uint32_t size = BigEndian(&png[at]);
    if (at + 12 + size > png.size()) return ::testing::AssertionFailure() << "chunk longer than the file";
    const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    // The CRC covers the type and the data but not the length, so it starts at offset 4 and runs
    // for size + 4 bytes.
    if (crc32(0, &png[at + 4], size + 4) != BigEndian(&png[at + 8 + size]))
      return ::testing::AssertionFailure() << type << " fails its CRC";
    if (type == "IDAT") stream.insert(stream.end(), &png[at + 8], &png[at + 8 + size]);
    order += type + " ";
    at += 12 + size;
  }
  if (order != "IHDR IDAT IEND ") return ::testing::AssertionFailure() << "chunks " << order;
  // The caller must size rows to the expected length beforehand. zlib takes this as the room
  // available and overwrites it with the bytes written, so longer data fails in uncompress and
  // shorter data at the size check.
  uLongf size = static_cast<uLongf>(rows.size());
  const int r = uncompress(rows.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
  if (r != Z_OK) return ::testing::AssertionFailure() << "zlib says " << r;
  if (size != rows.size()) return ::testing::AssertionFailure() << size << " bytes inflated of " << rows.size();
  return ::testing::AssertionSuccess();
}

struct Case {
  const char* name;
  int w, h;
  // Gets a zeroed RGBA buffer already sized for the picture, and must leave its size unchanged.
  std::function<void(Pixels&, int w)> paint;
};

// Runs of one colour, of the row above, of lengths either side of the longest back-reference
// (258 bytes), noise that matches nothing, and the narrowest and widest pictures the writer takes.
const Case kCases[] = {
    {"one pixel", 1, 1,
     [](Pixels& p, int) {
       p = {1, 2, 3, 4};
     }},
    {"flat", 64, 48, [](Pixels& p, int) { std::fill(p.begin(), p.end(), std::uint8_t{200}); }},
    {"rows like the first but one byte, ending runs of 258 to 261 bytes", 100, 5,
     [](Pixels& p, int w) {
       std::mt19937 rng(3);
       const std::size_t stride = static_cast<std::size_t>(w) * 4;
       for (std::size_t i = 0; i < stride; ++i) p[i] = static_cast<std::uint8_t>(rng());
       for (std::size_t row = 1; row < 5; ++row) {
         std::memcpy(&p[row * stride], &p[0], stride);
         // Row 1 differs from the first row at byte 258, after 258 equal pixel bytes, and row 4 at
         // byte 261. The XOR with a nonzero value guarantees a difference whatever the noise
         // holds.
         p[row * stride + 257 + row] ^= 0x55;
       }
     }},
    {"noise with transparency", 37, 23,
     [](Pixels& p, int) {
       std::mt19937 rng(7);
       for (auto& b : p) b = static_cast<std::uint8_t>(rng());
     }},
    {"a single column", 1, 300,
     [](Pixels& p, int) {
       // A row is just 4 bytes here, so the value changes every 10 rows and the repeats run across
       // many row starts.
       for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>(i / 40);
     }},
    {"the widest", kFastPngMaxWidth, 2,
     [](Pixels& p, int) {
       for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<std::uint8_t>((i / 1000) * 3);
     }},
};

TEST(FastPngTest, EveryPictureComesBackAsTheSamePixelsThroughZlibAndLibpng) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Pixels pixels(static_cast<std::size_t>(c.w) * c.h * 4);
    c.paint(pixels, c.w);
    const Pixels png = EncodeFastPng(pixels.data(), c.w, c.h);
    ASSERT_FALSE(png.empty());
    // The width follows the 8 signature bytes and the header chunk's length and type, 4 bytes
    // each; the height comes right after it.
    EXPECT_EQ(BigEndian(&png[16]), static_cast<std::uint32_t>(c.w));
    EXPECT_EQ(BigEndian(&png[20]), static_cast<std::uint32_t>(c.h));
    // A stored row has one filter byte ahead of its 4 bytes per pixel.
    Pixels rows(static_cast<std::size_t>(c.w * 4 + 1) * c.h);
    ASSERT_TRUE(StoredRows(png, rows));
    for (int y = 0; y < c.h; ++y) {
      const std::uint8_t* row = &rows[static_cast<std::size_t>(y) * (c.w * 4 + 1)];
      // Filter 0 means the bytes are stored as they are, which is what allows the direct
      // comparison with the source below.
      ASSERT_EQ(row[0], 0) << "row " << y << " unfiltered";
      ASSERT_EQ(std::memcmp(row + 1, &pixels[static_cast<std::size_t>(y) * c.w * 4], c.w * 4), 0) << "row " << y;
    }
    auto decoded = Texture::LoadPNGFromMemory(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::memcmp(decoded->TopDownData(), pixels.data(), pixels.size()), 0);
  }
}

TEST(FastPngTest, FlatColourIsSmallAndSizesItCannotTakeGiveNothing) {
  Pixels flat(1080 * 64 * 4, 128);
  // The raw picture is 276480 bytes, so the file must stay under 5529.
  EXPECT_LT(EncodeFastPng(flat.data(), 1080, 64).size(), flat.size() / 50);
  EXPECT_TRUE(EncodeFastPng(flat.data(), 0, 64).empty());
  EXPECT_TRUE(EncodeFastPng(flat.data(), 64, 0).empty());
  // One pixel over the limit, with a buffer that really is that wide, so the width alone is the
  // reason for refusal.
  Pixels wide(static_cast<std::size_t>(kFastPngMaxWidth + 1) * 4, 1);
  EXPECT_TRUE(EncodeFastPng(wide.data(), kFastPngMaxWidth + 1, 1).empty());
}

// A screenshot wider than the fast writer takes still saves, through zlib.
TEST(FastPngTest, TheFastLevelSavesPicturesTooWideForItsOwnWriter) {
  // The test needs a width that is too much for the fast writer but still allowed for a texture;
  // this stops the build if the limits ever leave no such width.
  static_assert(kFastPngMaxWidth + 1 <= Texture::kMaxSize);
  Texture wide(kFastPngMaxWidth + 1, 2);
  // Marks the last column, which would be lost if the picture were cut to the fast writer's limit.
  wide.SetPixel(kFastPngMaxWidth, 1, Color::Red());
  auto back = Texture::LoadPNGFromMemory(wide.EncodePNG(Texture::kFastPngLevel));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetPixel32(kFastPngMaxWidth, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(back->GetPixel32(0, 0), Color32(0, 0, 0, 0));
}

}  // namespace
}  // namespace engine
