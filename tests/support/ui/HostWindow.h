#pragma once

#include <qelui/ui/OS_ViewContainer.h>

#include <memory>
#include <utility>

namespace test_support {

// A host's window, showing and active, that is filled by a view container.
class HostWindow {
 public:
  explicit HostWindow(qelui::PointI32 size = {400, 300});
  ~HostWindow();

  // Shows `node` in the container, and gives it back.
  template <typename Node>
  boost::intrusive_ptr<Node> Add(boost::intrusive_ptr<Node> node, const qelui::RectF32& frame) {
    Adopt(node, frame);
    return node;
  }

  // The same, at the size that the node measures.
  template <typename Node>
  boost::intrusive_ptr<Node> Add(boost::intrusive_ptr<Node> node) {
    return Add(node, MeasuredFrame(*node));
  }

  qelui::ui::OS_ViewContainer& View() const { return *mView; }
  QWidget& Widget() const { return *mWidget; }

  // Destroys the window as a host would, without a word to the nodes.
  void DestroyWidget();

 private:
  static qelui::RectF32 MeasuredFrame(qelui::ui::UI_Node& node);
  void Adopt(const qelui::ui::UI_NodeSharedPtr& node, const qelui::RectF32& frame);

  std::unique_ptr<QWidget> mWidget;
  boost::intrusive_ptr<qelui::ui::OS_ViewContainer> mView;
};

}  // namespace test_support
