/*
 * Opens small dialogs from script text and compares the search box in them with its parameters:
 * value, hint, tool tip, label, frame and layout flags. The tests look the control up by its
 * identifier, and its label under that identifier plus "_label". Binding to v decides whether the
 * box is enabled; typed text stays in the control and does not reach the cell. The last test also
 * installs a host factory, which records the node kinds that are requested.
 */
#include <qelui/controls/UI_SearchBox.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::SizeVariation;
using qelui::controls::UI_SearchBox;
using qelui::controls::UI_StaticText;

// v matters only while `on` is true.
constexpr std::string_view kModel = "interface: on: true; v: 'x'; output: result <== on ? v : '';";

// The parameters follow the bind directly, so a non-empty string must start with a comma.
std::string Search(std::string_view parameters) {
  return "search_box(identifier: 'find', bind: @v" + std::string(parameters) + ");";
}

TEST(SearchBoxWidget, IsAFieldThatTheHostReads) {
  TestView view(kModel, Search(", name: '&Find:', placeholder: '$$$/Find/Hint=Name or tag', "
                               "value: 'sun', alt: '$$$/Find/Tip=Finds presets'"));
  auto& field = view.Control<UI_SearchBox>("find");
  EXPECT_EQ(field.GetValue(), u"sun");
  EXPECT_EQ(view.Peer<QLineEdit>("find").placeholderText(), "Name or tag");
  EXPECT_EQ(ToolTipOf(field), "Finds presets");

  // Its label is a plain one: the name as written, which leads nowhere and is never dimmed.
  EXPECT_EQ(view.Control<UI_StaticText>("find_label").GetValue(), u"&Find:");
  view.Type("find", "moon");
  EXPECT_EQ(field.GetValue(), u"moon");
  EXPECT_EQ(view.Cell("v"), "x");

  // Now result takes its '' branch and v no longer matters, which disables the bound field. The
  // label and the typed text are left alone.
  view.Set("on", false);
  EXPECT_FALSE(view.IsEnabled("find"));
  EXPECT_TRUE(view.IsEnabled("find_label"));
  EXPECT_EQ(field.GetValue(), u"moon");
}

// Unlike other controls, it lays out its children and keeps to its parent's edges whatever the
// policy.
TEST(SearchBoxWidget, TakesTheLayoutRulesWhateverThePolicy) {
  const TestView view(kModel, Search(", layoutChildren: true, bindRight: true"));
  const auto& field = view.Control<UI_SearchBox>("find");
  EXPECT_TRUE(field.UI_GetLayoutsChildren());
  // This shows that some edge was bound, not which one.
  EXPECT_NE(field.UI_GetLayoutBinding(), qelui::ui::LayoutBinding());

  const TestView plain(kModel,
                       "edit_text(identifier: 'f', layoutChildren: true, bindRight: true);");
  EXPECT_FALSE(plain.Control<qelui::ui::UI_SubView>("f").UI_GetLayoutsChildren());
}

TEST(SearchBoxWidget, TakesTheRecommendedSizeUnlessTold) {
  // Returns the size by value, because the view is gone when the call ends.
  const auto sizeOf = [](std::string_view parameters) {
    TestView view(kModel, Search(parameters));
    return view.Frame("find").Size();
  };
  const auto recommended = UI_SearchBox::GetRecommendedSize(false, SizeVariation::kSmall);
  const qelui::PointI32 small{static_cast<int>(recommended.x), static_cast<int>(recommended.y)};
  EXPECT_EQ(sizeOf(""), small);
  EXPECT_EQ(sizeOf(", width: 300"), (qelui::PointI32{300, small.y}));
  const auto medium = UI_SearchBox::GetRecommendedSize(true, SizeVariation::kMedium);
  EXPECT_EQ(sizeOf(", component_size: 'medium', is_quiet: true"),
            (qelui::PointI32{static_cast<int>(medium.x), static_cast<int>(medium.y)}));
}

// The room beside the field stays inside its frame, however often it is laid out.
TEST(SearchBoxWidget, LeftSpaceComesOffItsWidthAndStays) {
  TestView view(kModel,
                "row(margin: 0, spacing: 10) { static_text(identifier: 'before', name: 'x', "
                "width: 10); " +
                    Search(", width: 200, leftSpace: 8") + "}");
  const auto before = view.Frame("find");
  EXPECT_EQ(before.width, 192);
  // The gap is the row's spacing of 10 plus the leftSpace of 8; the same 8 came off the requested
  // 200 to give 192.
  EXPECT_EQ(before.x - view.Frame("before").Right(), 18);
  // If every layout took the 8 off afresh, the width would go from 192 to 184 and then 176.
  view.Holder().Evaluate();
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("find"), before);
}

// The field is always the adapter's own, whatever node the host would give.
TEST(SearchBoxWidget, NeverAsksTheHostForItsField) {
  const boost::intrusive_ptr own = new UI_SearchBox;
  std::vector<std::string> asked;
  const auto factory = [&](tamrel::name_t kind, const auto&...) -> qelui::ui::UI_Node* {
    // The kind is noted before the answer, so requests answered with null count too.
    asked.emplace_back(kind.view());
    return kind == "search_box"_name ? own.get() : nullptr;
  };
  TestView view(kModel, Search(", value: 'sun'"),
                {.configure = [&](auto& host) { host.SetClientWidgetNodeFactory(factory); }});
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "search_box"), 0);
  EXPECT_NE(&view.Control("find"), own.get());
  EXPECT_EQ(view.Control<UI_SearchBox>("find").GetValue(), u"sun");
}

}  // namespace
}  // namespace qelvesklumo
