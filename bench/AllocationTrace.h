#pragma once
// Where the counted allocations come from: while armed, every operator new in the benchmark binary
// notes its call stack. Stacks are held per frame as pending and kept (Commit) or dropped (Drop),
// so a benchmark can keep only the frames it counts. Nothing here allocates through operator new.
// Print writes the kept stacks, most frequent first, as raw addresses with the binary offsets
// that `addr2line -f -C -e build/duel_bench` turns into function names.
#include <cstdio>

namespace bench {

class AllocationTrace {
public:
    static void Arm(bool i_On);
    static bool Armed();
    // Called by the counting operator new.
    static void Note();
    static void Commit();
    static void Drop();
    static void Print(std::FILE* i_Out, int i_Top);
};

}  // namespace bench
