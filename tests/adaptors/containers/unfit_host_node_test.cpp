// A host's node for a widget that is of another class than the widget's control is reported by the
// member that keeps the control, and the widget makes its own.

#include <qelui/controls/UI_Checkbox.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>

#include <string>

namespace qelvesklumo {
namespace {

using namespace test_support;

// Each case has the host offer a checkbox for one kind of widget, which that widget cannot use.
// The report must name the member in question, and the view must still open.
TEST(UnfitHostNode, IsReportedByTheMemberThatKeepsTheControl) {
  // The identifier 'w' is on the widget under test, which for the accordion section is the inner
  // one. The placeholder has none.
  const struct {
    std::string layout;
    std::string_view kind;
    std::string_view member;
  } cases[] = {
      {"subview(identifier: 'w') { static_text(name: 'x'); }", "subview", "mSubView"},
      {"group(identifier: 'w', name: 'G') { static_text(name: 'x'); }", "group", "mGroupBox"},
      {"tab_group(identifier: 'w', bind: @v, items: [{name: 'A', value: 1}]) { panel(value: 1) "
       "{} }",
       "tab_group", "mTabContainer"},
      {"accordion_view(identifier: 'w') { accordion_section(name: 'A') { } }", "accordion_view",
       "mAccordionView"},
      {"accordion_view() { accordion_section(identifier: 'w', name: 'A') { } }",
       "accordion_section", "mAccordionSection"},
      {"list(identifier: 'w', bind: @v, items: [{name: 'A', value: 1}]);", "list", "mListBox"},
      {"sequence_list(identifier: 'w');", "sequence_list", "mListBox"},
      {"multicolumn_tree(identifier: 'w');", "multicolumn_tree", "mMultiColumnTree"},
      {"popup_window(identifier: 'w', name: 'P');", "popup_window", "mPopup"},
      {"image(identifier: 'w', image: 'x.png');", "image", "mStaticImage"},
      {"swatch(identifier: 'w');", "swatch", "mSwatch"},
      {"color_ramp(identifier: 'w', bind: @v);", "color_ramp", "mColorRamp"},
      {"angle_altitude_picker(identifier: 'w');", "angle_altitude_picker", "mPicker"},
      {"progress_bar(identifier: 'w', bind: @v);", "progress_bar", "mProgressBar"},
      {"qel_scroll_bar(identifier: 'w');", "qel_scroll_bar", "mScrollBar"},
      {"separator(identifier: 'w');", "separator", "mDivider"},
      {"placeholder(width: 5);", "placeholder", "mPlaceHolder"},
      {"arrangement(identifier: 'w') { }", "arrangement", "mArrangementView"},
  };
  for (const auto& [layout, kind, member] : cases) {
    SCOPED_TRACE(layout);
    // Only the kind under test is offered a checkbox. For any other widget of the layout, such as
    // the text inside a group, the factory gives null and leaves the widget to make its own node.
    // The further arguments are taken and ignored.
    const auto offer = [kind](name_t widget, auto&&...) -> qelui::ui::UI_Node* {
      return widget.view() == kind ? new qelui::controls::UI_Checkbox : nullptr;
    };
    // Has to exist before the view, since the report comes while the view is being made.
    const ExpectedReports expected{"assertion failed: " + std::string(member)};
    // The cell `v` is there for the layouts that bind it. The factory is set in `configure`, so
    // that it is in place before the widgets ask for their nodes.
    const TestView view("interface: v: 1;", layout, {.configure = [&](UI_Lumo& host) {
                          host.SetClientWidgetNodeFactory(offer);
                        }});
    // Where a control named 'w' can be found, it must be the widget's own and not the checkbox
    // that was offered. The other cases rest on the report alone.
    if (view.HasControl("w")) {
      EXPECT_EQ(dynamic_cast<qelui::controls::UI_Checkbox*>(&view.Control("w")), nullptr);
    }
  }
}

}  // namespace
}  // namespace qelvesklumo
