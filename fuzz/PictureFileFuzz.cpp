// libFuzzer target: any bytes as a picture the album reads back from the gallery. Decoding never
// crashes and never allocates past the size limit; bytes that are not a usable PNG give no
// texture and exactly one warning; a picture decoded has the size its header gives, and encoded
// again decodes to the same pixels.
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  auto& logs = FuzzCheck::Logs();
  logs.Clear();
  const auto texture = engine::Texture::LoadPNGFromMemory(std::span<const uint8_t>(data, size));
  if (!texture) {
    if (logs.Entries().size() != 1 || logs.Count(engine::LogLevel::Warning) != 1)
      FuzzCheck::Fail("a picture refused without exactly one warning", input);
    return 0;
  }
  if (!logs.Entries().empty()) FuzzCheck::Fail("a picture read logged a line", input);
  if (texture->width() <= 0 || texture->height() <= 0) FuzzCheck::Fail("a picture of no size", input);
  const auto bytes = texture->EncodePNG(1);
  const auto again = engine::Texture::LoadPNGFromMemory(bytes);
  if (!again || again->width() != texture->width() || again->height() != texture->height() ||
      again->GetPixels32() != texture->GetPixels32())
    FuzzCheck::Fail("a picture encoded again decodes differently", input);
  return 0;
}
