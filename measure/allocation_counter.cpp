// glibc lets a program replace malloc: these forward to glibc's own allocator
// and count each call. operator new comes through malloc, so it is counted too.
// AddressSanitizer owns malloc in its builds, so there nothing is replaced.
#include "measure/allocation_counter.h"

#if defined(__SANITIZE_ADDRESS__)
#define GELMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GELMORA_ASAN 1
#endif
#endif

#ifdef GELMORA_ASAN

long HeapAllocations() { return -1; }

#else

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);
}

namespace {
// SDL and X11 may allocate on threads of their own.
std::atomic<long> allocations{0};

void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

long HeapAllocations() { return allocations.load(std::memory_order_relaxed); }

extern "C" {

void* malloc(size_t size) {
  Count();
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) {
  Count();
  return __libc_realloc(memory, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}

void* memalign(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
  Count();
  *memory = __libc_memalign(alignment, size);
  return *memory != nullptr ? 0 : ENOMEM;
}

void free(void* memory) { __libc_free(memory); }

}  // extern "C"

#endif
