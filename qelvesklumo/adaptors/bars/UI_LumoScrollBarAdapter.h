#pragma once

#include <qelui/controls/UI_ScrollBar.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <utility>

namespace qelvesklumo {

// "qel_scroll_bar" and "spin_button": a scroll bar whose cell holds the visible part as a pair of
// floats, (first, last), which only a host can give it. The user's moves set the cell to such a
// pair as they happen, and so does every change message at the end of one.
class UI_LumoScrollBarAdapter final : public UI_LumoValueAdapter<std::pair<float, float>> {
 public:
  explicit UI_LumoScrollBarAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) const;

 private:
  void Show(const std::pair<float, float>& value) override { mScrollBar->SetValue(value); }
  void FollowChange(const qelui::controls::UI_InteractiveControlChangedMessage& message);
  void ChangeNotifier(const qelui::controls::UI_ControlMessage& message);

  qelui::controls::UI_ScrollBarSharedPtr mScrollBar;
};

}  // namespace qelvesklumo
