#pragma once

#include <string>

namespace test_support {

// The what() of the `Error` that `function` throws, or "(nothing thrown)". An exception of another
// type passes through.
template <typename Error, typename Function>
std::string ErrorText(Function function) {
  try {
    function();
  } catch (const Error& error) {
    return error.what();
  }
  return "(nothing thrown)";
}

}  // namespace test_support
