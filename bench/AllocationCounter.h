#pragma once
// Counts heap allocations made through operator new in the benchmark binary, so benchmarks can
// report allocations per operation. One definition of the counting operator new for all files.
namespace bench {
long Allocations();
}
