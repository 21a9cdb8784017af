#pragma once

namespace host {

// A type that the languages do not know, too large to be held inline.
struct extent {
  double width = 0;
  double height = 0;

  friend bool operator==(const extent&, const extent&) = default;
};

}  // namespace host
