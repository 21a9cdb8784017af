#pragma once

#include <tests/support/ErrorText.h>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/values/value_writer.hpp>

#include <string>
#include <vector>

namespace tamrel {

using test_support::ErrorText;

using values_t = std::vector<any_regular_t>;

// A sheet whose expressions read its own cells.
struct test_sheet_t : sheet_t {
  // Declares `sections`, and updates.
  explicit test_sheet_t(const std::string& sections = "");

  // `sections` is the text between a sheet's braces. Its first line is line 1 of "test.vesk".
  void declare(const std::string& sections);

  // Sets one cell and updates, as a control does.
  void edit(name_t cell, const any_regular_t& value);

  // The current values of the cells named in `list`, such as "a, b".
  values_t values(const std::string& list);
};

// Copies of `pattern` for 0 to count - 1, with that number for each "#" and the next for each "$".
std::string numbered(int count, const std::string& pattern);

// An observer that appends what it is told to `log`.
template <class T>
auto record(std::vector<T>& log) {
  return [&log](const T& value) { log.push_back(value); };
}

}  // namespace tamrel
