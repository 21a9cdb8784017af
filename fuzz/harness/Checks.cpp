/*
 * Ends the process when a promise is broken, and turns away values too large to follow. Modest
 * weighs a value with a fresh Scale, which walks through arrays and dictionaries and adds up a
 * single weight until that passes the limit. Under Sharing::kOnce it remembers the addresses of
 * shared containers, so that further copies add only one each.
 */
#include <fuzz/harness/Checks.h>

#include <qelvesklumo/library/values/dictionary.hpp>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

namespace fuzz {
namespace {

using namespace tamrel;

constexpr std::size_t kModestWeight = 4096;

// How much there is in a value, roughly, until that is more than `kModestWeight`.
class Scale {
 public:
  explicit Scale(Sharing sharing) : mSharing(sharing) {}

  bool TooHeavy(const any_regular_t& value) {
    Add(value);
    return mWeight > kModestWeight;
  }

 private:
  void Add(const any_regular_t& value) {
    // Every value weighs 1 and a string its length besides, so an array of three numbers weighs 4.
    // Returning here also keeps the walk from going deeper once the limit is passed.
    if (++mWeight > kModestWeight) return;
    if (const auto* text = value.get_if<string_t>()) {
      mWeight += text->size();
    } else if (const auto* array = value.get_if<array_t>()) {
      // A short array is walked every time, as its copies do not share one address.
      if (array->size() < implementation::shared_array_size || FirstSight(array)) {
        for (const any_regular_t& element : *array)
          Add(element);
      }
    } else if (const auto* dictionary = value.get_if<dictionary_t>()) {
      if (FirstSight(dictionary)) {
        for (const auto& [key, element] : *dictionary)
          Add(element);
      }
    }
  }

  // A long array and a dictionary lie where every copy of them finds them.
  bool FirstSight(const void* container) {
    // Under kEachTime nothing is recorded, and each copy is walked in full.
    return mSharing == Sharing::kEachTime || mSeen.insert(container).second;
  }

  Sharing mSharing;
  std::size_t mWeight = 0;
  std::unordered_set<const void*> mSeen;
};

}  // namespace

void Require(bool kept, std::string_view promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
  // Aborts rather than throws, since Attempt would catch an exception and take it for an ordinary
  // failure.
  std::abort();
}

// Hands the value back, so that a call can be wrapped around any expression that yields one.
any_regular_t Modest(any_regular_t value, Sharing sharing) {
  if (Scale(sharing).TooHeavy(value)) throw std::length_error("The value is too large to follow.");
  return value;
}

}  // namespace fuzz
