#include <tests/support/AllocationCounter.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t gAllocations = 0;

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_SUPPORT_SANITIZED
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(TEST_SUPPORT_SANITIZED)

// The sanitizer's own operator new stays in place, or it could not match each delete to its new.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++gAllocations; }

#else

// The array and nothrow forms call these.
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* const block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#endif

namespace test_support {

AllocationCounter::AllocationCounter() : mStart(gAllocations) {}

std::size_t AllocationCounter::Count() const { return gAllocations - mStart; }

}  // namespace test_support
