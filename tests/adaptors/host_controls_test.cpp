/*
 * Hands widgets a control that the host made, through the host's node factory, and checks both
 * outcomes: a control of a fitting class becomes the widget's own, and one of another class is
 * reported and replaced. One table of offers drives both tests, and one helper completes each
 * row's call and answers with the row's control when its kind is asked for. An offer holds its
 * control by shared pointer while the factory gives out the bare pointer and refers to the offer,
 * so an offer has to outlive the opening of its view.
 */
#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_ClearButtonTextEdit.h>
#include <qelui/controls/UI_ColorRamp.h>
#include <qelui/controls/UI_DisclosureTriangleButton.h>
#include <qelui/controls/UI_Divider.h>
#include <qelui/controls/UI_FilePicker.h>
#include <qelui/controls/UI_GlyphButton.h>
#include <qelui/controls/UI_ImageIndicator.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_OutlineBox.h>
#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/controls/UI_RadioButton.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/controls/UI_Slider.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelui/controls/UI_TabContainer.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <qelvesklumo/controls/UI_ColorManagedImage.h>
#include <qelvesklumo/controls/UI_ControlLink.h>
#include <qelvesklumo/controls/UI_DisplayText.h>
#include <qelvesklumo/controls/UI_FlyoutSubView.h>
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <qelvesklumo/controls/UI_RegexText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using namespace test_support;
using qelui::ui::UI_NodeSharedPtr;

// The number is 2 because the radio button, the tab group and the number field's items below each
// offer the value 2, so their bindings find a match.
constexpr std::string_view kModel = "interface: number: 2; text: 'ab';";

// A widget's call without its closing parenthesis, the kind that the host is asked for, a
// control that fits, and the member that a report of a control of another class names.
struct Offer {
  // Left open so that Open can add the identifier by which the tests find the control.
  std::string widget;
  std::string_view kind;
  UI_NodeSharedPtr control;
  std::string_view member = {};
};

// Each call makes new controls, so a test may use up or replace its own. The parameters decide
// which kind a widget asks for: a popup with an image asks for "picture_popup", one with a name
// for "popup".
std::vector<Offer> MakeOffers() {
  return {
      {"radio_button(name: 'A', bind: @number, value: 2", "radio_button", new UI_RadioButton,
       "mRadioButton"},
      {"radio_button(image: 'menu'", "image_radio_button", new UI_ImageRadioButton, "tmp"},
      {"radiogroup(width: 9", "radiogroup", new UI_RadioGroup(/*showBorder=*/true), "mRadioGroup"},
      {"buttongroup(width: 9", "buttongroup", new UI_ButtonGroup(9, 9, /*showBorder=*/true),
       "mButtonGroup"},
      {"popup(image: 'menu'", "picture_popup", new UI_PicturePopup, "mPopup"},
      {"popup(name: 'A'", "popup", new UI_Popup, "mPopup"},
      {"checkbox(name: 'A', bind: @number", "checkbox", new UI_Checkbox, "mCheckbox"},
      {"checkbox(image: 'menu'", "image_checkbox", new UI_ImageCheckbox, "tmp"},
      {"toggle_button(name: 'A'", "text_button", new UI_TextButton, "mButton"},
      {"reveal(name: 'A'", "reveal", new UI_DisclosureTriangleButton, "mDisclosureTri"},
      {"link(bind: @number", "link", new UI_LinkButton, "mLinkButton"},
      {"qel_lock_button(alt: 'A'", "qel_lock_button", new UI_LockButton, "mLockButton"},
      {"controllink(bind: @number", "controllink", new controls::UI_ControlLink, "mControlLink"},
      {"file_picker(bind: @text", "file_picker", new UI_FilePicker, "mFilePicker"},
      {"mode_switcher(characters: 9", "mode_switcher", new controls::UI_ModeSwitcher(true),
       "mSwitcher"},
      {"group(name: 'A'", "group", new UI_OutlineBox},
      {"separator(minLength: 9", "separator", new UI_Divider},
      {"tab_group(items: [{name: 'A', value: 2}], bind: @number", "tab_group",
       new UI_VerticalTabContainer},
      {"flyout_subview(standalone: true", "flyout_subview", new controls::UI_FlyoutSubView,
       "mSubView"},
      {"display_text(bind: @text", "display_text", new controls::UI_DisplayText(0)},
      {"display_number(bind: @number", "display_number", new controls::UI_DisplayText(0)},
      {"edit_text(bind: @text", "edit_text", new UI_TextEdit},
      {"edit_text(bind: @text, match: '(.*)'", "regex_text", new UI_RegexText},
      {"edit_text(clear_control: true", "clearbutton_text_edit", new UI_ClearButtonTextEdit,
       "assertion failed: edit"},
      {"qel_edit_number(bind: @number", "qel_edit_number", new UI_NumberEdit},
      {"slider(bind: @number, max_value: 9", "slider", new UI_Slider},
      {"image(bind_view: @text", "image", new controls::UI_ColorManagedImage},
      {"swatch(width: 9", "swatch", new UI_Swatch},
      {"color_ramp(bind: @number", "color_ramp", new UI_ColorRamp},
      // This one has no popup for the presets.
      {"edit_number(bind: @number, items: [1, '-', 2]", "edit_number",
       new controls::UI_BixStdEditNumber},
  };
}

TestView Open(const Offer& offer) {
  // Any other kind gets null. The offer is captured by reference and keeps its share of the
  // control.
  const auto supply = [&offer](name_t kind, auto&&...) {
    return kind.view() == offer.kind ? offer.control.get() : nullptr;
  };
  // The call "group(name: 'A'" becomes "group(name: 'A', identifier: 'widget');". The configure
  // step refers to the local `supply`, so it has to run before this function returns.
  return TestView(kModel, offer.widget + ", identifier: 'widget');",
                  {.configure = [&](UI_Lumo& host) { host.SetClientWidgetNodeFactory(supply); }});
}

TEST(HostControls, AreShownAndMayOutliveTheirView) {
  for (const Offer& offer : MakeOffers()) {
    SCOPED_TRACE(offer.kind);
    {
      // The inner block destroys the view while the offer still holds the control.
      const TestView view = Open(offer);
      // Compares addresses, since a control of the same class that the widget made itself would
      // look alike.
      EXPECT_EQ(&view.Control("widget"), offer.control.get());
      EXPECT_TRUE(view.IsVisible("widget"));
      EXPECT_GT(view.Frame("widget").width, 0);
    }
    // The view is gone here: these calls and the pending events exercise whatever the control
    // still keeps of it.
    offer.control->UI_SetDisabled(true);
    offer.control->UI_GetPreferredSize();
    ProcessEvents();
  }
}

// The report names the member that keeps the widget's control, as each widget declares it.
TEST(HostControls, OfAnotherClassAreReportedAndReplaced) {
  for (Offer& offer : MakeOffers()) {
    SCOPED_TRACE(offer.kind);
    offer.control = new qelui::ui::UI_SubView;
    // Where a row names no member, any widget's member will do.
    const std::string_view member = offer.member.empty() ? "assertion failed: m" : offer.member;
    // Made before the view, because the report comes while the view opens.
    const ExpectedReports expected{member};
    const TestView view = Open(offer);
    // The offer still holds the refused control, so a new control cannot have got the same address
    // by chance.
    EXPECT_NE(&view.Control("widget"), offer.control.get());
    EXPECT_TRUE(view.IsVisible("widget"));
  }
}

}  // namespace
}  // namespace qelvesklumo
