#pragma once
// Heap allocations made by the program so far: malloc, calloc,
// realloc and the aligned allocators are replaced for the whole program, so
// every operator new, every container and every library call is counted.
// In an AddressSanitizer build nothing is counted and it answers -1.
long HeapAllocations();
