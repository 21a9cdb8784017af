#include <fuzz/harness/Checks.h>

#include <qelvesklumo/library/values/dictionary.hpp>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzz {
namespace {

using namespace tamrel;

constexpr std::size_t kModestWeight = 4096;

std::size_t Weight(const any_regular_t& value) {
  std::size_t weight = 1;
  if (const auto* text = value.get_if<string_t>()) {
    weight += text->size();
  } else if (const auto* array = value.get_if<array_t>()) {
    for (const any_regular_t& element : *array)
      weight += Weight(element);
  } else if (const auto* dictionary = value.get_if<dictionary_t>()) {
    for (const auto& [key, element] : *dictionary)
      weight += Weight(element);
  }
  return weight;
}

}  // namespace

void Require(bool kept, std::string_view promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
  std::abort();
}

any_regular_t Modest(any_regular_t value) {
  if (Weight(value) > kModestWeight) throw std::length_error("The value is too large to follow.");
  return value;
}

}  // namespace fuzz
