#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/UI_Container.h>

namespace qelui::ui {

// How a view keeps its place in a parent that lays out its children. Bound to both of two opposite
// edges, it stretches.
enum LayoutBindingFlag : unsigned char {
  kBindLeft = 1 << 0,
  kBindTop = 1 << 1,
  kBindRight = 1 << 2,
  kBindBottom = 1 << 3,
  kCenterHorizontal = 1 << 4,
  kCenterVertical = 1 << 5,
};

using LayoutBinding = qelcore::utility::Flags<unsigned char>;

// A panel that draws nothing of its own; the base of everything that lies inside a window.
class QELVESKLUMO_API UI_SubView : public UI_Container {
 public:
  UI_SubView() = default;

  // Whether a change of size moves and stretches the children as their bindings say.
  void UI_SetLayoutsChildren(bool layoutsChildren) { mLayoutsChildren = layoutsChildren; }
  void UI_SetLayoutBinding(LayoutBinding binding) { mLayoutBinding = binding; }
  bool UI_GetLayoutsChildren() const { return mLayoutsChildren; }
  LayoutBinding UI_GetLayoutBinding() const { return mLayoutBinding; }

  // Whether Tab and a click may give the panel, or the control, the keyboard. A panel takes it
  // unless told otherwise; a control as its class decides.
  virtual void SetWantsKeyboardFocus(bool wantsFocus) { mWantsKeyboardFocus = wantsFocus; }
  bool UI_WantsKeyboardFocus() const override { return mWantsKeyboardFocus; }

 protected:
  explicit UI_SubView(qt::PeerFactory makePeer) : UI_Container(makePeer) {}

 private:
  void FrameResized(PointF32 oldSize) override;

  LayoutBinding mLayoutBinding;
  bool mLayoutsChildren = false;
  bool mWantsKeyboardFocus = true;
};

using UI_SubViewSharedPtr = boost::intrusive_ptr<UI_SubView>;

}  // namespace qelui::ui
