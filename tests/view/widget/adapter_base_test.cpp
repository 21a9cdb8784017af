/*
 * Checks what adapters do alike for different widgets: labels, hover cells, tooltips, indents,
 * images and enabling, along with the helpers that find resources and measure text. Views are
 * opened from small scripts, changed through their cells or the pointer, and judged by the frames
 * and values of the controls. A label is a control of its own, found under the widget's identifier
 * with _label added.
 */
#include <qelui/controls/UI_HotTextEdit.h>
#include <qelui/controls/UI_HotTextNumber.h>
#include <qelui/controls/UI_ImageIndicator.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Resources.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <climits>
#include <cmath>

namespace {

using namespace qelvesklumo;
using namespace qelui::controls;
using namespace test_support;

// The baseline is counted from the top of the control, so the frame's y is added to make controls
// at different heights comparable.
float BaselineOf(const TestView& view, std::string_view control) {
  const qelui::RectI32 frame = view.Frame(control);
  return static_cast<float>(frame.y) +
         view.Control(control).UI_GetBaseline(static_cast<float>(frame.height)).value();
}

TEST(AdapterLabel, LabelsEndAtOneGuideAndShareTheirControlsBaseline) {
  for (const int skinGeneration : {6, 7}) {
    const TestView view("", R"(
        checkbox(identifier: "a", name: "On", label: "$$$/test/Short=Mode:");
        checkbox(identifier: "b", name: "On", label: "A much longer label:", font_size: 11);
        checkbox(identifier: "c", name: "No label");)",
                        {.skinGeneration = skinGeneration});

    // The label shows what follows the equals sign. The three rows differ in label length, font
    // size and whether they have a label at all, yet their checkboxes must start at one x.
    EXPECT_EQ(view.Control<UI_StaticText>("a_label").GetValue(), u"Mode:");
    EXPECT_EQ(view.Frame("a").x, view.Frame("b").x);
    EXPECT_EQ(view.Frame("a").x, view.Frame("c").x);
    EXPECT_EQ(view.Frame("a_label").Right(), view.Frame("b_label").Right());
    EXPECT_LE(view.Frame("b_label").Right(), view.Frame("b").x);
    EXPECT_EQ(BaselineOf(view, "a_label"), BaselineOf(view, "a"));
    EXPECT_EQ(BaselineOf(view, "b_label"), BaselineOf(view, "b"));

    const qelui::RectI32 before = view.Frame("c");
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("c"), before);
  }
}

TEST(AdapterLabel, ALabelFollowsItsCellButIsNeverEmptied) {
  TestView view("interface: caption: 'One';", "checkbox(identifier: 'box', label: @caption);");
  view.Set("caption", "Two");
  view.Set("caption", "");
  EXPECT_EQ(view.Control<UI_StaticText>("box_label").GetValue(), u"Two");

  // A label that is empty from the start is reported and not made at all, so there is no box_label
  // to find.
  const ExpectedReports expected{"Label won't be created"};
  EXPECT_FALSE(TestView("", "checkbox(identifier: 'box', label: '');").HasControl("box_label"));
}

// Until the view is laid out again, a new text has the height of one that was never measured.
TEST(AdapterLabel, ALabelThatFollowsItsCellTakesTheSizeOfItsText) {
  for (const int skinGeneration : {6, 7}) {
    TestView view("interface: caption: 'One';",
                  "checkbox(identifier: 'box', name: 'On', label: @caption);",
                  {.skinGeneration = skinGeneration});
    const qelui::RectI32 before = view.Frame("box_label");
    view.Set("caption", "A longer caption");
    const qelui::RectI32 after = view.Frame("box_label");
    EXPECT_EQ(after.Origin(), before.Origin());
    // The frame has whole pixels, so the text width is rounded up; rounding down could leave too
    // little room for the last letter.
    EXPECT_EQ(after.width, std::ceil(view.Control<UI_StaticText>("box_label").GetTextWidth()));
    EXPECT_EQ(after.height, 14) << skinGeneration;
  }
}

TEST(AdapterBase, HoveringSetsTheHoverCellAndShowsTheTooltip) {
  TestView view("interface: hover: '';",
                "checkbox(identifier: 'box', name: 'Box', value_hover: 3, alt: '$$$/a/b=Tip');");
  EXPECT_EQ(ToolTipOf(view.Control("box")), "Tip");
  MoveTo(view.Window(), {.at = qelui::PointF32{1, 1}});
  MoveTo(view.Control("box"));
  // The script names no cell for value_hover: the value lands in the cell called `hover`, which is
  // empty again once the pointer has left.
  EXPECT_EQ(view.Cell("hover"), 3);
  MoveAway(view.Window());
  EXPECT_EQ(view.Cell("hover"), "");
}

TEST(AdapterBase, IndentStepsCountOnlyUnderTheVantorPolicy) {
  for (const bool vantorPolicy : {false, true}) {
    const TestView view("", R"(
        checkbox(identifier: "outer", name: "Outer", guide_mask: [@guide_label]);
        subview(identifier: "inner", indentSteps: 2) { })",
                        {.vantorPolicy = vantorPolicy});
    // With the policy, two steps move the subview by two child indents; without it indentSteps has
    // no effect and the difference is 0.
    EXPECT_EQ(view.Frame("inner").x - view.Frame("outer").x,
              vantorPolicy ? 2 * UI_Checkbox::GetDefaultChildIndent() : 0);
  }
}

TEST(AdapterImages, ComeFromTheResourceFolderByState) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkdir("icons");
  // The sides differ so that a width of 8 or 12 tells which picture is shown.
  for (const auto& [name, side] : {std::pair("off.png", 8), {"on.PNG", 12}}) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.filePath("icons/") + name, "PNG"));
  }
  // A backslash and a path through `..` must lead to the same folder as plain slashes, and a file
  // that is not there leaves the checkbox without an image.
  TestView view("", R"(
      checkbox(identifier: "box", image: {normal: "icons/off.png", down: "icons\on.PNG"},
               label: "icons/../icons/on.PNG", is_image_label: true);
      checkbox(identifier: "lost", image: "nowhere/off.png");)",
                {.configure = [&](UI_Lumo& host) {
                  host.SetResourceDirectory(folder.path().toStdString());
                }});

  auto& box = view.Control<UI_ImageCheckbox>("box");
  EXPECT_EQ(box.GetImageRect().width, 8);
  box.SetValue(CheckboxValue::kOn);
  EXPECT_EQ(box.GetImageRect().width, 12);
  EXPECT_EQ(view.Frame("box_label").width, 12);
  EXPECT_GE(view.Frame("box").x, view.Frame("box_label").Right());
  EXPECT_EQ(view.Control<UI_ImageCheckbox>("lost").GetImage(), nullptr);

  // The control outlives its view through this reference, but its image must be dropped with the
  // view.
  const boost::intrusive_ptr kept = &box;
  view.Release();
  EXPECT_EQ(kept->GetImage(), nullptr);
}

TEST(Resources, TheProviderServesWhatTheFolderLacks) {
  const ResourceProvider provider = [](name_t name) {
    // An empty result means that the provider does not have the resource, so "other" ends in the
    // error while "known" gives its 3 bytes.
    return std::vector<std::uint8_t>(name == "known"_name ? 3 : 0);
  };
  const qelcore::filesupport::Dir folder(u"/");
  EXPECT_EQ(ProvisionResource("known", &provider, &folder).size(), 3U);
  EXPECT_TRUE(ProvisionResource("", nullptr, nullptr).empty());
  EXPECT_EQ(ErrorText<std::runtime_error>([&] { ProvisionResource("other", &provider, &folder); }),
            "No way of finding a resource.");
}

TEST(Measuring, ACountOfCharactersIsBounded) {
  // Each character counts as two zeros, so 5 characters take the width of ten.
  EXPECT_EQ(ConvertCharWidthToPixelWidth(5, 12),
            CeilToPixels(GetUIFont(12).GetWidth(u"0000000000")));
  EXPECT_EQ(ConvertCharWidthToPixelWidth(-1, 12), 0);
  // Capping the count keeps INT_MAX from overflowing the width; the cap lies at 10,000 or below.
  EXPECT_EQ(ConvertCharWidthToPixelWidth(INT_MAX, 12), ConvertCharWidthToPixelWidth(10'000, 12));
}

}  // namespace

namespace {

// The base disables a control through its own SetDisabled, so that an in-place edit ends with it.
template <typename Control>
void ExpectDisablingEndsTheEdit(const std::string& widget, const std::string& value) {
  TestView view("interface: on: true; v: " + value + "; output: result <== on ? v : 0;", widget);
  view.Click("w");
  const auto& control = view.Control<Control>("w");
  ASSERT_TRUE(control.IsEditingInPlace()) << widget;
  // With `on` false, `result` is 0 whatever `v` is, so the cell no longer matters and its widget
  // is disabled while the edit begun by the click is still open.
  view.Set("on", false);
  EXPECT_FALSE(control.IsEditingInPlace()) << widget;
  EXPECT_FALSE(view.IsEnabled("w")) << widget;
}

TEST(AdapterBaseEnable, EndsAnEditInPlaceWhenTheCellStopsMattering) {
  ExpectDisablingEndsTheEdit<UI_HotTextEdit>(
      "inline_edit_text(identifier: 'w', bind: @v, supports_inline_editing: true);", "'a'");
  ExpectDisablingEndsTheEdit<UI_HotTextNumber>("inline_edit_number(identifier: 'w', bind: @v);",
                                               "1");
}

}  // namespace
