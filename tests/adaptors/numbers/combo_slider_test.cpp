/*
 * Opens combo_slider widgets from layout text and checks how typing, dragging and changed cells
 * act on the control, its field, its slider, its suffix and the bound cell. The fixture's Open()
 * builds a new view and records in mSent what the cell receives from then on. Tests that need
 * another model assign mView themselves and get no such record. DragSlider() ends with the slider
 * still open, so a test has to finish with Return, which keeps the value, or Escape, which gives
 * it up. The tests without the fixture cover the label's mnemonic and nodes that a host supplies.
 */
#include <qelvesklumo/adaptors/numbers/UI_LumoComboSliderAdapter.h>

#include <qelui/controls/UI_ComboSlider.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gmock/gmock.h>
#include <QWidget>

#include <limits>

namespace test_support {
namespace {

using namespace qelui::controls;
using Limits = std::numeric_limits<double>;
using Values = std::vector<double>;

// The parameters follow a comma and must not be empty. The model has to declare the cell v.
std::string Combo(const std::string& parameters) {
  return "combo_slider(identifier: 'c', name: 'Opacity:', bind: @v, " + parameters + ");";
}

// A test may call Open() several times. Each call replaces the view, so references to the earlier
// control or its field must not be used after it.
class ComboSliderAdapter : public testing::Test {
 protected:
  void Open(const std::string& parameters) {
    mView = std::make_unique<TestView>("interface: v: 40; unit: 'px';", Combo(parameters));
    mView->Sheet().monitor_value(tamrel::name_t("v"), [this](const tamrel::any_regular_t& value) {
      mSent.push_back(value.cast<double>());
    });
    // Drops what the monitor may have recorded while it was being set up, and the values of an
    // earlier view, so that a test can count from zero.
    mSent.clear();
  }

  UI_ComboSlider& Control() const { return mView->Control<UI_ComboSlider>("c"); }

  // Opens the slider with its arrow, and drags its thumb from `from` to `to` along its track.
  void DragSlider(float from, float to) {
    const qelui::RectF32 frame = Control().UI_GetLocalRectF(/*inParent=*/false);
    // The arrow is at the right end of the control. The slider does not exist for dragging until
    // this click has opened it.
    Click(Control(), {.at = qelui::PointF32{frame.width - 5, frame.height / 2}});
    ASSERT_TRUE(Control().IsSliderOpen());
    // The way is split in two, and the second drag picks the thumb up where the first one left it.
    // From 80 to 180 that is 80 to 130 and then 130 to 180, which gives at least two changes to
    // count.
    Drag(Control().GetSlider(), {from, 8}, {(from + to) / 2, 8});
    Drag(Control().GetSlider(), {(from + to) / 2, 8}, {to, 8});
  }

  std::unique_ptr<TestView> mView;
  Values mSent;
};

TEST_F(ComboSliderAdapter, FollowsADragOrWaitsForItsEnd) {
  Open("max_value: 100, minLength: 200");
  // On a track of about 200 for values up to 100, the starting value 40 has its thumb near 80, and
  // 180 stands for about 90.
  DragSlider(80, 180);
  EXPECT_GE(mSent.size(), 2);
  EXPECT_GT(mView->Cell("v").cast<double>(), 80);
  PressKey(Qt::Key_Escape);
  // The drag had already written to the cell, so Escape has to put the old value back there too.
  EXPECT_EQ(mView->Cell("v"), 40);

  Open("max_value: 100, minLength: 200, bind_final: true");
  DragSlider(80, 180);
  // With bind_final the cell hears nothing during the drag and gets one value on Return.
  EXPECT_EQ(mSent, Values());
  PressKey(Qt::Key_Return);
  ASSERT_EQ(mSent.size(), 1);
  EXPECT_EQ(mView->Cell("v"), mSent.front());
  EXPECT_FALSE(Control().IsSliderOpen());

  Focus(Control());
  PressKey(Qt::Key_Up);  // A step of the field counts at once.
  EXPECT_EQ(mSent.size(), 2);
}

TEST_F(ComboSliderAdapter, TakesTypedNumbersOnlyWithinTheFieldsRange) {
  Open("min_max_filter: {min_value: 0, max_value: 50}, decimal_places: 1");
  mView->Type("c", "75");
  PressKey(Qt::Key_Return);
  // A number above the range is cut to its upper end, while a text that is no number leaves the
  // cell at the value it had.
  EXPECT_EQ(mView->Cell("v"), 50);
  mView->Type("c", "tall");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(mView->Cell("v"), 50);
  mView->Type("c", "12.25");
  // Leaving the field with Tab takes the typed number just as Return does.
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(mView->Cell("v"), 12.3);  // Rounded to the decimal places, as it is shown.
  EXPECT_EQ(Control().GetField().GetText(), u"12.3");
}

TEST_F(ComboSliderAdapter, CouplesItsTwoRangesOnce) {
  Open("value_range: {min_value: 0, max_value: 200}");
  // A single range serves both the slider and the field, whichever of the two parameters gives it.
  // The page size is the whole span, here 200.
  EXPECT_EQ(Control().GetSlider().GetRange(), std::make_pair(0.0, 200.0));
  EXPECT_EQ(Control().GetSlider().GetPageSize(), 200);
  Open("min_max_filter: {min_value: -5, max_value: 5}");
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(-5.0, 5.0));
  // A range of another type sets nothing, but the slider still takes the field's.
  Open("value_range: [0, 50]");
  const auto [least, most] = Control().GetEditBoxMinMax();
  EXPECT_EQ(Control().GetSlider().GetRange(), std::make_pair(least, most));
  EXPECT_EQ(Control().GetSlider().GetPageSize(), most - least);

  mView = std::make_unique<TestView>(
      "interface: v: 1; range: {min_value: 0, max_value: 10};",
      Combo("value_range: @range, min_max_filter: {min_value: 0, max_value: 10}"));
  // With both parameters given, value_range sets the field's range and min_max_filter the
  // slider's. The new cell value therefore moves the field to 2 to 8 and leaves the slider at 0 to
  // 10.
  mView->Set("range", Value("{min_value: 2, max_value: 8}"));
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(2.0, 8.0));
  EXPECT_EQ(Control().GetSlider().GetRange(), std::make_pair(0.0, 10.0));
  mView->Set("range", Value("{min_value: 3}"));
  // A range that lacks one of its ends is dropped as a whole, so the 3 is not taken either.
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(2.0, 8.0));
  // A range comes in either order, without a word.
  mView->Set("range", Value("{min_value: 9, max_value: 4}"));
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(9.0, 4.0));
  Open("value_range: {min_value: 10, max_value: 1}");
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(10.0, 1.0));

  // Both ranges, where the field's does not hold the slider's: that is wrong only with a field,
  // and each range stays as it was given.
  const std::string both =
      ", value_range: {min_value: 0, max_value: 100}, min_max_filter: {min_value: 0, max_value: "
      "200}";
  {
    // Both ranges start at 0, so it is the upper ends that disagree: the field stops at 100 and
    // the slider goes on to 200.
    const ExpectedReports narrower{
        "assertion failed: !showEditBox || (editboxExtent.first <= sliderExtent.first)"};
    Open("show_editbox: true" + both);
  }
  EXPECT_EQ(Control().GetSlider().GetRange(), std::make_pair(0.0, 200.0));
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(0.0, 100.0));
  Open("show_editbox: false" + both);
  EXPECT_EQ(Control().GetEditBoxMinMax(), std::make_pair(0.0, 100.0));
}

TEST_F(ComboSliderAdapter, ShowsBadNumbersFromTheCellWithoutHarm) {
  Open("max_value: 100, center_mini_label: 'half'");
  // The last number is finite but close to the largest double, so it tests arithmetic that may
  // overflow on the way to a thumb position.
  for (const double odd : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e308}) {
    mView->Set("v", odd);
    // Taking a picture makes the window paint the odd value; the drag then starts from it.
    Screenshot(mView->Window());
    DragSlider(10, 20);
    PressKey(Qt::Key_Escape);
  }
  mView->Set("v", Limits::quiet_NaN());
  // What is no number shows as an empty field, and the next ordinary value must bring the control
  // back.
  EXPECT_EQ(Control().GetField().GetText(), u"");
  mView->Set("v", 3);
  EXPECT_EQ(Control().GetValue(), 3);
}

// Its decimal places are the most that the field shows.
TEST_F(ComboSliderAdapter, ShowsANumberWithoutTrailingZeroes) {
  Open("max_value: 100");
  EXPECT_EQ(Control().GetField().GetText(), u"40");
  mView->Set("v", 12.25);
  EXPECT_EQ(Control().GetField().GetText(), u"12.25");
}

TEST_F(ComboSliderAdapter, PutsItsSuffixAfterTheControlAndLaysOutTheSameAgain) {
  mView = std::make_unique<TestView>(
      "interface: v: 40; unit: 'px';",
      Combo("max_value: 100, unit: @unit, suffix: '%', suffix_width: '0000'") +
          "edit_text(identifier: 'e', name: 'Note:', bind: @unit);");
  const auto control = mView->Frame("c");
  // The suffix is a node of the window but not registered as a control, so it is looked up by node
  // identifier.
  const auto& text = mView->NodeWithID<UI_StaticText>("c_suffix");
  // For the same reason its frame is read from its Qt widget and mapped to the window, to compare
  // with the frames of the controls.
  const auto frameOf = [&] {
    const QWidget& peer = *text.UI_GetPlatformView();
    const QPoint origin = peer.mapTo(peer.window(), QPoint());
    return qelui::RectI32{origin.x(), origin.y(), peer.width(), peer.height()};
  };
  const auto suffix = frameOf();
  EXPECT_EQ(text.GetValue(), u"%");
  EXPECT_FALSE(mView->HasControl("c_suffix")) << "the suffix is no control of the view";
  // One pixel lies between the two: a control at 100 that is 80 wide has its suffix at 181.
  EXPECT_EQ(suffix.x, control.x + control.width + 1);
  EXPECT_EQ(control.x, mView->Frame("e").x);
  EXPECT_THAT(qelcore::string::UTF16to8(Control().GetField().GetText()), testing::EndsWith("px"));
  // A second layout must find the same places, or the suffix would drift with each evaluation.
  mView->Holder().Evaluate();
  EXPECT_EQ(mView->Frame("c"), control);
  EXPECT_EQ(frameOf(), suffix);
  SaveScreenshot(mView->Window(), "combo_slider");
}

// A widget that names its identifier as another's suffix keeps it: the suffix takes none.
TEST_F(ComboSliderAdapter, ItsSuffixTakesNoIdentifierOfAnotherWidget) {
  mView = std::make_unique<TestView>(
      "interface: v: 40; note: '';",
      Combo("max_value: 100, suffix: '%'") + "edit_text(identifier: 'c_suffix', bind: @note);");
  // Both nodes carry the same identifier. The lookup of controls must give the edit field, so the
  // cast to a static text fails, while the lookup of nodes still finds the suffix.
  EXPECT_EQ(dynamic_cast<UI_StaticText*>(&mView->Control<qelui::ui::UI_Node>("c_suffix")), nullptr);
  EXPECT_EQ(mView->NodeWithID<UI_StaticText>("c_suffix").GetValue(), u"%");
}

// The field is a unit number edit: a length typed in another unit converts, and the unit follows
// its cell.
TEST_F(ComboSliderAdapter, ShowsTheCellInItsUnitAndConvertsATypedLength) {
  mView = std::make_unique<TestView>("interface: v: 25.4; unit: 'NumberEditUnit_MM';",
                                     Combo("max_value: 100, unit: @unit, decimal_places: 2"));
  UI_UnitNumberEdit& field = Control().GetField();
  EXPECT_EQ(Control().GetUnit(), NumberEditUnit::kMM);
  EXPECT_EQ(field.GetText(), u"25.4 mm");
  Focus(field);
  // Selecting the old text makes the typed text replace it, unit included.
  field.SelectAll();
  Type("2 in");
  PressKey(Qt::Key_Return);
  // Two inches are 2 * 25.4 = 50.8 millimetres. The cell keeps its number in the unit of the
  // control, not in the typed one.
  EXPECT_EQ(mView->Cell("v"), 50.8);
  EXPECT_EQ(field.GetText(), u"50.8 mm");
  // Letters of no unit are not taken.
  field.SelectAll();
  Type("7 kg");
  PressKey(Qt::Key_Return);
  // Only the 7 is left of the input, and it counts in the current unit, millimetres.
  EXPECT_EQ(mView->Cell("v"), 7.0);

  // A unit may come as its sign or as the name of its enumerator. A name that is neither gives no
  // unit.
  for (const auto& [name, unit] : {std::pair{"%", NumberEditUnit::kPercent},
                                   std::pair{"NumberEditUnit_Degree", NumberEditUnit::kDegree},
                                   std::pair{"furlong", NumberEditUnit::kNoUnit}}) {
    mView->Set("unit", std::string(name));
    EXPECT_EQ(Control().GetUnit(), unit) << name;
  }
  // The loop ended without a unit, so the field shows the bare number, and changing units did not
  // convert it.
  EXPECT_EQ(field.GetText(), u"7");

  Open("max_value: 100, unit: '%', show_units: false, decimal_places: 0");
  EXPECT_EQ(Control().GetField().GetText(), u"40");
}

TEST(ComboSliderLabel, AFollowedLabelOrNameKeepsItsMnemonicInStep) {
  for (const std::string key : {"label", "name"}) {
    // The layout is written out here because Combo() already gives a name of its own.
    TestView view("interface: v: 40; lab: 'Si&ze:';",
                  "combo_slider(identifier: 'c', bind: @v, " + key + ": @lab);");
    const auto& label = view.Control<UI_StaticText>("c_label");
    const auto& control = view.Control<UI_ComboSlider>("c");
    EXPECT_EQ(label.GetValue(), u"Size:") << key;
    // The location is the index in the text without its ampersand: in "Size:" the z is at 2.
    EXPECT_EQ(control.GetMnemonicLocation(), 2) << key;
    view.Set("lab", std::string("&Width:"));
    EXPECT_EQ(label.GetValue(), u"Width:") << key;
    EXPECT_EQ(control.GetMnemonicLocation(), 0) << key;
  }
}

TEST_F(ComboSliderAdapter, ChoosesItsKindBySliderType) {
  // The fraction is cut off, not rounded: 1.9 gives type 1, the colour ramp.
  Open("slider_type: 1.9");
  EXPECT_EQ(Control().GetType(), ComboSliderType::kColorRamp);

  // Without a cell, "enabled" is the whole control's.
  mView = std::make_unique<TestView>(
      "interface: v: 1;", "combo_slider(identifier: 'c', slider_type: 1, enabled: false);");
  EXPECT_TRUE(Control().IsDisabled());
  EXPECT_FALSE(Control().GetSlider().IsDisabled());
  {
    // An unknown type is both reported and thrown, so the expectation has to surround the throwing
    // call.
    const ExpectedReports expected{"Unsupported Slider type!"};
    EXPECT_THROW(Open("slider_type: 3"), std::runtime_error);
  }
  // A type that is no number counts as none; a unit must be a string or a cell.
  Open("slider_type: 'ramp'");
  EXPECT_EQ(Control().GetType(), ComboSliderType::kSlider);
  EXPECT_THAT(ErrorOfOpening("interface: v: 40;", Combo("unit: 5")),
              testing::HasSubstr("bad_cast"));
}

// The script's look is not the control's: neither it nor its suffix takes it, but for the suffix's
// theme text size.
TEST_F(ComboSliderAdapter, TakesNoFontSizeOrThemeOfTheScript) {
  // Opens a new view each time and returns the two things that the script's look could change: the
  // control's size and the suffix's font size.
  const auto frames = [this](const std::string& parameters) {
    Open("suffix: 'px', " + parameters);
    return std::pair{mView->Frame("c").Size(),
                     mView->NodeWithID<UI_StaticText>("c_suffix").GetFontSize()};
  };
  // The parameter only fills the place after the comma and gives the figures to compare with.
  const auto plain = frames("min_value: 0");
  for (const std::string look :
       {"font_size: 30", "component_size: 'medium'", "theme_name: 'dark'"}) {
    EXPECT_EQ(frames(look), plain) << look;
  }
  EXPECT_NE(frames("theme_font_size: @title").second, plain.second);
}

// A host's node of another class, or a combo slider of the other kind, is reported and replaced.
TEST(ComboSliderHost, ANodeOfAnotherKindIsReportedAndReplaced) {
  // The factory gives the node to combo sliders alone and null for other kinds of widget. Its
  // lambda holds a shared pointer, which keeps the node alive while the factory hands out the bare
  // one.
  const auto offering = [](qelui::ui::UI_NodeSharedPtr node) {
    return ViewOptions{.configure = [node](qelvesklumo::UI_Lumo& host) {
      host.SetClientWidgetNodeFactory([node](tamrel::name_t kind, auto&&...) {
        return kind.view() == "combo_slider" ? node.get() : nullptr;
      });
    }};
  };
  const boost::intrusive_ptr ramp = new UI_ComboSlider(ComboSliderType::kColorRamp);
  // The first offer has the right class but the wrong slider type, the second is of another class.
  // Neither may end up as the control.
  for (const qelui::ui::UI_NodeSharedPtr& offer :
       {qelui::ui::UI_NodeSharedPtr(ramp),
        qelui::ui::UI_NodeSharedPtr(new qelui::ui::UI_SubView)}) {
    const ExpectedReports expected{"assertion failed: mComboSliderInterface"};
    const TestView view("interface: v: 40;", Combo("slider_type: 0"), offering(offer));
    EXPECT_NE(&view.Control("c"), offer.get());
    EXPECT_EQ(view.Control<UI_ComboSlider>("c").GetType(), ComboSliderType::kSlider);
  }
}

TEST_F(ComboSliderAdapter, ReportsAnOrientationThatIsNotHorizontal) {
  {
    // The orientation is reported but not refused: opening must go on without an exception.
    const ExpectedReports expected{"assertion failed: orientation == key_horizontal"};
    Open("orientation: @vertical");
  }
}

}  // namespace
}  // namespace test_support
