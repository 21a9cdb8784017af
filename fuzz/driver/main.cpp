// What libFuzzer calls. Compiled once for each fuzzer, with FUZZ_TARGET its name and FUZZ_HARNESS
// its function.

#include <fuzz/driver/Mutation.h>
#include <fuzz/harness/Harnesses.h>

#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FUZZ_HARNESS({reinterpret_cast<const char*>(data), size});
  return 0;
}

// Most changes follow the grammar, so as to get past the parsers. The rest are libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
  static const fuzz::Grammar grammar(FUZZ_GRAMMAR);
  fuzz::Dice dice(seed);
  std::string input(reinterpret_cast<const char*>(data), size);
  for (int attempt = 0; attempt < 4 && dice.Roll(8) != 0; ++attempt) {
    if (Mutate(input, FUZZ_TARGET, grammar, dice)) {
      return input.copy(reinterpret_cast<char*>(data), room);
    }
  }
  return LLVMFuzzerMutate(data, size, room);
}
