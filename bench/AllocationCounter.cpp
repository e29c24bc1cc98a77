/*
 * Replaces the global operator new and delete with counted malloc and free, and passes allocations
 * on to AllocationTrace while it is armed.
 */
#include "AllocationCounter.h"

#include "AllocationTrace.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_Allocations{0};
}

long bench::Allocations() { return g_Allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t n) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (bench::AllocationTrace::Armed()) bench::AllocationTrace::Note();
    // malloc(0) may return null, which would look like a failure, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards, so an array is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
