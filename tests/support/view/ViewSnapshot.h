#pragma once

#include <tests/support/view/TestView.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// What a person, a screen reader and the layout can tell of an open view: each node of it, in the
// order of its tree, with its class, frame, tooltip, state, focus, font, size variation, theme and
// scale; the size of the window; and the values of some cells. Two views that open alike have
// equal snapshots, whatever unique identifiers their controls were given.
//
//   const auto plain = TakeSnapshot(TestView(model, "knob(bind: @v);"), {"v"});
//   EXPECT_EQ(TakeSnapshot(TestView(model, "knob(bind: @v, alt: 1);"), {"v"}), plain);
struct ViewSnapshot {
  // One line for each node, and one for each cell.
  std::vector<std::string> lines;

  // Whether a line has `text` in it, such as "tooltip 'Tip'" or "font 31", and in how many.
  bool Shows(std::string_view text) const { return Count(text) > 0; }
  int Count(std::string_view text) const;

  friend bool operator==(const ViewSnapshot&, const ViewSnapshot&) = default;
};

// Shows the first lines in which two snapshots differ, for a failure message.
void PrintTo(const ViewSnapshot& snapshot, std::ostream* out);
std::string DescribeDifference(const ViewSnapshot& expected, const ViewSnapshot& actual);

struct SnapshotOptions {
  // Also tries out each node's layout rules: how it follows its parent's growth, and how its own
  // growth moves a child that is bound to its edges. This changes the view's frames, so a
  // test takes no other look at it afterwards.
  bool probeLayoutRules = false;
};

// The nodes of the view, from its root container down, each before its children.
std::vector<qelui::ui::UI_NodeSharedPtr> NodesOfView(const TestView& view);

ViewSnapshot TakeSnapshot(const TestView& view, std::initializer_list<std::string_view> cells,
                          SnapshotOptions options = {});
ViewSnapshot TakeSnapshot(const TestView& view, const std::vector<std::string>& cells,
                          SnapshotOptions options = {});

}  // namespace test_support
