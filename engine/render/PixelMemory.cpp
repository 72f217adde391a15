#include "engine/render/PixelMemory.h"

#include <SDL.h>

#include <cstdlib>
#include <malloc.h>
#include <cstring>
#include <mutex>

#include <sys/mman.h>

namespace engine {
namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;

void* SdlMalloc(std::size_t bytes) { return bytes >= kHugePage ? AllocatePixelMemory(bytes) : std::malloc(bytes); }

void* SdlCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  const std::size_t bytes = count * size;
  if (bytes < kHugePage) return std::calloc(count, size);
  void* p = AllocatePixelMemory(bytes);
  if (p) std::memset(p, 0, bytes);
  return p;
}

void* SdlRealloc(void* p, std::size_t bytes) { return std::realloc(p, bytes); }
void SdlFree(void* p) { std::free(p); }
}  // namespace

void* AllocatePixelMemory(std::size_t bytes) {
  void* p = nullptr;
  if (bytes >= kHugePage) {
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    p = std::aligned_alloc(kHugePage, rounded);
    // A hint, and only for the huge pages the buffer fills: the rest of the last one stays in
    // small pages, so a buffer costs what it uses (a whole last huge page would add up to 2 MB).
    if (p) madvise(p, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
  }
  return p ? p : std::malloc(bytes);
}

void UsePixelMemoryForSdl() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Every buffer of 256 kB or more is mapped on its own and handed back to the system when
    // freed. The C library's default raises that bound to the largest buffer freed so far (up to
    // 32 MB), after which pictures come from the common heap, and pictures freed and taken again
    // in other sizes leave it full of holes: a drawn session's resident memory was twice its heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree);
  });
}

}  // namespace engine
