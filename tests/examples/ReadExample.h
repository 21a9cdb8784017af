#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

// The text of a file in examples/.
inline std::string ReadExample(const std::string& name) {
  std::ifstream file(EXAMPLES_DIR "/" + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace test_support
