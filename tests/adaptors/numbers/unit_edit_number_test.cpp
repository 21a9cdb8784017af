/*
 * Opens unit_edit_number widgets from a script and checks how two kinds of parameter are read: the
 * name of the unit, and the switches that add buttons beside the digits.
 */
#include <qelui/controls/UI_UnitNumberEdit.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

#include <string>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace test_support;

TEST(UnitEditNumberWidget, TakesAUnitOnlyByItsNameInScripts) {
  // The name must be a string and match exactly, prefix and case included. Anything else gives
  // kNoUnit without failing the view, be it a short name, a number or an @ name.
  const struct {
    const char* unit;
    NumberEditUnit expected;
  } kCases[] = {
      {"'NumberEditUnit_M'", NumberEditUnit::kM},
      {"'NumberEditUnit_MM'", NumberEditUnit::kMM},
      {"'NumberEditUnit_Time'", NumberEditUnit::kTime},
      {"'mm'", NumberEditUnit::kNoUnit},
      {"'numberEditUnit_MM'", NumberEditUnit::kNoUnit},
      {"4", NumberEditUnit::kNoUnit},  // A unit that is no string is none.
      {"@NumberEditUnit_MM", NumberEditUnit::kNoUnit},
  };
  for (const auto& entry : kCases) {
    SCOPED_TRACE(entry.unit);
    const TestView view("interface: v: 1;", std::string("unit_edit_number(identifier: 'w', bind: "
                                                        "@v, unit: ") +
                                                entry.unit + ");");
    EXPECT_EQ(view.Control<UI_UnitNumberEdit>("w").GetUnits(), entry.expected);
  }
}

// The digits make room for the buttons that the script asks for, and for no other.
TEST(UnitEditNumberWidget, WidensItsDigitsByTheButtonsThatTheScriptAsksFor) {
  // Left alignment lets each widget keep its own width in the column, which the differences below
  // depend on. All five have the same number of digits, so what is left between two widths comes
  // from their buttons.
  const TestView view("interface: v: 1;",
                      "column(child_horizontal: align_left) {"
                      "  unit_edit_number(identifier: 'plain', bind: @v, unit: 'NumberEditUnit_MM',"
                      "                   digits: 5);"
                      "  unit_edit_number(identifier: 'list', bind: @v, unit: 'NumberEditUnit_MM',"
                      "                   digits: 5, popuplist: true);"
                      "  unit_edit_number(identifier: 'steps', bind: @v, unit: 'NumberEditUnit_MM',"
                      "                   digits: 5, popuplist: true, stepper: true);"
                      "  unit_edit_number(identifier: 'slider', bind: @v, digits: 5, slider: true,"
                      "                   popuplist: true);"
                      "  unit_edit_number(identifier: 'bare', bind: @v, digits: 5);"
                      "}");
  const auto width = [&](const char* id) { return view.Frame(id).width; };
  // Each pair differs by one button, and the tolerance of one pixel allows for frames in whole
  // pixels.
  EXPECT_NEAR(width("list") - width("plain"), UI_UnitNumberEdit::ListButtonWidth(), 1);
  EXPECT_NEAR(width("steps") - width("list"), UI_UnitNumberEdit::StepperWidth(), 1);
  // The widget with the slider button also asks for the popup list, yet it is wider than the bare
  // one by the slider button alone: beside a slider, the list takes no room.
  EXPECT_NEAR(width("slider") - width("bare"), UI_UnitNumberEdit::SliderButtonWidth(), 1);
}

}  // namespace
}  // namespace qelvesklumo
