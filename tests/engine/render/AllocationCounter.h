#pragma once
// Counts heap allocations made through operator new on the calling thread while a scope is open.
// The counting operators are weak, so another test file may bring its own: Active() says
// whether these are the ones in use.
#include <cstdint>

namespace render_test {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    int64_t Count() const;
    static bool Active();

private:
    int64_t m_Start;
};

}  // namespace render_test
