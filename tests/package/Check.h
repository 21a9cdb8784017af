#pragma once

// What each host program here reports: one line for each check that fails, and exit status 1 if
// any did.

#include <cstdlib>
#include <iostream>
#include <string_view>

inline int gFailures = 0;

inline void Check(bool ok, std::string_view what) {
  if (ok) return;
  std::cerr << "failed: " << what << '\n';
  ++gFailures;
}

inline int Result() { return gFailures == 0 ? EXIT_SUCCESS : EXIT_FAILURE; }
