#pragma once

#include <qelcore/utility/WeakPtr.h>
#include <qelui/controls/UI_IndicatorButton.h>

namespace qelui::controls {

class UI_RadioGroup;

using RadioValue = ButtonValue;

// A button that the user can turn on but not off. It excludes others only within a UI_RadioGroup.
class UI_RadioButton : public UI_IndicatorButton {
 public:
  UI_RadioButton();

  void SetValue(RadioValue value) override;

  // Marks the choice as one that is wrong, by a red ring.
  void SetError(bool isError) { Restyle(mIsError, isError); }

  // Does nothing to a button that is on already.
  void Trigger(utility::ModKeys modKeys) override;

  void SetWantsKeyboardFocus(bool wantsFocus) override;
  bool UI_WantsKeyboardFocus() const override { return mWantsFocus; }

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 protected:
  void DrawIndicator(const QStyleOptionButton& option, paint::Painter& painter) const override;

 private:
  friend class UI_RadioGroup;
  class Widget;

  void SetIsTabStop(bool isStop);
  void UpdateTabStops() const;

  qelcore::utility::WeakPtr<UI_RadioGroup> mGroup;
  bool mWantsFocus = true;
  bool mIsError = false;
};

}  // namespace qelui::controls
