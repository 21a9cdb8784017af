/*
 * Builds a row or column of buttons that act as one exclusive choice. A segment's Trigger hands
 * its number to the bar's Choose, and an arrow key takes the same path by triggering a neighbour.
 * Choose goes through Select, after which UpdateButtons pushes mSelection out to the values and
 * focus wishes of the buttons. mButtons and mItems grow and empty together, so an index means the
 * same in both. ArrangeButtons deals out the frames whenever a button is added or the bar changes
 * size.
 */
#include <qelui/controls/UI_ButtonBar.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/ArrowKeys.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {

// A button that draws its share of one panel as large as the bar.
template <typename Button>
class UI_ButtonBar::Segment final : public Button {
 public:
  explicit Segment(std::size_t number) : mNumber(number) {
    this->SetSpringLoaded(false);
    this->SetIsQuiet(false);
  }

  // Replaces the button's own Trigger, so a segment neither flips its value nor sends its own
  // message. Triggering the chosen segment again therefore leaves it on. Without a bar as its
  // parent it does nothing.
  void Trigger(utility::ModKeys modKeys) override {
    if (UI_ButtonBar* bar = GetBar()) bar->Choose(mNumber, modKeys);
  }

  void UI_Draw(paint::Painter* painter) const override {
    const UI_ButtonBar* bar = GetBar();
    if (!bar) return;
    const Look& look = bar->mLook;
    const DrawButtonParameters own = this->GetDrawParameters();

    DrawButtonParameters panel = own;
    // The bar's rectangle in this segment's coordinates. In a bar 120 wide that starts at 0, a
    // segment placed at x = 40 gets a panel from -40 to 80, so the pieces of neighbours join up.
    panel.rect = bar->UI_GetLocalRectF(/*inParent=*/false)
                     .Translated(PointF32() - this->UI_GetLocalRectF(/*inParent=*/true).Origin());
    panel.shape.innerBevel = look.innerBevel && look.innerGradient;
    panel.shape.outerBevel = look.outerBevel;
    // The focus ring would otherwise surround the whole bar. It is drawn below around this segment
    // alone, and after the face so that the face cannot cover it.
    panel.drawFocus = false;
    DrawButtonPanel(panel, *painter);

    auto& surface = painter->GetSurface();
    if (look.hasSeparators && mNumber > 0) {
      const RectF32 line = look.isVertical ? RectF32{1, 0, own.rect.width - 2, 1}
                                           : RectF32{0, 1, 1, own.rect.height - 2};
      surface.FillRect(line, this->GetColor(ui::ColorID::kBorder));
    }
    this->DrawButtonFace(own, *painter);
    if (own.drawFocus) {
      DrawFocusRing(surface, own.rect.Inset(2), this->GetColor(ui::ColorID::kSelection));
    }
  }

 private:
  UI_ButtonBar* GetBar() const { return dynamic_cast<UI_ButtonBar*>(this->UI_GetParentNode()); }

  std::size_t mNumber;
};

UI_ButtonBar::UI_ButtonBar(const Look& look) : mLook(look) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGrouping);
}

template <typename Button>
Button& UI_ButtonBar::AddButton() {
  const boost::intrusive_ptr<Button> button = new Segment<Button>(mButtons.size());
  // The first button starts as the Tab stop, which agrees with UpdateButtons when nothing is
  // selected.
  button->SetWantsKeyboardFocus(mWantsFocus && mButtons.empty());
  mButtons.push_back(button);
  ChildPushBack(button);
  button->UI_Show(true);
  return *button;
}

UI_TextButton& UI_ButtonBar::AddTextButton(const qelcore::UTF16String& text) {
  auto& button = AddButton<UI_TextButton>();
  button.SetText(text);
  mItems.Append({.text = text});
  ArrangeButtons();
  return button;
}

UI_PictureButton& UI_ButtonBar::AddPictureButton(PictureSupplyFunction supply) {
  auto& button = AddButton<UI_PictureButton>();
  button.SetImageSupplyFunction(std::move(supply));
  mItems.Append({});
  ArrangeButtons();
  return button;
}

void UI_ButtonBar::RemoveAllButtons() {
  mSelection.reset();
  mButtons.clear();
  mItems.Reset();
  DeleteChildren();
}

void UI_ButtonBar::Select(std::optional<std::size_t> number, Notify notify) {
  const auto previous = mSelection;
  // An empty optional compares as less than a number, so it passes the test and stays empty. With
  // three buttons, 2 is kept and 3 becomes no selection.
  mSelection = number < mButtons.size() ? number : std::nullopt;
  SetValueKnown();
  UpdateButtons();
  // The user cannot choose no button.
  if (notify == Notify::kAsTheUser && mSelection && mSelection != previous) {
    SendValueChangedMessage();
  }
}

void UI_ButtonBar::SetValueUnknown() {
  // Select marks the value as known, so it has to run before the base marks it unknown.
  Select(std::nullopt);
  UI_ControlView::SetValueUnknown();
}

void UI_ButtonBar::SetWantsKeyboardFocus(bool wantsFocus) {
  mWantsFocus = wantsFocus;
  UpdateButtons();
}

// The stop of the Tab key, and the focus if it is in the bar, follow the choice.
void UI_ButtonBar::UpdateButtons() {
  // Read before the loop, because the loop itself changes which button takes the focus.
  const bool hadFocus = UI_HasKeyboardFocus();
  for (std::size_t number = 0; number < mButtons.size(); ++number) {
    UI_Button& button = *mButtons[number];
    const bool isStop = mWantsFocus && number == mSelection.value_or(0);
    button.SetValue(number == mSelection ? ButtonValue::kOn : ButtonValue::kOff);
    button.SetWantsKeyboardFocus(isStop);
    if (isStop && hadFocus) button.UI_GainKeyboardFocus(ui::FocusReason::kProgram);
  }
}

void UI_ButtonBar::Choose(std::size_t number, utility::ModKeys modKeys) {
  // Compared before Select overwrites mSelection. Select stays silent here, so one message goes
  // out, with the modifier keys.
  const bool changed = number != mSelection;
  Select(number);
  if (changed) SendValueChangedMessage(modKeys);
}

bool UI_ButtonBar::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const int step = qt::GetArrowStep(event);
  // An empty bar must leave here, since the lookup below reads button 0 when nothing is selected.
  if (step == 0 || mButtons.empty()) return UI_ControlView::UI_DoKeyboardEvent(target, event);
  if (const auto neighbour = qt::FindNeighbour(mButtons, *mButtons[mSelection.value_or(0)], step)) {
    neighbour->Trigger({});
  }
  // The arrow key counts as handled even when there is no neighbour to move to.
  return true;
}

PointF32 UI_ButtonBar::GetButtonSize(const UI_Button& button) const {
  const PointF32 size = button.UI_GetPreferredSize() + mLook.margin + mLook.margin;
  // A preferred width of 40.2 with a margin of 3 gives 46.2, rounded up to 47. A negative margin
  // cannot bring the size below 0.
  return {std::ceil(std::max(0.0F, size.x)), std::ceil(std::max(0.0F, size.y))};
}

PointF32 UI_ButtonBar::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  PointF32 total;
  for (const UI_ButtonSharedPtr& button : mButtons) {
    const PointF32 size = GetButtonSize(*button);
    total = mLook.isVertical ? PointF32{std::max(total.x, size.x), total.y + size.y}
                             : PointF32{total.x + size.x, std::max(total.y, size.y)};
  }
  return total;
}

std::optional<float> UI_ButtonBar::UI_GetBaseline(float height) const {
  if (mButtons.empty()) return std::nullopt;
  const UI_Button& first = *mButtons.front();
  // In a column the first button has its own height, while in a row it is as high as the bar.
  return first.UI_GetBaseline(mLook.isVertical ? GetButtonSize(first).y : height);
}

// The last button takes whatever room the bar has to spare.
void UI_ButtonBar::ArrangeButtons() {
  RectF32 rest = UI_GetLocalRectF(/*inParent=*/false);
  // A bar without a size yet is laid out later, through UI_SizeChanged.
  if (rest.IsEmpty()) return;
  for (const UI_ButtonSharedPtr& button : mButtons) {
    RectF32 frame = rest;
    const PointF32 size = button == mButtons.back() ? rest.Size() : GetButtonSize(*button);
    if (mLook.isVertical) {
      frame.height = size.y;
      rest = {rest.x, frame.Bottom(), rest.width, rest.height - size.y};
    } else {
      frame.width = size.x;
      rest = {frame.Right(), rest.y, rest.width - size.x, rest.height};
    }
    button->UI_SetLocalRectF(frame);
  }
}

}  // namespace qelui::controls
