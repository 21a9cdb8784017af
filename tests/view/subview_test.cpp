/*
 * Covers subviews as the root of a whole view, as a widget inside one, and as containers that load
 * scripts by name from kScripts. The single container swaps its view for each new script, while
 * the multiple one keeps the views that it is given and shows the one activated. Sizes, outlines
 * and children are read from the controls themselves, and ViewCount() tells whether the views of a
 * failed script or a destroyed container are gone.
 */
#include <qelvesklumo/view/UI_LumoSubView.h>

#include <qelcore/config/Exception.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/view/UI_LumoMultiSubViewContainer.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/MemoryResources.h>
#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointI32;
using qelui::RectI32;

// `ink` has a sheet of its own beside its layout, `broken` ends in the middle of its layout, and
// `window` holds a dialog where a container needs a subview.
const MemoryResources kScripts{
    {u"ink.vsk", "sheet ink { interface: black: true; colour <== !black; }"},
    {u"ink.lumo", LayoutScript("view subview() { checkbox(bind: @colour); }")},
    {u"box.lumo", LayoutScript(R"(view subview() {
                                      probe(identifier: "box", horizontal: align_fill);
                                    })")},
    {u"broken.lumo", "layout broken {"},
    {u"window.lumo", LayoutScript("view dialog();")},
};

TEST(SubView, AsTheTopWidgetItIsARootWithALeastSize) {
  TestView view("", "view subview_root(width: 300, height: -4) { checkbox(); }");
  UI_QELLumoRoot& root = *view.Holder().GetQELLumoRoot();
  EXPECT_EQ(view.Holder().GetLayoutTheme(), "panel"_name);
  EXPECT_FALSE(root.GetParentDialog());
  EXPECT_THROW(view.Host().GetView(), qelcore::config::qel_exception);

  // The offered width of 200 is raised to the scripted 300, while the negative height sets no
  // minimum and leaves 80 as it is.
  EXPECT_EQ(root.LUMOAdjust(tamrel::lumo_t::evaluate_relative, 200, 80, false), std::pair(300, 80));
  EXPECT_EQ(view.Size(), (PointI32{300, 80}));
}

TEST(SubView, HoldsItsChildrenAndHasAnOutlineUnlessThePolicyOrTheScriptSaysNo) {
  const struct {
    bool vantorPolicy;
    std::string params;
    bool outlined;
  } cases[] = {{false, "", true},
               {true, "", false},
               {false, "show_border: false,", false},
               {true, "show_border: true,", true}};
  for (const auto& [vantorPolicy, params, outlined] : cases) {
    TestView view("",
                  "subview(" + params + R"(identifier: "panel") { checkbox(identifier: "box"); })",
                  {.vantorPolicy = vantorPolicy});
    EXPECT_EQ(view.Control("box").UI_GetParentNode(), &view.Control("panel"));

    const QImage picture = Screenshot(view.Window());
    const RectI32 frame = view.Frame("panel");
    // Compares a pixel on the left edge of the panel, 5 below its top, with one near the corner of
    // the window.
    EXPECT_EQ(picture.pixel(frame.x, frame.y + 5) != picture.pixel(1, 1), outlined);
  }
}

TEST(SubViewContainer, KeepsItsViewAtItsOwnSize) {
  const auto panel = MakeRef<UI_LumoSubViewContainer>();
  Probe::Install(*panel);
  panel->UI_SetLocalRect({7, 7, 200, 100});
  panel->ParseScript(&kScripts, u"box");
  const auto box = panel->GetUINodePtr("box", true);
  // A margin of 5 on each side leaves 200 - 10 = 190 for the box, and its height of 20 gives the
  // least height of 20 + 10 = 30.
  EXPECT_EQ(box->UI_GetLocalRect(true), (RectI32{5, 5, 190, 20}));
  EXPECT_EQ(panel->GetMinWidth(), 50);
  EXPECT_EQ(panel->GetMinHeight(), 30);

  panel->Layout({0.5F, 0, 99.2F, 100});
  EXPECT_EQ(box->UI_GetLocalRect(true).width, 90);
  // Edges are rounded outwards to whole pixels: 10.7 goes down to 10 and 10.7 + 120.4 = 131.1 goes
  // up to 132, so the panel is 122 wide and the box 112. Rounding up the width alone would give
  // 121 and 111.
  panel->Layout({10.7F, 0, 120.4F, 100});
  EXPECT_EQ(box->UI_GetLocalRect(true).width, 112);

  panel->ReleaseLumoResources();
  panel->UI_SetLocalRect({0, 0, 400, 100});
  // The test keeps the box alive, but after the release it no longer follows the panel.
  EXPECT_EQ(box->UI_GetLocalRect(true).width, 112);
}

TEST(SubViewContainer, ANewScriptReplacesTheViewEvenIfItFails) {
  auto panel = MakeRef<UI_LumoSubViewContainer>();
  for (const char16_t* failing : {u"broken", u"window", u"missing"}) {
    panel->ParseScript(&kScripts, u"ink");
    panel->ParseScript(&kScripts, u"ink");
    EXPECT_EQ(panel->ChildCount(), 1U);

    EXPECT_THROW(panel->ParseScript(&kScripts, failing), std::runtime_error);
    EXPECT_EQ(panel->ChildCount(), 0U);
    EXPECT_EQ(ViewCount(), 0U);
  }
  panel->ParseScript(&kScripts, u"ink");
  panel->ReleaseLumoResources();
  panel->ParseScript(&kScripts, u"ink");
  EXPECT_EQ(panel->ChildCount(), 1U);

  panel.reset();
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(MultiSubViewContainer, ShowsOneViewAtATime) {
  auto panel = MakeRef<UI_LumoMultiSubViewContainer>();
  Probe::Install(*panel);
  const auto shown = [&] {
    std::string pattern;
    for (const auto& child : panel->Children()) {
      pattern += child->UI_IsShown() ? 'x' : '-';
    }
    return pattern;
  };

  panel->InsertSubView(&kScripts, u"ink");
  panel->InsertSubView(&kScripts, u"box");
  EXPECT_EQ(shown(), "--");
  panel->ActivateSubView(u"ink");
  EXPECT_EQ(shown(), "x-");
  panel->ActivateSubView(u"box");
  EXPECT_EQ(shown(), "-x");

  const ExpectedReports expected{"mLumoViews.find(layoutName) == mLumoViews.end()",
                                 "The container has no view of that layout."};
  const ViewHandle box(panel->GetSubView(u"box"));
  panel->InsertSubView(&kScripts, u"box");
  // A second insertion under the same name is reported and leaves the first view alive.
  EXPECT_TRUE(box.Lock());
  box.Release();
  // An unknown name is reported too, and no view is shown afterwards.
  panel->ActivateSubView(u"paper");
  EXPECT_EQ(shown(), "--");

  panel.reset();
  EXPECT_EQ(ViewCount(), 0U);
}

}  // namespace
}  // namespace qelvesklumo
