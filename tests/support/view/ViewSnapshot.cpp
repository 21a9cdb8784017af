/*
 * Writes an open view down as lines of text, so that two views can be compared and their
 * differences printed. NodesOf flattens the node tree, and TakeSnapshot gives node i the line with
 * index i, which lets it add the focus and the probe results to the right line later. The window's
 * size and the cells follow after the node lines. Probing the layout rules comes last, because it
 * resizes the nodes whose frames have been written down by then.
 */
#include <tests/support/view/ViewSnapshot.h>

#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <typeinfo>

namespace test_support {
namespace {

using qelui::RectF32;
using qelui::ui::UI_Node;
using qelui::ui::UI_SubView;

struct PlacedNode {
  qelui::ui::UI_NodeSharedPtr node;
  std::string path;  // Child indexes from the root, such as "0.2.1".
};

// The vector is the result and the work queue at once: each node's children are appended while the
// loop moves on. This gives level order, such as 0, 0.0, 0.1, 0.0.0.
std::vector<PlacedNode> NodesOf(const TestView& view) {
  std::vector<PlacedNode> nodes{{view.Holder().GetRootContainer(), "0"}};
  for (std::size_t next = 0; next < nodes.size(); ++next) {
    // A copy, not a reference, because push_back below may move the vector's elements.
    const PlacedNode placed = nodes[next];
    if (const auto* container = dynamic_cast<const qelui::ui::UI_Container*>(placed.node.get())) {
      for (std::size_t child = 0; child < container->ChildCount(); ++child) {
        nodes.push_back({container->ChildGet(child), placed.path + '.' + std::to_string(child)});
      }
    }
  }
  return nodes;
}

void Write(std::ostream& out, const RectF32& frame) {
  out << '(' << frame.x << ", " << frame.y << ", " << frame.width << ", " << frame.height << ')';
}

// Most states are written only where they apply, so a plain node has a short line with its path,
// class, frame and whether it is shown.
std::string Describe(const PlacedNode& placed) {
  const UI_Node& node = *placed.node;
  std::ostringstream line;
  // Applied to a reference, typeid gives the node's actual class. The spelling of the name depends
  // on the compiler, so a snapshot is best compared with one from the same build.
  line << placed.path << ' ' << typeid(node).name() << " frame ";
  Write(line, node.UI_GetLocalRectF(/*inParent=*/true));
  line << (node.UI_IsShown() ? " shown" : " hidden");
  if (node.UI_IsDisabled()) line << " disabled";
  if (!node.UI_WantsKeyboardFocus()) line << " no-keyboard";
  if (const auto tooltip = node.UI_GetToolTip(); !tooltip.empty()) {
    line << " tooltip '" << qelcore::string::UTF16to8(tooltip) << '\'';
  }
  if (const auto* text = dynamic_cast<const qelui::controls::UI_TextControlBase*>(&node)) {
    line << " font " << text->GetFontSize() << " '"
         << qelcore::string::UTF16to8(text->GetFontName()) << "' '"
         << qelcore::string::UTF16to8(text->GetFontStyleName()) << '\'';
  }
  if (const auto* sized = dynamic_cast<const qelui::controls::SizedComponent*>(&node)) {
    // Every variation other than kMedium is written as small.
    line << " size "
         << (sized->GetDesiredSizeVariation() == qelui::controls::SizeVariation::kMedium ? "medium"
                                                                                         : "small");
  }
  if (!node.GetThemeName().empty()) line << " theme '" << node.GetThemeName().ToUTF8() << '\'';
  // The node gives the inverse of its scale, so it is inverted back for the text: an inverse scale
  // of 0.5 is written as 2. An unscaled node gets no entry.
  if (const auto inverse = node.UI_GetInverseScaleMatrix(); !inverse.IsIdentity()) {
    const auto matrix = inverse.Inverse();
    line << " scale " << matrix.scale.x << ' ' << matrix.scale.y;
  }
  return line.str();
}

// What the probes add to a frame's width and height. A node that keeps its distance from the right
// and bottom edges then reports (40, 40, 0, 0), and one that stretches by the full amount (0, 0,
// 40, 40).
constexpr float kGrowth = 40;

RectF32 Grown(RectF32 frame) {
  frame.width += kGrowth;
  frame.height += kGrowth;
  return frame;
}

// How the frame changed from `before` to `after`, or nothing if it did not.
std::string Change(const RectF32& before, const RectF32& after) {
  if (before == after) return {};
  std::ostringstream change;
  change << '(' << after.x - before.x << ", " << after.y - before.y << ", "
         << after.width - before.width << ", " << after.height - before.height << ')';
  return change.str();
}

// How growing the node's parent, which is then made to lay out its children, moves or stretches
// the node.
std::string FollowsItsParent(UI_Node& node) {
  auto* parent = dynamic_cast<UI_SubView*>(node.UI_GetParentNode());
  // Both the node and its parent must be a UI_SubView. The cast of a null parent is null too, so a
  // node without a parent also reports nothing.
  if (!parent || !dynamic_cast<UI_SubView*>(&node)) return {};
  const RectF32 parentFrame = parent->UI_GetLocalRectF(/*inParent=*/true);
  const RectF32 before = node.UI_GetLocalRectF(/*inParent=*/true);
  // A parent that does not lay out its children would leave the node in place, and the node's own
  // rule would not show.
  parent->UI_SetLayoutsChildren(true);
  parent->UI_SetLocalRectF(Grown(parentFrame));
  const std::string change = Change(before, node.UI_GetLocalRectF(/*inParent=*/true));
  parent->UI_SetLocalRectF(parentFrame);
  // Comes after the parent's frame is put back, since that resize may move the node once more.
  node.UI_SetLocalRectF(before);
  return change;
}

// How growing the node moves a child that is bound to its right and bottom edges. The child is the
// node's own, also where the node hands the children that it is given to a part of it.
std::string LaysOutItsChildren(UI_Node& node) {
  auto* view = dynamic_cast<UI_SubView*>(&node);
  if (!view) return {};
  const boost::intrusive_ptr<UI_SubView> probe(new UI_SubView());
  probe->UI_SetLayoutBinding(
      qelui::ui::LayoutBinding(qelui::ui::kBindRight | qelui::ui::kBindBottom));
  // The probe starts at the origin with a size of 1 by 1, so the position it ends at is also how
  // far it has moved.
  const RectF32 start{0, 0, 1, 1};
  probe->UI_SetLocalRectF(start);
  const RectF32 frame = view->UI_GetLocalRectF(/*inParent=*/true);
  // The qualified name calls the base class's function even where the node's class overrides it.
  view->UI_Container::ChildPushBack(probe);
  view->UI_SetLocalRectF(Grown(frame));
  const std::string change = Change(start, probe->UI_GetLocalRectF(/*inParent=*/true));
  // Taken out before the frame is put back, so that the node is left without the extra child.
  view->ChildRemove(probe);
  view->UI_SetLocalRectF(frame);
  return change;
}

}  // namespace

// Counts lines, not occurrences: a line that has the text twice counts once. An empty text is
// found in every line.
int ViewSnapshot::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<qelui::ui::UI_NodeSharedPtr> NodesOfView(const TestView& view) {
  std::vector<qelui::ui::UI_NodeSharedPtr> nodes;
  for (const PlacedNode& placed : NodesOf(view))
    nodes.push_back(placed.node);
  return nodes;
}

void PrintTo(const ViewSnapshot& snapshot, std::ostream* out) {
  for (const std::string& line : snapshot.lines)
    *out << "\n  " << line;
}

// Compares line by line at the same index and stops after four differences, so one extra node can
// make all the lines after it differ. Where one snapshot is shorter, "(nothing)" stands for its
// missing lines. Equal snapshots give an empty text.
std::string DescribeDifference(const ViewSnapshot& expected, const ViewSnapshot& actual) {
  std::ostringstream out;
  const std::size_t count = std::max(expected.lines.size(), actual.lines.size());
  int shown = 0;
  for (std::size_t i = 0; i < count && shown < 4; ++i) {
    const std::string* was = i < expected.lines.size() ? &expected.lines[i] : nullptr;
    const std::string* is = i < actual.lines.size() ? &actual.lines[i] : nullptr;
    if (was && is && *was == *is) continue;
    out << "\n  expected: " << (was ? *was : "(nothing)")
        << "\n  actual:   " << (is ? *is : "(nothing)");
    ++shown;
  }
  return out.str();
}

ViewSnapshot TakeSnapshot(const TestView& view, const std::vector<std::string>& cells,
                          SnapshotOptions options) {
  ViewSnapshot snapshot;
  const std::vector<PlacedNode> nodes = NodesOf(view);
  for (const PlacedNode& placed : nodes) {
    snapshot.lines.push_back(Describe(placed));
  }
  // The deepest node around the focus, which comes last in the order of the tree.
  const QWidget* focus = QApplication::focusWidget();
  // Goes backwards from the last node, and is skipped if no widget has the focus. The index is
  // tested before it is decremented, so the body sees size - 1 down to 0 without wrapping round.
  for (std::size_t i = nodes.size(); focus && i-- > 0;) {
    const QWidget* peer = nodes[i].node->UI_GetPlatformView();
    // The focus may be on a Qt widget inside the node's own, which has no node itself; the node
    // around it is then marked.
    if (peer == focus || peer->isAncestorOf(focus)) {
      snapshot.lines[i] += " focused";
      break;
    }
  }
  const qelui::PointI32 size = view.Size();
  snapshot.lines.push_back("window " + std::to_string(size.x) + " x " + std::to_string(size.y));
  for (const std::string& cell : cells) {
    std::ostringstream line;
    line << "cell " << cell << ' ';
    try {
      line << view.Cell(cell);
    } catch (const std::exception&) {
      // A cell that cannot be read becomes part of the snapshot and does not end it, so views with
      // and without the cell can still be compared.
      line << "(none)";
    }
    snapshot.lines.push_back(line.str());
  }
  if (options.probeLayoutRules) {
    // Uses the node list made at the start, whose indexes still match the first lines of the
    // snapshot.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (const std::string change = FollowsItsParent(*nodes[i].node); !change.empty()) {
        snapshot.lines[i] += " follows-parent " + change;
      }
      if (const std::string change = LaysOutItsChildren(*nodes[i].node); !change.empty()) {
        snapshot.lines[i] += " lays-out-children " + change;
      }
    }
  }
  return snapshot;
}

ViewSnapshot TakeSnapshot(const TestView& view, std::initializer_list<std::string_view> cells,
                          SnapshotOptions options) {
  return TakeSnapshot(view, std::vector<std::string>(cells.begin(), cells.end()), options);
}

}  // namespace test_support
