/*
 * Replaces the global operator new and delete so that allocations can be counted. The new
 * operators go through Allocate, which raises a shared total while the calling thread has a
 * counter open, and the delete operators use free to match. A counter stores the total when it
 * opens and reports the difference.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> g_Count{0};
// Kept per thread, so allocations on a thread without an open scope are ignored. It is a depth and
// not a flag because scopes may nest.
thread_local int g_Depth = 0;

void* Allocate(std::size_t n, std::size_t align = 0) {
    if (g_Depth > 0) g_Count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the throwing operators would take for a failure.
    if (n == 0) n = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 40
    // bytes at alignment 32 become 64.
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (n + align - 1) / align * align) : std::malloc(n);
    return p;
}
}  // namespace

__attribute__((weak)) void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void* operator new[](std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
__attribute__((weak)) void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
__attribute__((weak)) void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = Allocate(n, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = Allocate(n, static_cast<std::size_t>(a))) return p;
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace render_test {

AllocationCounter::AllocationCounter() : m_Start(g_Count.load()) { ++g_Depth; }
AllocationCounter::~AllocationCounter() { --g_Depth; }
int64_t AllocationCounter::Count() const { return g_Count.load() - m_Start; }

bool AllocationCounter::Active() {
    AllocationCounter probe;
    // A direct call, which the compiler may not drop the way it may drop a new-expression.
    void* p = ::operator new(16);
    ::operator delete(p);
    return probe.Count() > 0;
}

}  // namespace render_test
