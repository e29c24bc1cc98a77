/*
 * Groups allocations by call stack in a fixed hash table and counts them frame by frame. Note adds
 * to a stack's pending count and lists the stacks touched; Commit or Drop then settles just the
 * listed ones and empties the list, so one of them has to end each frame. Print ranks what was
 * committed.
 */
#include "AllocationTrace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace bench {
namespace {

constexpr int kDepth = 48;
constexpr int kSkip = 2;  // Note and operator new
constexpr int kStacks = 4096;

struct Stack {
    // 0 marks a free slot; HashOf returns 1 in its place.
    uint64_t Hash = 0;
    int Depth = 0;
    void* Calls[kDepth] = {};
    long Kept = 0;
    long Frames = 0;  // kept frames that made at least one
    long Pending = 0;
};

std::array<Stack, kStacks> g_Stacks;
std::array<int, kStacks> g_Touched;
int g_TouchedCount = 0;
long g_Lost = 0;  // stacks past the table's size
std::atomic<bool> g_Armed{false};
// Set while this thread is inside the tracer, so an allocation made there does not enter Note
// again.
thread_local bool t_Inside = false;

uint64_t HashOf(void* const* i_Frames, int i_Depth) {
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < i_Depth; ++i) {
        h ^= reinterpret_cast<uintptr_t>(i_Frames[i]);
        h *= 1099511628211ull;
    }
    return h ? h : 1;
}

// A slot taken by another stack sends the search to the next one, wrapping from 4095 to 0. Stacks
// are told apart by hash alone. Slots are not freed, so the first free one proves the stack is
// new. Returns null when other stacks fill the table.
Stack* Find(uint64_t i_Hash, void* const* i_Frames, int i_Depth) {
    for (size_t probe = 0; probe < kStacks; ++probe) {
        Stack& s = g_Stacks[(i_Hash + probe) % kStacks];
        if (s.Hash == i_Hash) return &s;
        if (s.Hash == 0) {
            s.Hash = i_Hash;
            s.Depth = i_Depth;
            std::memcpy(s.Calls, i_Frames, sizeof(void*) * static_cast<size_t>(i_Depth));
            return &s;
        }
    }
    return nullptr;
}

// "binary+0xoffset" for an address, the form addr2line takes.
void PrintFrame(std::FILE* i_Out, void* i_Address) {
    Dl_info info{};
    if (dladdr(i_Address, &info) && info.dli_fname) {
        const char* name = std::strrchr(info.dli_fname, '/');
        // A return address points just past its call; taking 1 off moves the offset back into the
        // call instruction, so the lookup names the calling line.
        std::fprintf(i_Out, "    %s+0x%lx\n", name ? name + 1 : info.dli_fname,
                     static_cast<unsigned long>(reinterpret_cast<uintptr_t>(i_Address) - reinterpret_cast<uintptr_t>(info.dli_fbase) - 1));
    } else {
        std::fprintf(i_Out, "    %p\n", i_Address);
    }
}

}  // namespace

void AllocationTrace::Arm(bool i_On) {
    if (i_On) {
        // The first backtrace loads the unwinder; do it before any stack counts.
        void* warm[4];
        t_Inside = true;
        backtrace(warm, 4);
        t_Inside = false;
    }
    g_Armed.store(i_On, std::memory_order_relaxed);
}

bool AllocationTrace::Armed() { return g_Armed.load(std::memory_order_relaxed); }

void AllocationTrace::Note() {
    if (t_Inside || !Armed()) return;
    t_Inside = true;
    void* frames[kDepth + kSkip];
    // A full capture of 50 frames leaves 48 after the skip; one shorter than 2 gives 0.
    const int depth = std::max(0, backtrace(frames, kDepth + kSkip) - kSkip);
    const uint64_t hash = HashOf(frames + kSkip, depth);
    if (Stack* s = Find(hash, frames + kSkip, depth)) {
        // Only a stack's first allocation in a frame lists it, so no slot is listed twice.
        if (s->Pending++ == 0 && g_TouchedCount < kStacks) g_Touched[static_cast<size_t>(g_TouchedCount++)] = static_cast<int>(s - g_Stacks.data());
    } else {
        ++g_Lost;
    }
    t_Inside = false;
}

void AllocationTrace::Commit() {
    for (int i = 0; i < g_TouchedCount; ++i) {
        Stack& s = g_Stacks[static_cast<size_t>(g_Touched[static_cast<size_t>(i)])];
        s.Kept += s.Pending;
        // Three allocations from one stack in a frame add 3 to Kept but 1 here.
        s.Frames += 1;
        s.Pending = 0;
    }
    g_TouchedCount = 0;
}

void AllocationTrace::Drop() {
    for (int i = 0; i < g_TouchedCount; ++i) g_Stacks[static_cast<size_t>(g_Touched[static_cast<size_t>(i)])].Pending = 0;
    g_TouchedCount = 0;
}

void AllocationTrace::Print(std::FILE* i_Out, int i_Top) {
    t_Inside = true;
    std::array<int, kStacks> order;
    int n = 0;
    for (int i = 0; i < kStacks; ++i)
        if (g_Stacks[static_cast<size_t>(i)].Kept > 0) order[static_cast<size_t>(n++)] = i;
    std::sort(order.begin(), order.begin() + n,
              [](int a, int b) { return g_Stacks[static_cast<size_t>(a)].Kept > g_Stacks[static_cast<size_t>(b)].Kept; });
    for (int k = 0; k < std::min(n, i_Top); ++k) {
        const Stack& s = g_Stacks[static_cast<size_t>(order[static_cast<size_t>(k)])];
        std::fprintf(i_Out, "%ld allocations in %ld frames from:\n", s.Kept, s.Frames);
        for (int f = 0; f < s.Depth; ++f) PrintFrame(i_Out, s.Calls[f]);
    }
    if (g_Lost) std::fprintf(i_Out, "%ld allocations past the stack table\n", g_Lost);
    t_Inside = false;
}

}  // namespace bench
