#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
// Only differences count. It does not start at 0 because, when every thread-local does, mold now and then links a
// program that cannot be loaded.
thread_local int allocations = 1;
}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own allocator, and calls this from it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
  ++allocations;
}

#else

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

#endif

namespace fm {

int CountAllocations(const Action& work) {
  const int before = allocations;
  work();
  return allocations - before;
}

}  // namespace fm
