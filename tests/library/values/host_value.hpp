#pragma once

namespace host {

// A type that the languages do not know, too large to be held inline.
struct extent {
  double width = 0;
  double height = 0;

  friend bool operator==(const extent&, const extent&) = default;
};

// Equal to every other, and counts how often it is asked.
struct counted {
  friend bool operator==(const counted&, const counted&) {
    ++comparisons;
    return true;
  }
  static inline int comparisons = 0;
};

}  // namespace host
