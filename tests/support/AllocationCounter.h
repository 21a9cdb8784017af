#pragma once

#include <cstddef>

namespace test_support {

// Counts the heap allocations that this thread makes from its construction on. It sees operator
// new, in every library; under AddressSanitizer it sees malloc too.
class AllocationCounter {
 public:
  AllocationCounter();

  std::size_t Count() const;

 private:
  std::size_t mStart;
};

}  // namespace test_support
