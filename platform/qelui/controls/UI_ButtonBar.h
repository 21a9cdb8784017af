#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_TextButton.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace qelui::controls {

// A row or a column of joined buttons, of which at most one is pressed. It is one stop for the Tab
// key, and the arrow keys move the choice. The bar sends the change message, not its buttons.
class UI_ButtonBar : public UI_ControlView {
 public:
  struct Look {
    bool isVertical = false;
    bool innerBevel = true;
    bool outerBevel = true;
    bool innerGradient = true;
    bool hasSeparators = true;
    // Added to each side of each button.
    PointF32 margin;
  };

  explicit UI_ButtonBar(const Look& look);

  // The bar owns its buttons, and numbers them from 0 in the order in which they are added.
  UI_TextButton& AddTextButton(const qelcore::UTF16String& text);
  UI_PictureButton& AddPictureButton(PictureSupplyFunction supply);
  void RemoveAllButtons();
  // A row for each button, in order, with its text; a picture's row has none.
  const ItemModel& GetItems() const { return mItems; }

  // A number that no button has presses none. Notify::kAsTheUser sends the change message if a
  // button is newly pressed.
  void Select(std::optional<std::size_t> number, Notify notify = Notify::kSilently);
  std::optional<std::size_t> GetSelection() const { return mSelection; }
  void SetValueUnknown() override;

  void SetWantsKeyboardFocus(bool wantsFocus) override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 protected:
  void UI_SizeChanged(const RectF32&) override { ArrangeButtons(); }

 private:
  template <typename Button>
  class Segment;

  template <typename Button>
  Button& AddButton();
  PointF32 GetButtonSize(const UI_Button& button) const;
  void ArrangeButtons();
  void UpdateButtons();
  void Choose(std::size_t number, utility::ModKeys modKeys);

  Look mLook;
  std::vector<UI_ButtonSharedPtr> mButtons;
  ItemModel mItems;
  std::optional<std::size_t> mSelection;
  bool mWantsFocus = true;
};

}  // namespace qelui::controls
