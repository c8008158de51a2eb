// Counts what the benchmarks allocate, by replacing `operator new`.
#pragma once

#include <cstdint>

// Since the program began, on every thread.
int64_t AllocationCount();
