/*
 * Opens and releases two example dialogs over and over and holds the heap in use before a long run
 * against that after it.
 */
#include <tests/examples/ReadExample.h>
#include <tests/support/HeapUsage.h>
#include <tests/support/view/TestView.h>

namespace test_support {
namespace {

// The least of several rounds, since Qt's caches make single ones differ.
std::int64_t HeapAfterOpening(const std::string& example, int rounds) {
  std::int64_t least = INT64_MAX;
  for (int i = 0; i != rounds; ++i) {
    TestView(ReadExample(example + ".vsk"), ReadExample(example + ".lumo")).Release();
    ProcessEvents();
    least = std::min(least, GetHeapInUse());
  }
  return least;
}

TEST(Examples, OpeningThemOverAndOverDoesNotGrowTheHeap) {
  constexpr int kRounds = 100;
  constexpr int kSmallestBlock = 32;
  for (const char* example : {"trip", "preferences"}) {
    // A warm-up whose result is dropped, so that caches filled on first use don't count as growth.
    HeapAfterOpening(example, 30);
    const std::int64_t before = HeapAfterOpening(example, 10);
    HeapAfterOpening(example, kRounds);
    // The limit is 100 * 32 = 3200 bytes, which one lost 32-byte block per round already passes.
    EXPECT_LT(HeapAfterOpening(example, 10) - before, kRounds * kSmallestBlock) << example;
  }
}

}  // namespace
}  // namespace test_support
