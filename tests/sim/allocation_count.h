#pragma once
// Heap allocations made by this test program so far (every operator new).
long AllocationCount();
