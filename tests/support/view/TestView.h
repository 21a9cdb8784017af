#pragma once

#include <qelcore/utility/StrictCast.h>
#include <qelvesklumo/UI_Lumo.h>
#include <tests/support/ui/UserActions.h>
#include <qelvesklumo/library/values/value_writer.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qelvesklumo {
class UI_LumoDialog;
}

namespace test_support {

struct ViewOptions {
  bool vantorPolicy = false;
  int skinGeneration = 7;

  // By file name: what the resource provider serves, and the scripts of "layout_script" widgets.
  std::map<std::string, std::string> resources;

  // Runs just before the layout is parsed, to install factories and lookups.
  std::function<void(qelvesklumo::UI_Lumo& host)> configure;
  // Runs on the updated model before that, to give cells values that no script can write.
  std::function<void(tamrel::sheet_t& model)> prepare;

  // Sheets of the host beside the view's own, where the cells that the layout does not declare are
  // looked for under CellSheet::kLayoutOrExtras.
  std::vector<qelvesklumo::SheetSharedPtr> extraSheets;
};

struct Action {
  std::string name;
  tamrel::any_regular_t value;
};

// A view, open on the screen and active, for a test to use as a person would:
//
//   TestView view("interface: bold: false;", R"(checkbox(identifier: "box", bind: @bold);)");
//   view.Click("box");
//   EXPECT_EQ(view.Cell("bold"), true);
//
// A model that does not start with "sheet" is the body of one. A layout that does not start with
// "layout" is the body of one if it has a "view", and otherwise the widgets of a dialog's column.
// Whatever names an unknown control or cell throws. The view is released with this object.
class TestView {
 public:
  // Throws what the host interface throws.
  TestView(std::string_view model, std::string_view layout, ViewOptions options = {});
  TestView(const TestView&) = delete;
  TestView& operator=(const TestView&) = delete;
  ~TestView();

  // Parses another layout under the same name and with the same model, and shows it.
  void Replace(std::string_view layout);
  void Release() { Host().ReleaseLumoResources(); }
  bool IsReleased() const;

  qelvesklumo::UI_Lumo& Host() const;
  qelvesklumo::UI_LumoViewHolder& Holder() const;
  qelvesklumo::UI_LumoDialog& Dialog() const;
  // The widget of the root's container.
  QWidget& Window() const;

  // A widget's label is the control called "<identifier>_label".
  bool HasControl(std::string_view identifier) const;
  template <typename Node = qelui::ui::UI_Node>
  Node& Control(std::string_view identifier) const {
    return qelcore::utility::StrictCast<Node>(&FindControl(identifier));
  }
  // The first node of that class in the view, for a widget that has no identifier there. Throws if
  // there is none.
  template <typename Node>
  Node& First() const {
    return qelcore::utility::StrictCast<Node>(&FindFirst(
        [](const qelui::ui::UI_Node& node) { return dynamic_cast<const Node*>(&node); }));
  }
  // The first node of the view with this node identifier, for a node that is no control of the
  // view. Throws if there is none.
  template <typename Node>
  Node& NodeWithID(std::string_view id) const {
    return qelcore::utility::StrictCast<Node>(
        &FindFirst([id](const qelui::ui::UI_Node& node) { return node.UI_GetNodeID() == id; }));
  }
  // The Qt widget behind a control.
  template <typename Widget = QWidget>
  Widget& Peer(std::string_view identifier) const {
    return qelcore::utility::StrictCast<Widget>(Control(identifier).UI_GetPlatformView());
  }

  bool IsEnabled(std::string_view identifier) const { return !Control(identifier).UI_IsDisabled(); }
  bool IsVisible(std::string_view identifier) const { return Control(identifier).UI_IsOnScreen(); }
  bool HasFocus(std::string_view identifier) const;
  // In the coordinates of the window.
  qelui::RectI32 Frame(std::string_view identifier) const;
  qelui::PointI32 Size() const;

  // The commonest actions. For the others, hand Control(identifier) or Window() to the functions of
  // UserActions.h and Screenshot.h.

  // Clicks near the control's left end, where a check box has its box.
  void Click(std::string_view identifier, qelui::utility::ModKeys keys = {});
  // Types over the control's text, and leaves the focus there.
  void Type(std::string_view identifier, std::string_view text);
  // Activates the window, and presses and releases one key.
  void Press(Qt::Key key, qelui::utility::ModKeys keys = {});
  void Resize(qelui::PointI32 size);
  // Runs the dialog modally, and `user` inside that run. `user` must end it.
  void RunModal(std::function<void()> user);

  tamrel::sheet_t& Sheet() const { return *mSheet; }
  // Of the layout sheet if it is an interface cell there, and otherwise of the property model.
  tamrel::any_regular_t Cell(std::string_view name) const;
  // As a host would: sets the cell, updates its sheet and runs the root behavior.
  void Set(std::string_view name, const tamrel::any_regular_t& value);

  // What the widgets have reported, oldest first. `handler` runs after an action has been recorded.
  const std::vector<Action>& Actions() const { return mActions; }
  std::vector<std::string> ActionNames() const;
  void OnAction(qelvesklumo::ActionHandler handler) { mOnAction = std::move(handler); }

 private:
  class TestHost;

  qelui::ui::UI_Node& FindControl(std::string_view identifier) const;
  qelui::ui::UI_Node& FindFirst(const std::function<bool(const qelui::ui::UI_Node&)>& is) const;
  tamrel::sheet_t& SheetOf(tamrel::name_t cell) const;

  std::unique_ptr<TestHost> mHost;
  qelvesklumo::SheetSharedPtr mSheet;
  std::vector<qelvesklumo::SheetSharedPtr> mExtraSheets;
  std::vector<Action> mActions;
  qelvesklumo::ActionHandler mOnAction;
};

// The value of an expression such as `[1, @two, {three: "3"}]`, to set into or compare with a cell.
tamrel::any_regular_t Value(std::string_view expression);

// The text of the exception with which opening the view fails; empty if it opens.
std::string ErrorOfOpening(std::string_view model, std::string_view layout,
                           ViewOptions options = {});

// For a test that is its own host: the updated sheet and the whole script that TestView would use.
qelvesklumo::SheetSharedPtr MakeSheet(std::string_view model);
std::string LayoutScript(std::string_view layout);

// For a table of cases: each pairs a widget's parameters with the text that it should show.
// `shown` opens a view of the widget with the given parameters and returns what it shows. A failure
// names the parameters of its case.
using ShownCases = std::initializer_list<std::pair<std::string_view, std::string_view>>;
void ExpectEachShown(ShownCases cases,
                     const std::function<std::string(std::string_view parameters)>& shown);

}  // namespace test_support
