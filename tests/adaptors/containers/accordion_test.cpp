/*
 * Opens small layouts with an accordion in a test view and checks them through frames, visibility
 * and the state of the sections. The later tests share one model and one layout, look a section up
 * by its identifier, and then click, press a key or set a cell. The checkbox placed after the
 * accordion is their gauge: its position changes only if the accordion has grown or shrunk, so
 * frames taken before and after an action are compared.
 */
#include <qelui/controls/UI_Accordion.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/qt/Conversions.h>
#include <tests/support/ui/Screenshot.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPalette>

namespace test_support {
namespace {

using qelui::controls::UI_AccordionSection;
using qelui::controls::UI_AccordionView;

// The layout below binds c to the accordion, to the meta section and to the author field, so one
// change of that cell reaches all three.
constexpr std::string_view kModel = "interface: a: true; b: 5; c: 'x';";
constexpr std::string_view kLayout = R"(
accordion_view(identifier: 'accordion', bind: @c) {
  accordion_section(identifier: 'image', name: 'Image', open: true) {
    column() {
      checkbox(identifier: 'keep', name: 'Keep colours', bind: @a);
      edit_number(identifier: 'quality', name: 'Quality:', bind: @b);
    }
  }
  accordion_section(identifier: 'meta', name: 'Metadata', bind: @c) {
    edit_text(identifier: 'author', name: 'Author:', bind: @c);
  }
  accordion_section(identifier: 'more', name: 'More', component_size: 'large') {
    checkbox(name: 'Interlace', bind: @a);
  }
}
checkbox(identifier: 'below', name: 'Below', bind: @a);
)";

const UI_AccordionSection& Section(const TestView& view, std::string_view identifier) {
  return view.Control<UI_AccordionSection>(identifier);
}

// Only a boolean opens a section; a value of another type counts as absent.
TEST(AccordionWidget, ASectionIsOpenOnlyWhereItsOpenIsTrue) {
  for (const auto& [open, expected] : {std::pair{"true", true}, std::pair{"1", false},
                                       std::pair{"'true'", false}, std::pair{"@open", false}}) {
    TestView view("", std::string("accordion_view() { accordion_section(identifier: 's', name: "
                                  "'S', open: ") +
                          open + ") { static_text(name: 'x'); } }");
    EXPECT_EQ(Section(view, "s").IsOpen(), expected) << open;
  }
}

// A section whose content is narrow still shows its whole name.
TEST(AccordionWidget, IsWideEnoughForTheNamesOfItsSections) {
  const TestView view("", R"(accordion_view(identifier: 'accordion') {
      accordion_section(identifier: 's', name: 'A section whose name is long') {
        static_text(name: 'x'); } })");
  const auto& section = Section(view, "s");
  EXPECT_GE(view.Frame("accordion").width, section.GetHeaderWidth());
  // Keeps the comparison above from passing with a header that never measured its name and reports
  // a width near zero.
  EXPECT_GT(section.GetHeaderWidth(), 150);
}

TEST(AccordionWidget, SectionsHoldTheirWidgetsAndStartAsTheySay) {
  TestView view(kModel, kLayout);
  const auto& image = Section(view, "image");
  EXPECT_TRUE(image.IsOpen());
  EXPECT_FALSE(Section(view, "meta").IsOpen());
  EXPECT_EQ(image.GetLabel(), u"Image");
  // The checkbox is written inside a column, yet its parent is the section's content view itself:
  // the column puts no node between them.
  EXPECT_EQ(view.Control("keep").UI_GetParentNode(), &image.GetContentView());
  EXPECT_TRUE(view.IsVisible("quality"));
  EXPECT_FALSE(view.IsVisible("author"));
  // The layout asks for 'large' here, and the section still has to report the small size.
  EXPECT_EQ(Section(view, "more").GetDesiredSizeVariation(),
            qelui::controls::SizeVariation::kSmall);

  // The content is what the section's widgets take.
  const qelui::RectI32 keep = view.Frame("keep");
  const qelui::RectI32 quality = view.Frame("quality");
  EXPECT_GE(image.GetContentSize().y, quality.Bottom() - keep.y);
  EXPECT_GT(view.Frame("below").y, quality.Bottom());
}

TEST(AccordionWidget, OpeningASectionLaysTheViewOutAgainAndAnotherLayoutMovesNothing) {
  TestView view(kModel, kLayout);
  // Taken while meta is closed. The last check compares with it exactly, so closing has to give
  // back just the height that opening took.
  const qelui::RectI32 below = view.Frame("below");
  view.Click("meta");
  EXPECT_TRUE(Section(view, "meta").IsOpen());
  EXPECT_TRUE(view.IsVisible("author"));
  EXPECT_GT(view.Frame("below").y, below.y);
  EXPECT_GT(view.Frame("author").y, view.Frame("quality").Bottom());

  const qelui::RectI32 author = view.Frame("author");
  const qelui::RectI32 moved = view.Frame("below");
  // Nothing has changed since the click, so a second pass, and a third, must give the same frames.
  // Two in a row also show an error that adds up with each layout.
  view.Holder().Evaluate();
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("author"), author);
  EXPECT_EQ(view.Frame("below"), moved);

  // The key press names no target, so the header has to take the focus first.
  Focus(view.Control("meta"));
  PressKey(Qt::Key_Left);
  EXPECT_FALSE(view.IsVisible("author"));
  EXPECT_EQ(view.Frame("below"), below);
}

TEST(AccordionWidget, HeadersFollowThePalette) {
  InLightAndDark([&](bool dark) {
    TestView view(kModel, kLayout);
    SaveScreenshot(view.Window(), dark ? "accordion_view_dark" : "accordion_view");
    const int label = qelui::qt::ToQt(GetLabelColor(Section(view, "image"))).lightness();
    const int window = QApplication::palette().color(QPalette::Window).lightness();
    // In dark mode the label must be the lighter of the two, in light mode it must not. Lightness
    // runs from 0 to 255: a label of 230 on a window of 50 differs by 180 and passes, 160 on 120
    // is too faint.
    EXPECT_EQ(label > window, dark);
    EXPECT_GT(std::abs(label - window), 100);
  });
}

TEST(AccordionWidget, TheBoundValueAndItsStateChangeNothing) {
  TestView view(kModel, kLayout);
  const qelui::RectI32 below = view.Frame("below");
  view.Set("c", tamrel::any_regular_t(std::string("z")));
  EXPECT_EQ(view.Frame("below"), below);
  EXPECT_TRUE(view.IsEnabled("accordion"));
  EXPECT_TRUE(view.IsEnabled("meta"));
  EXPECT_NE(ErrorOfOpening("interface: n: 1;", "accordion_view(bind: @n);"), "");
}

}  // namespace
}  // namespace test_support
