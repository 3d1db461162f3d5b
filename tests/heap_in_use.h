// Bytes the program holds on the heap, under AddressSanitizer too (whose
// allocator the C library's own count does not see).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

#if defined(__SANITIZE_ADDRESS__)
#define VORKANTH_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORKANTH_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef VORKANTH_HEAP_FROM_SANITIZER
// From the sanitizer's runtime; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
inline int64_t HeapInUse() { return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes()); }
#else
inline int64_t HeapInUse() { return platform::MemoryInUse(); }
#endif
