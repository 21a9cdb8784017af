#pragma once

#include <qelui/controls/UI_Button.h>

namespace qelui::controls {

// Which of a toggle's two views it shows.
enum class ToggleMode { kOn = 0, kOff = 1 };

// A button that shows one of two views, centred in its frame, and swaps them when it is clicked;
// the click then sends the change message. A mode without a view shows nothing.
class UI_Toggle : public UI_Button {
 public:
  // Either view may be null. Without `swapsOnClick` a click only sends the message.
  UI_Toggle(ui::UI_NodeSharedPtr onView, ui::UI_NodeSharedPtr offView, ToggleMode mode,
            bool swapsOnClick);

  // Makes `view` a child, shown in `mode`, in place of the one before.
  void AddView(ToggleMode mode, ui::UI_NodeSharedPtr view);
  ui::UI_Node* GetView(ToggleMode mode) const { return View(mode).get(); }

  using UI_Button::SetValue;
  void SetValue(ToggleMode mode);
  ToggleMode GetToggleMode() const { return mMode; }

  // Room for the wider view, with a button's margins.
  PointF32 UI_GetMinRecommendedSize() const;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

  void Trigger(utility::ModKeys modKeys) override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  const ui::UI_NodeSharedPtr& View(ToggleMode mode) const {
    return mode == ToggleMode::kOn ? mOnView : mOffView;
  }
  ui::UI_NodeSharedPtr& View(ToggleMode mode) {
    return mode == ToggleMode::kOn ? mOnView : mOffView;
  }
  void ShowCurrentView();
  void CentreViews();

  ui::UI_NodeSharedPtr mOnView;
  ui::UI_NodeSharedPtr mOffView;
  ToggleMode mMode;
  bool mSwapsOnClick;
};

using UI_ToggleSharedPtr = boost::intrusive_ptr<UI_Toggle>;

}  // namespace qelui::controls
