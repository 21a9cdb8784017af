/*
 * Plays the host of a canvas widget set: each test initializes the set, creates views from layout
 * scripts and works with the pointers that come back. Of these, mNative is the Qt widget to embed,
 * mRoot the container behind it and mLayoutSheet the sheet of the layout's own cells. The view
 * count of UI_LumoManager shows whether a view that failed, was deleted or was ended by Terminate
 * is still registered. Clicks, resizes and deletions are followed by ProcessEvents where their
 * effect may come through the event loop.
 */
#include <qelui/ui/OS_ViewContainer.h>
#include <qelui/ui/UI_DialogViewContainer.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/UserActions.h>
#include <tests/widgetset/CanvasFixture.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

namespace test_support {
namespace {

using namespace qelvesklumo;
using qelui::ui::OS_ViewContainer;

std::size_t ViewCount() { return UI_LumoManager::Instance()->GetViewCount(); }

// The cast from void* is unchecked, so it holds only for a view that was created with success, and
// the reference lasts only as long as its container.
OS_ViewContainer& Container(const CanvasView& view) {
  return *static_cast<OS_ViewContainer*>(view.mRoot);
}

// Finds check boxes too, since QCheckBox is a QAbstractButton. Throwing names the missing control,
// where a null pointer would crash the test.
QAbstractButton& Button(const CanvasView& view, const char* identifier) {
  auto* button = view.mNative->findChild<QAbstractButton*>(identifier);
  if (!button) throw std::logic_error(std::string("No button ") + identifier);
  return *button;
}

// The host's widget into which it puts a canvas view. It counts the presses that reach it.
struct HostWidget {
  class Counting final : public QWidget {
   public:
    int mPresses = 0;

   private:
    // Qt passes a press that a child ignores on to its parent, so a press on the canvas is counted
    // here only if the canvas lets it through.
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
  };

  explicit HostWidget(QWidget* native) {
    // The host becomes the owner: when mWidget is destroyed, Qt deletes the native view with it.
    native->setParent(&mWidget);
    mWidget.resize(300, 200);
    mWidget.show();
    // Changing a widget's parent hides it, so it has to be shown again after setParent.
    native->show();
  }
  Counting mWidget;
};

using CanvasViews = CanvasHost;

constexpr const char* kButtons = R"(
  layout buttons {
    interface: off: false;
    view dialog(name: "Buttons", placement: place_row) {
      button(name: "Go", identifier: "go", action: @go);
      checkbox(name: "Off", identifier: "off", bind: @off);
      button(name: "Stop", identifier: "stop", action: @stop, horizontal: align_right);
    }
  }
)";

TEST_F(CanvasViews, TheTopWidgetBecomesTheCanvasAndTheOthersTheLibrarysWidgets) {
  mSet->Initialize({});
  const CanvasView dialog = Create(kButtons);
  ASSERT_TRUE(dialog.mNative);
  EXPECT_EQ(dialog.mNative, Container(dialog).UI_GetPlatformView());
  // The kind of container follows the top widget: a dialog gets a UI_DialogViewContainer, and the
  // subview below does not.
  EXPECT_TRUE(dynamic_cast<qelui::ui::UI_DialogViewContainer*>(&Container(dialog)));
  EXPECT_EQ(dialog.mWidget, "dialog"_name);
  EXPECT_EQ(value_or<std::string>(dialog.mWidgetParams, "name"_name), "Buttons");
  EXPECT_TRUE(dialog.mLayoutSheet && dialog.mLayoutSheet->has_input("off"_name));
  EXPECT_EQ(Button(dialog, "go").text(), "Go");

  const CanvasView panel = Create("view subview() { button(name: \"Go\", identifier: \"go\"); }");
  ASSERT_TRUE(panel.mNative);
  EXPECT_FALSE(dynamic_cast<qelui::ui::UI_DialogViewContainer*>(&Container(panel)));
  EXPECT_EQ(panel.mWidget, "subview"_name);
  // The second view does not replace the first; both are registered at the same time.
  EXPECT_EQ(ViewCount(), 2U);

  // The host need not ask for the top widget.
  tamrel::sheet_t* layoutSheet = nullptr;
  void* root = nullptr;
  const std::string script = LayoutScript("button(name: \"Go\");");
  EXPECT_TRUE(mSet->KestorLumoCanvasCreate(script.data(), static_cast<std::uint32_t>(script.size()),
                                           nullptr, {}, layoutSheet, nullptr, nullptr, &root));
  EXPECT_TRUE(root && layoutSheet);
}

TEST_F(CanvasViews, AViewThatFailsLeavesNothingRegisteredAndNothingToRelease) {
  mSet->Initialize({});
  // This script fails to parse. The next one parses, but its layout_state names a cell that the
  // layout does not have, so it fails at a later step and with another kind of error.
  EXPECT_THROW(Create("button(name: );"), std::runtime_error);
  EXPECT_THROW(Create(kButtons, {{"layout_state"_name, dictionary_t{{"nowhere"_name, true}}}}),
               std::logic_error);
  EXPECT_EQ(ViewCount(), 0U);

  tamrel::sheet_t* layoutSheet = nullptr;
  {
    const ExpectedReports expected{"inExpression || inExpressionSize == 0"};
    // A null script with a size of 12 contradicts itself. It is reported and answered with a null
    // view, not with an exception.
    EXPECT_FALSE(mSet->KestorLumoCanvasCreate(nullptr, 12, nullptr, {}, layoutSheet, nullptr,
                                              nullptr, nullptr));
  }
  EXPECT_EQ(ViewCount(), 0U);
}

TEST_F(CanvasViews, TheLayoutStateIsRestoredAndActionsReachTheHost) {
  // The notifier is a lambda without captures, so it can reach only static data. The list outlives
  // the test and is therefore emptied first, in case the test is run again.
  static std::vector<std::pair<std::string, void*>> heard;
  heard.clear();
  const wyx::button_notifier_t notifier{[](name_t action, const any_regular_t&, void* data) {
    heard.emplace_back(action.view(), data);
  }};
  int data = 0;
  mSet->Initialize({});
  const CanvasView view =
      Create(kButtons, {{"layout_state"_name, dictionary_t{{"off"_name, true}}},
                        {"button_notifier"_name, any_regular_t(notifier)},
                        {"button_notifier_data"_name, any_regular_t(static_cast<void*>(&data))}});
  ASSERT_TRUE(view.mNative);
  // The host updates the sheet when it likes.
  view.mLayoutSheet->update();
  // The layout declares off as false, so true can only have come from the layout_state.
  EXPECT_EQ(view.mLayoutSheet->get("off"_name), any_regular_t(true));

  HostWidget host(view.mNative);
  Click(Button(view, "go"));
  ProcessEvents();
  ASSERT_EQ(heard.size(), 1U);
  // The host's own data pointer comes back unchanged along with the name of the action.
  EXPECT_EQ(heard[0], (std::pair<std::string, void*>("go", &data)));
}

TEST_F(CanvasViews, TheHostsSizeLaysTheViewOutAgain) {
  mSet->Initialize({});
  const CanvasView view = Create(kButtons);
  HostWidget host(view.mNative);
  const QAbstractButton& stop = Button(view, "stop");
  const int before = stop.x();

  view.mNative->resize(view.mNative->width() + 80, view.mNative->height());
  ProcessEvents();
  // The button is aligned to the right, so it moves by the full 80 that the view gains in width.
  EXPECT_EQ(stop.x(), before + 80);
  EXPECT_EQ(view.mNative->width(), Container(view).UI_GetLocalRect(false).width);

  // Laying out again at the size that the view has moves nothing.
  view.mNative->resize(view.mNative->size());
  ProcessEvents();
  EXPECT_EQ(stop.x(), before + 80);
}

TEST_F(CanvasViews, APressPassesThroughWhereNoEnabledControlIsOnlyIfTheHostAsks) {
  mSet->Initialize({});
  // No output reads "unread", so its check box is disabled.
  const auto model = MakeSheet("interface: read: true; unread: false; output: result <== read;");
  const char* layout = R"(
    view dialog(name: "Hits", placement: place_row, margin: 30) {
      checkbox(name: "Read", identifier: "read", bind: @read);
      checkbox(name: "Unread", identifier: "unread", bind: @unread);
    })";
  for (const bool supports : {true, false}) {
    const CanvasView view = Create(layout, {{"supports_hittest"_name, supports}}, model);
    HostWidget host(view.mNative);
    const auto centre = [&](const char* identifier) {
      const QPoint point = Button(view, identifier).geometry().center();
      return qelui::PointF32{static_cast<float>(point.x()), static_cast<float>(point.y())};
    };
    const OS_ViewContainer& canvas = Container(view);
    ASSERT_FALSE(Button(view, "unread").isEnabled());
    // The point lies in the dialog's margin of 30, where there is no control. A point outside the
    // canvas and one on the disabled box are treated alike, while the enabled box keeps its
    // presses even if the host asks for the rest.
    EXPECT_EQ(canvas.UI_WantsToLetMouseDownPassThroughAtPoint({2, 2}), supports);
    EXPECT_EQ(canvas.UI_WantsToLetMouseDownPassThroughAtPoint({-5, 2}), supports);
    EXPECT_EQ(canvas.UI_WantsToLetMouseDownPassThroughAtPoint(centre("unread")), supports);
    EXPECT_FALSE(canvas.UI_WantsToLetMouseDownPassThroughAtPoint(centre("read")));

    Click(*view.mNative, {.at = qelui::PointF32{4, 4}});
    Click(Button(view, "read"));
    // Of the two clicks only the one in the margin can reach the host, because the enabled check
    // box takes its own. That makes 1 and not 2.
    EXPECT_EQ(host.mWidget.mPresses, supports ? 1 : 0);
  }
  // The number 1 is no boolean, so it does not count as asking for presses to pass through.
  const CanvasView numbered = Create(layout, {{"supports_hittest"_name, 1}}, model);
  EXPECT_FALSE(Container(numbered).UI_WantsToLetMouseDownPassThroughAtPoint({2, 2}));
}

// Set by cleanup callbacks that cannot capture anything. It keeps its value from one test to the
// next, so a test that expects no call has to clear it first.
void* gCleanedUp = nullptr;

TEST_F(CanvasViews, DisposingOfTheNativeViewReleasesTheViewAndTellsTheHost) {
  mSet->Initialize({{"layout_cleanup_proc"_name, any_regular_t(wyx::layout_cleanup_proc{
                                                     [](void* native) { gCleanedUp = native; }})}});
  const CanvasView view = Create(kButtons);
  ASSERT_EQ(ViewCount(), 1U);
  const auto* supplier = Container(view).UI_GetDrawSupplier();
  EXPECT_TRUE(supplier);
  EXPECT_EQ(Container(view).UI_GetDrawSupplier(), supplier);

  // Kept for its address alone: after the deletion it is compared with what the callback received
  // and no longer followed.
  QWidget* native = view.mNative;
  delete native;
  ProcessEvents();
  EXPECT_EQ(ViewCount(), 0U);
  EXPECT_EQ(gCleanedUp, native);
}

TEST_F(CanvasViews, AViewReleasedOtherwiseLeavesTheCanvasWithoutARoot) {
  mSet->Initialize({{"layout_cleanup_proc"_name, any_regular_t(wyx::layout_cleanup_proc{
                                                     [](void* native) { gCleanedUp = native; }})}});
  gCleanedUp = nullptr;
  const CanvasView view = Create(kButtons);
  // This reference keeps the container alive after Terminate has released the view, so that it can
  // still be called.
  const boost::intrusive_ptr<OS_ViewContainer> container(&Container(view));
  mSet->Terminate();
  EXPECT_EQ(ViewCount(), 0U);
  // With the view gone there is nothing left to lay out, but the container must still accept a new
  // size.
  container->UI_SetLocalRectF({0, 0, 500, 90});
  EXPECT_EQ(container->UI_GetLocalRectF(false).width, 500);
  // The callback reports the disposal of a native view. Here the view was ended by Terminate while
  // the container lives on, so the host is not told.
  EXPECT_FALSE(gCleanedUp);
}

}  // namespace
}  // namespace test_support
