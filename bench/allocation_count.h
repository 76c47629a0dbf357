// Counts the heap allocations a benchmark makes while `counting` is set: operator new (the
// game's own, which a steady frame must not make) apart from malloc and its kin (what the C
// libraries underneath take). Include it in one file of a benchmark program only: it
// replaces the program's allocator entry points.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace qlm::bench {

inline std::atomic<bool> counting{false};
inline std::atomic<long> new_calls{0};
inline std::atomic<long> malloc_calls{0};

// Functions of their own, so that a debugger can break on them to find the allocating call.
[[gnu::noinline]] inline void CountNew() { new_calls.fetch_add(1); }
[[gnu::noinline]] inline void CountMalloc() { malloc_calls.fetch_add(1); }

inline bool Counting() { return counting.load(std::memory_order_relaxed); }

}  // namespace qlm::bench

// glibc keeps its own entry points reachable under these names.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);
extern "C" void* malloc(std::size_t size) {
  if (qlm::bench::Counting()) qlm::bench::CountMalloc();
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  if (qlm::bench::Counting()) qlm::bench::CountMalloc();
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
  if (qlm::bench::Counting()) qlm::bench::CountMalloc();
  return __libc_realloc(p, size);
}

// GCC sees the malloc inside the replaced operator new and takes every free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (qlm::bench::Counting()) qlm::bench::CountNew();
  if (void* p = __libc_malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
