#pragma once
// Memory for pictures. A buffer of 2 MB or more asks the kernel for huge pages, so that filling it
// takes a handful of page faults instead of thousands (a fresh 1080x1920 picture is 8 MB, and on
// this kind of machine each page's first touch costs more than the copy into it).
#include <cstddef>

namespace engine {

// Uninitialized; released with std::free; null when out of memory.
void* AllocatePixelMemory(std::size_t bytes);

// Has SDL allocate through the same (its surfaces, the headless frame, the software renderer's
// copies of the textures), and has the C library give every large buffer back to the system when
// it is freed. SDL's default allocator is the C library's, so memory SDL took before the call is
// freed the same way after it. Once per process, before SDL starts a thread (the render device
// and the audio mixer call it); later calls do nothing.
void UsePixelMemoryForSdl();

}  // namespace engine
