/*
 * Drives a number edit through simulated typing, dragging and key presses, and checks the value,
 * the shown text, the slider and the messages that come of it. The fixture attaches its listeners
 * before it puts the control into the window, and they append one character per message to a
 * shared string. Reading that string also empties it, so the order of the reads decides which
 * messages an expectation covers.
 */
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_Slider.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::controls::InteractiveChange;

// A number edit in a window, and what its listeners hear: "b", "c", "f" and "x" for the steps of
// an edit, "=" for the change message.
class EditNumbers : public testing::Test {
 protected:
  boost::intrusive_ptr<UI_BixStdEditNumber> Show(const EditNumberOptions& options = {}) {
    auto control = MakeRef<UI_BixStdEditNumber>(options);
    control->SetLabel(u"Weight");
    control->NotifyWhenChangedInteractively(
        [this](const qelui::controls::UI_InteractiveControlChangedMessage& message) {
          using enum InteractiveChange;
          const InteractiveChange change = message.GetChangeMessage();
          mHeard += change == kBegin      ? 'b'
                    : change == kContinue ? 'c'
                    : change == kFinish   ? 'f'
                                          : 'x';
        });
    control->NotifyWhenChanged([this](const auto&) { mHeard += '='; });
    return mWindow.Add(control);
  }

  std::string Heard() { return std::exchange(mHeard, {}); }

  static std::string Text(const UI_BixStdEditNumber& control) {
    return qelcore::string::UTF16to8(control.GetField()->GetText());
  }

  HostWindow mWindow{{400, 60}};
  std::string mHeard;
};

TEST_F(EditNumbers, PassOnTheSlidersStepsButNotItsBeginning) {
  const auto control = Show({.slider = true});
  control->SetMinMaxAndValue(0, 100, 20);
  // Drops whatever setting the range may have sent, so that the next read holds the drag alone.
  Heard();
  qelui::controls::UI_Slider& slider = *control->GetSlider();
  const float y = slider.UI_GetLocalRectF(false).height / 2;
  Drag(slider, {5, y}, {slider.UI_GetLocalRectF(false).width - 5, y});
  const std::string heard = Heard();
  // front() and back() are undefined on an empty string, so the test stops here if nothing was
  // heard.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), 'c');
  EXPECT_EQ(heard.back(), 'f');
  EXPECT_EQ(heard.find('b'), std::string::npos);
  EXPECT_GT(control->GetValue(), 20);
  // The drag leaves the number selected, to be typed over.
  Type("7");
  EXPECT_EQ(Text(*control), "7");
}

TEST_F(EditNumbers, MoveTheSliderOnlyWhenTypingIsDone) {
  const auto control = Show({.slider = true});
  control->SetMinMaxAndValue(0, 100, 20);
  control->GetField()->UI_GainKeyboardFocus(qelui::ui::FocusReason::kTabForward);
  Type("35");
  // The control takes the number as it is typed, while the slider keeps 20 until Return ends the
  // edit.
  EXPECT_EQ(control->GetValue(), 35);
  EXPECT_EQ(control->GetSlider()->GetValue(), 20);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(control->GetSlider()->GetValue(), 35);
}

TEST_F(EditNumbers, GiveTheSliderBothBoundsTogetherWhateverTheyAre) {
  const auto control = Show({.slider = true});
  // With one bound known the slider keeps this range. The second bound brings 5 and 60 together,
  // and a later change of either goes through at once.
  const auto before = control->GetSlider()->GetRange();
  control->SetMinValue(5);
  EXPECT_EQ(control->GetSlider()->GetRange(), before) << "the maximum is not known yet";
  control->SetMaxValue(60);
  EXPECT_EQ(control->GetSlider()->GetRange(), std::pair(5.0, 60.0));
  control->SetMinValue(10);
  EXPECT_EQ(control->GetSlider()->GetRange(), std::pair(10.0, 60.0));

  const double largest = std::numeric_limits<double>::max();
  control->SetMinMaxAndValue(0, largest, 3);
  EXPECT_EQ(control->GetSlider()->GetRange(), std::pair(0.0, largest));
}

TEST_F(EditNumbers, ScrubTheFieldWithoutTakingTheTypedTextFirst) {
  const auto control = Show();
  control->SetValue(20);
  control->GetField()->UI_GainKeyboardFocus(qelui::ui::FocusReason::kTabForward);
  Type("12");
  // One beginning and a step for each of the two characters. There is no "f", so the typing's edit
  // is still open when the drag starts.
  EXPECT_EQ(Heard(), "bcc");
  // Command and a drag on the field itself: the drag's edit follows the typing's at once.
  qelui::controls::UI_NumberEdit& field = *control->GetField();
  MoveTo(field, {.at = PointF32{4, 5}, .keys = qelui::utility::kCommandKey});
  Press(field, {.at = PointF32{4, 5}, .keys = qelui::utility::kCommandKey});
  // The press begins the drag's edit without an "f" or "x" for the typing before it.
  EXPECT_EQ(Heard(), "b");
  MoveTo(field, {.at = PointF32{14, 5}, .keys = qelui::utility::kCommandKey});
  Release(field, {.at = PointF32{14, 5}, .keys = qelui::utility::kCommandKey});
  EXPECT_EQ(Heard(), "cf=");
  EXPECT_EQ(control->GetValue(), 22);
}

TEST_F(EditNumbers, ShowTheValueAsItWasWhenTheFirstUnitComes) {
  const auto control = Show();
  control->SetValue(10);
  tamrel::number_unit_t centimetres;
  // The factor of 100 turns a value of 10 into the text 1000, but inserting the first unit leaves
  // the text alone until the value is set again.
  centimetres.scale_m = {100, 0};
  control->InsertUnit(u"cm", centimetres);
  EXPECT_EQ(Text(*control), "10");
  EXPECT_EQ(control->GetUnitLabel()->GetValue(), u"cm");
  // From then on the unit's scale applies.
  control->SetValue(10);
  EXPECT_EQ(Text(*control), "1000");
  // Covers the whole test: neither setting the value nor inserting the unit from code tells the
  // listeners.
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace qelvesklumo::controls
