#include "engine/render/FastPng.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;

// Deflate's length codes 257..285 and distance codes 0..29: the first value of each and its extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A code of `bits` bits as deflate sends it: Huffman codes go out from their highest bit first.
constexpr std::uint32_t Reversed(std::uint32_t code, int bits) {
  std::uint32_t out = 0;
  for (int i = 0; i < bits; ++i) out |= ((code >> i) & 1u) << (bits - 1 - i);
  return out;
}

struct Code {
  std::uint32_t bits = 0;  // ready to send, extra bits included
  int length = 0;
};

// The fixed literal/length code of a symbol 0..287.
constexpr Code FixedSymbol(int s) {
  if (s < 144) return {Reversed(0x30u + s, 8), 8};
  if (s < 256) return {Reversed(0x190u + (s - 144), 9), 9};
  if (s < 280) return {Reversed(static_cast<std::uint32_t>(s - 256), 7), 7};
  return {Reversed(0xC0u + (s - 280), 8), 8};
}

struct Tables {
  std::array<Code, 256> literal;
  std::array<Code, kMaxMatch + 1> length;  // by match length, kMinMatch..kMaxMatch
  Tables() {
    for (int s = 0; s < 256; ++s) literal[s] = FixedSymbol(s);
    int i = 0;
    for (int len = kMinMatch; len <= kMaxMatch; ++len) {
      while (i + 1 < static_cast<int>(kLengthBase.size()) && kLengthBase[i + 1] <= len) ++i;
      const Code c = FixedSymbol(257 + i);
      length[len] = {c.bits | (static_cast<std::uint32_t>(len - kLengthBase[i]) << c.length),
                     c.length + kLengthExtra[i]};
    }
  }
};

const Tables& FixedTables() {
  static const Tables t;
  return t;
}

Code DistanceCode(int d) {
  int i = 0;
  while (i + 1 < static_cast<int>(kDistanceBase.size()) && kDistanceBase[i + 1] <= d) ++i;
  return {Reversed(static_cast<std::uint32_t>(i), 5) | (static_cast<std::uint32_t>(d - kDistanceBase[i]) << 5),
          5 + kDistanceExtra[i]};
}

// Bits into a buffer sized for the worst case beforehand, lowest bit first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::uint8_t* out) : at(out) {}
  // At most 32 bits at a time.
  void Put(std::uint32_t bits, int count) {
    acc |= static_cast<std::uint64_t>(bits) << used;
    used += count;
    if (used >= 32) {
      const std::uint32_t word = static_cast<std::uint32_t>(acc);
      for (int i = 0; i < 4; ++i) *at++ = static_cast<std::uint8_t>(word >> (8 * i));
      acc >>= 32;
      used -= 32;
    }
  }
  std::uint8_t* Finish() {
    for (; used > 0; used -= 8, acc >>= 8) *at++ = static_cast<std::uint8_t>(acc);
    used = 0;
    return at;
  }

 private:
  std::uint8_t* at;
  std::uint64_t acc = 0;
  int used = 0;
};

// How many bytes from `a` repeat those from `b`, at most `limit`.
std::size_t SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  std::size_t n = 0;
  for (; n + 8 <= limit; n += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + n, 8);
    std::memcpy(&y, b + n, 8);
    if (x != y) return n + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;  // little-endian
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

void PutBigEndian(std::uint8_t*& at, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) *at++ = static_cast<std::uint8_t>(v >> (8 * i));
}

// Writes the length, type and check of a chunk begun at `start`, whose data were written after
// room for its length and type and end at `end`; returns the chunk's end.
std::uint8_t* CloseChunk(std::uint8_t* start, const char* type, std::uint8_t* end) {
  const std::uint32_t size = static_cast<std::uint32_t>(end - start - 8);
  std::uint8_t* at = start;
  PutBigEndian(at, size);
  std::memcpy(at, type, 4);
  const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, start + 4, size + 4));
  PutBigEndian(end, crc);
  return end;
}

}  // namespace

std::vector<std::uint8_t> EncodeFastPng(const std::uint8_t* rgba, int w, int h) {
  if (w <= 0 || h <= 0 || w > kFastPngMaxWidth || !rgba) return {};
  const Tables& t = FixedTables();
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  const std::size_t raw = (stride + 1) * static_cast<std::size_t>(h);
  // Every byte a 9-bit literal at worst, and the chunks around the stream.
  const std::size_t bound = raw / 8 * 9 + 64 + 64;
  std::unique_ptr<std::uint8_t, decltype(&std::free)> buffer(static_cast<std::uint8_t*>(std::malloc(bound)),
                                                             &std::free);
  if (!buffer) return {};
  std::uint8_t* at = buffer.get();

  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::memcpy(at, kSignature, 8);
  at += 8;
  std::uint8_t* chunk = at;
  at += 8;
  PutBigEndian(at, static_cast<std::uint32_t>(w));
  PutBigEndian(at, static_cast<std::uint32_t>(h));
  for (std::uint8_t b : {8, 6, 0, 0, 0}) *at++ = b;  // 8 bits, RGBA, deflate, filtered rows, not interlaced
  at = CloseChunk(chunk, "IHDR", at);

  chunk = at;
  at += 8;
  *at++ = 0x78;  // deflate, 32 KiB window
  *at++ = 0x01;  // the fastest level; (0x78 * 256 + 0x01) is a multiple of 31
  BitWriter bits(at);
  bits.Put(0b011, 3);  // the last block, fixed codes
  const Code left = DistanceCode(4);
  const Code up = DistanceCode(static_cast<int>(stride + 1));
  uLong adler = adler32(0, nullptr, 0);
  static constexpr Bytef kNoFilter = 0;
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* line = rgba + stride * row;
    const std::uint8_t* above = row > 0 ? line - stride : nullptr;
    adler = adler32(adler, &kNoFilter, 1);
    adler = adler32(adler, line, static_cast<uInt>(stride));
    bits.Put(t.literal[0].bits, t.literal[0].length);
    for (std::size_t x = 0; x < stride;) {
      const std::size_t rest = stride - x;
      const std::size_t fromLeft = x >= 4 ? SameBytes(line + x, line + x - 4, rest) : 0;
      const std::size_t fromAbove = above ? SameBytes(line + x, above + x, rest) : 0;
      std::size_t run = fromLeft >= fromAbove ? fromLeft : fromAbove;
      if (run < kMinMatch) {
        const Code& c = t.literal[line[x]];
        bits.Put(c.bits, c.length);
        ++x;
        continue;
      }
      const Code& distance = fromLeft >= fromAbove ? left : up;
      x += run;
      while (run > 0) {
        std::size_t take = run > kMaxMatch ? kMaxMatch : run;
        if (run > kMaxMatch && run - kMaxMatch < kMinMatch) take = run - kMinMatch;  // leave a whole match
        const Code& length = t.length[take];
        bits.Put(length.bits, length.length);
        bits.Put(distance.bits, distance.length);
        run -= take;
      }
    }
  }
  const Code end = FixedSymbol(256);
  bits.Put(end.bits, end.length);
  at = bits.Finish();
  PutBigEndian(at, static_cast<std::uint32_t>(adler));
  at = CloseChunk(chunk, "IDAT", at);

  chunk = at;
  at = CloseChunk(chunk, "IEND", at + 8);
  return std::vector<std::uint8_t>(buffer.get(), at);
}

}  // namespace engine
