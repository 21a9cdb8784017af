#pragma once

// The sample of each widget of the widget table, from which the tests of every widget open it.

#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <tests/support/view/TestView.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// What the widget is. Every widget of the table has a declaration.
const qelvesklumo::WidgetDeclaration& FindDeclaration(std::string_view widget);

struct Sample {
  // The widget, "$" standing for the parameters under test. It is called 'w' and binds @v.
  std::string layout;
  std::string value = "0";  // The first value of v, and another one.
  std::string other = "1";
  std::function<void(TestView& view)> edit;  // As a user would, for kReleasable.
  ViewOptions options;
  // Where the widget disables a part of its control rather than the whole.
  std::function<bool(const TestView& view)> isEnabled;
};

// Each widget's sample, by the widget's name.
const std::map<std::string, Sample>& Samples();

// The names in the widget table, in order.
std::vector<std::string> WidgetNames();

// The property model of every sample, and the cells in it that a widget may show or set.
std::string Model(const Sample& sample);
const std::vector<std::string>& ModelCells();

// The sample's layout with `parameters` in place of "$". With `without`, the sample's own value of
// that key, if it gives one, is left out.
std::string Layout(const Sample& sample, const std::string& parameters,
                   std::string_view without = {});

}  // namespace test_support
