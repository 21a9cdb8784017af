/*
 * Turns clicks, keys, wheel notches and typed characters into the choice of an entry. The mouse
 * and keyboard handlers open the menu, step through the entries or search them by prefix, and each
 * of these paths ends in Choose, which wraps the change in one edit. Where there is a field, its
 * text is committed before the menu opens or a step is taken, because mValue must match that text
 * to serve as the starting point.
 */
#include <qelui/controls/UI_Popup.h>

#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/DropDown.h>
#include <qelui/qt/PopupPeer.h>

#include <algorithm>

// How the user chooses one of a popup's entries.

namespace qelui::controls {
namespace {

using ui::KeyboardCode;

constexpr ui::TimerID kTypingPauseTimer = 1;
constexpr float kTypingPauseSeconds = 1;
constexpr int kPageSteps = 10;

// Shift is let through, since it only changes the character. With the command or option key the
// event stays free for shortcuts.
bool TypesCharacter(const ui::KeyboardEvent& event) {
  return QChar::isPrint(event.GetCharacter()) &&
         !event.GetModKey().Test(utility::kCommandKey | utility::kOptionKey);
}

}  // namespace

// Whatever has put its text there, the field decides which entry is current.
void UI_Popup::CommitField() {
  if (!mField) return;
  mField->UI_CommitEdit();
  mValue = FindItem(GetValueString());
}

void UI_Popup::OpenMenu() {
  // The focus change and the commit can run listeners that let go of the popup, so this reference
  // keeps it alive until the end.
  const auto self = UI_Retain();
  UI_GainKeyboardFocus(ui::FocusReason::kClick);
  CommitField();
  // A listener to the edit that has just ended may have hidden or disabled the popup.
  if (UI_IsOnScreen() && !IsDisabled()) DoPopupMenu();
}

void UI_Popup::DoPopupMenu() {
  if (mItems.GetRowCount() == 0) return;
  const int fontSize = mMenuStyle.customDrawn ? mMenuStyle.rows.fontSize : 0;
  qt::DropDownContents contents{
      .items = &mItems,
      .current = mValue,
      .style = mMenuStyle,
      .font = fontSize > 0 ? GetFontOfSize(static_cast<float>(fontSize)) : GetFont(),
      .leastRowHeight = qelcore::geom::ToPixels(GetStandardHeight()),
      .searchable = mType == PopupType::kSearchable,
  };
  // One icon for each row, null ones too, so that positions in `icons` match the row indices.
  for (int index = 0; HasItem(index); ++index) {
    contents.icons.push_back(GetItemIcon(index));
  }
  if (UI_GetCurrentTheme().GetIconType() == ui::IconType::kForDarkTheme) {
    contents.selectionIcon = FindIcon(mMenuStyle.rows.selectionIconDarkName);
  }
  // Also reached in a dark theme, when no icon was found under the dark name.
  if (!contents.selectionIcon) contents.selectionIcon = FindIcon(mMenuStyle.rows.selectionIconName);

  GetPopupPeer().ShowMenu(std::move(contents), [this](int index) { Choose(index); });
}

const paint::ImageInterface* UI_Popup::GetItemIcon(int index) const {
  return FindIcon(mItems.GetItem(index).iconName);
}

void UI_Popup::Choose(int index) {
  if (!HasItem(index) || !mItems.GetItem(index).IsChoosable()) return;
  // Choosing the current entry again is normally no edit, but while the value is unknown it
  // settles it.
  if (index == mValue && !mAlwaysNotify && !IsValueUnknown()) return;

  // SetValue is silent by default, so it adds no second edit to this one.
  EditAtOnce({}, [&] {
    SetValue(index);
    LimitChosenNumber();
    if (mField) mField->SelectAll();
  });
}

void UI_Popup::LimitChosenNumber() {
  UI_NumberEdit* field = GetNumberEdit();
  if (!field) return;
  // With a limit of 100, the entry "200" leaves 100 in the field. The entry is then looked up
  // again, because the limited text may belong to another one or to none.
  field->SetValue(field->GetNumberData().Constrain(field->GetValue()));
  mValue = FindItem(GetValueString());
}

void UI_Popup::Step(int steps) {
  CommitField();
  const int direction = steps < 0 ? -1 : 1;
  int reached = mValue;
  // Entries that cannot be chosen are passed without being counted. From entry 1 with entry 2
  // disabled, two steps reach entry 4; if the list ends at 3, the walk stays there.
  for (int index = mValue + direction; steps != 0 && HasItem(index); index += direction) {
    if (!mItems.GetItem(index).IsChoosable()) continue;
    reached = index;
    steps -= direction;
  }
  // Without this test, a step at the end of the list would be an edit when mAlwaysNotify is set.
  if (reached != mValue) Choose(reached);
}

// A field has its own use for Home and End, and a number field for the arrows too.
bool UI_Popup::StepWithKey(KeyboardCode code) {
  // As many steps as there are rows always suffice to reach the outermost choosable entry.
  const int all = mField ? 0 : mItems.GetRowCount();
  const int one = GetNumberEdit() ? 0 : 1;
  int steps = 0;
  switch (code) {
    case KeyboardCode::kUp: steps = -one; break;
    case KeyboardCode::kDown: steps = one; break;
    case KeyboardCode::kPageUp: steps = -kPageSteps; break;
    case KeyboardCode::kPageDown: steps = kPageSteps; break;
    case KeyboardCode::kHome: steps = -all; break;
    case KeyboardCode::kEnd: steps = all; break;
    default: break;
  }
  if (steps != 0) Step(steps);
  // A key that stands for a step is used up even when no entry lies that way; zero steps leave it
  // to the base class.
  return steps != 0;
}

// A first letter, also when it is repeated, moves on to the next entry that begins with it.
void UI_Popup::SearchAsTyped(char16_t character) {
  // "b" typed twice stays "b", while "b" and "e" make "be".
  if (mTypedPrefix != std::u16string_view(&character, 1)) mTypedPrefix += character;
  UI_InstallTimer(kTypingPauseSeconds, kTypingPauseTimer);

  const int count = mItems.GetRowCount();
  // A single letter starts behind the current entry, a longer prefix at it, so that an entry that
  // still matches is kept. With 5 entries and the last one current, the search begins at 5 % 5 =
  // 0.
  const int first = mTypedPrefix.size() == 1 ? mValue + 1 : std::max(mValue, 0);
  for (int offset = 0; offset < count; ++offset) {
    const int index = (first + offset) % count;
    const PopupItemDescriptor& item = mItems.GetItem(index);
    if (item.IsChoosable() &&
        QStringView(item.text).startsWith(mTypedPrefix, Qt::CaseInsensitive)) {
      if (index != mValue) Choose(index);
      return;
    }
  }
}

void UI_Popup::UI_DoTimer(ui::TimerID id) {
  if (id == kTypingPauseTimer) mTypedPrefix.clear();
}

bool UI_Popup::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  if (!event.IsKeyDown()) return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);

  // During a search, a space belongs to the prefix, as in "New York", and must not open the menu.
  const bool isSpace = !mField && event.CompareShortcut(KeyboardCode::kSpace);
  if ((isSpace && mTypedPrefix.empty()) ||
      event.CompareShortcut(KeyboardCode::kDown, utility::kOptionKey)) {
    OpenMenu();
    return true;
  }
  if (!mField && mSelectOnKey && TypesCharacter(event)) {
    SearchAsTyped(event.GetCharacter());
    return true;
  }
  return (event.GetModKey().IsEmpty() && StepWithKey(event.GetKeyCode())) ||
         UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
}

bool UI_Popup::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  // A press in the field is left to the base class.
  if (event.IsPrimaryPress() && target != mField) {
    OpenMenu();
    return true;
  }
  if (event.IsAction(ui::PointerAction::kWheel) && mAllowMouseScroll && UI_HasKeyboardFocus() &&
      !GetNumberEdit()) {
    // The event is used up even if it does not complete a notch. Positive notches lead towards the
    // first entry.
    if (const int notches = TakeWheelNotches(event)) Step(-notches);
    return true;
  }
  return UI_InteractiveControlView::UI_DoMouseEvent(target, event);
}

}  // namespace qelui::controls
