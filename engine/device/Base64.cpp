/*
 * Converts bytes to text and back in groups of 24 bits: three bytes are packed into one integer
 * and cut into four 6-bit indexes, and Decode packs the four indexes again and cuts out the bytes.
 * Only the last group may be short, and '=' fills its unused places.
 */
#include "engine/device/Base64.h"

#include <cstdint>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64::Encode(std::string_view in) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((in.size() + 2) / 3 * 4);
  for (size_t i = 0; i < in.size(); i += 3) {
    // The cast to uint8_t comes first because a negative char would otherwise spread its sign over
    // the upper bits. The single byte "M" (77) gives n = 0x4D0000, indexes 19 and 16, and so
    // "TQ==".
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(in[i])) << 16;
    if (i + 1 < in.size()) n |= static_cast<uint32_t>(static_cast<uint8_t>(in[i + 1])) << 8;
    if (i + 2 < in.size()) n |= static_cast<uint8_t>(in[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < in.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') ++pad;
  // Tested apart from the last character, so "ab=c" also counts one pad; its last place must then
  // be '=', and the 'c' there is refused.
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t n = 0;
    bool last = i + 4 == text.size();
    for (size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      bool padSlot = last && j >= 4 - pad;
      int v = padSlot ? (c == '=' ? 0 : -1) : Sextet(c);
      if (v < 0) return std::nullopt;
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    out += static_cast<char>(n >> 16);
    // One '=' drops the last byte of the group and two drop the last two.
    if (!last || pad < 2) out += static_cast<char>((n >> 8) & 0xFF);
    if (!last || pad < 1) out += static_cast<char>(n & 0xFF);
  }
  return out;
}

}  // namespace engine
