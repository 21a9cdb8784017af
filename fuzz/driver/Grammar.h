#pragma once

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Dice {
 public:
  explicit Dice(unsigned seed) : mEngine(seed) {}

  // From 0 to below `sides`.
  std::size_t Roll(std::size_t sides) { return mEngine() % sides; }

  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Roll(choices.size())];
  }

 private:
  std::minstd_rand mEngine;
};

// Makes random texts by the rules of fuzz/grammar/, whose notation fuzz/README.md explains.
class Grammar {
 public:
  // Reads every file of `folder`.
  explicit Grammar(const std::string& folder);

  bool Has(std::string_view rule) const { return mRules.contains(rule); }

  // Throws std::out_of_range on meeting a rule that there is not.
  std::string Make(std::string_view rule, Dice& dice) const;

 private:
  class Writer;

  std::map<std::string, std::vector<std::string>, std::less<>> mRules;
};

}  // namespace fuzz
