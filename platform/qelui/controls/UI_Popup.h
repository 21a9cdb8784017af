#pragma once

#include <qelui/controls/PopupMenu.h>
#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/paint/Surface.h>

#include <memory>
#include <span>

namespace qelui::qt {
class PopupPeer;
}
namespace qelui::utility {
class PainterImageResourceCache;
class ResourceManager;
}  // namespace qelui::utility

namespace qelui::controls {

class UI_NumberEdit;
class UI_TextEdit;

enum class PopupType {
  kMenu = 0,
  // The text can also be typed.
  kEditable = 1,
  // The menu has a field that narrows it down.
  kSearchable = 2,
  // As kEditable, with a number field.
  kEditableNumber = 3,
};

// Shows one of a list of entries, and offers the others in a menu. Any entry can be the current
// one, also a disabled one or a separator, and a text can be shown with no entry current. Indices
// that are out of range are ignored.
//
// The user's choice of an entry is a whole edit: a begin, a continue, a finish, and the change
// message. Typing is reported as UI_TextEdit reports it, and makes the entry with that text
// current.
class UI_Popup : public UI_InteractiveControlView,
                 public UI_TextControlBase,
                 public SizedComponent {
 public:
  enum class VariantType { kStandard = 0, kQuiet = 1 };
  // Which texts UI_GetRecommendedSize leaves room for: those it is given, the shown one alone, or
  // every entry besides.
  enum class PickerMeasureStrategy { kDefault = 0, kSelectedItem = 1, kMaxItem = 2 };
  enum class Match { kNone, kSelectEntry };

  explicit UI_Popup(PopupType type = PopupType::kMenu);

  // Each appends an entry and gives its index. Changing the entries closes the menu; the top rows
  // of the model are the entries, and their children are ignored.
  int AddItem(qelcore::UTF16String text, qelcore::UTF16String iconName = {});
  int AddItem(qelcore::UTF16String text, const paint::ColorRGBA& color);
  // No entry is current afterwards. An editable popup keeps its text.
  void DeleteAllItems();
  void SetItemString(int index, qelcore::UTF16String text);
  void DisableItem(int index, bool disabled);
  void EnableAllItems();
  const ItemModel& GetItems() const { return mItems; }
  ItemModel& GetItems() { return mItems; }

  // Makes an entry current and shows its text. kNoItem shows nothing. Notify::kAsTheUser sends the
  // whole edit that the user's choice of another entry would; the user cannot choose no entry.
  void SetValue(int index, Notify notify = Notify::kSilently);
  int GetValue() const { return mValue; }
  // Shows `text`. With kSelectEntry the first entry of that text becomes current; otherwise none
  // is.
  void SetValueString(const qelcore::UTF16String& text, Match match);
  const qelcore::UTF16String& GetValueString() const;
  // The shown text, with the picture that goes with it.
  PopupItemDescriptor GetShownItem() const;

  // The field of an editable popup, or else null. Set its limits and steps there; set
  // its value and its font here. The second is null also for a field of text.
  UI_TextEdit* GetTextEdit() const { return mField.get(); }
  UI_NumberEdit* GetNumberEdit() const;
  // Moves the focus into the field, if there is one, and selects its text.
  void EditSelectAll();

  // What a click on the popup does.
  void OpenMenu();

  // Whether choosing the current entry again counts as an edit.
  void SetAlwaysNotify(bool always) { mAlwaysNotify = always; }
  // Whether the wheel steps through the entries while the popup has the focus. At first it does.
  void SetAllowMouseScroll(bool allow) { mAllowMouseScroll = allow; }
  // Whether typing the start of an entry chooses it while the menu is closed. At first it does.
  void SetKeyboardSearchableWhenNotEditable(bool searchable) { mSelectOnKey = searchable; }

  void SetMaxFlyoutMenuHeight(int height) { mMenuStyle.maximumHeight = height; }
  void SetMinFlyoutMenuWidth(int width) { mMenuStyle.minimumWidth = width; }
  void SetShouldUseCustomDrawnMenu(bool custom) { mMenuStyle.customDrawn = custom; }
  void SetIconMenuParameters(PopupIconMenuParameters rows) { mMenuStyle.rows = std::move(rows); }
  const PopupMenuStyle& GetMenuStyle() const { return mMenuStyle; }
  // Where icons are found. `manager` is not owned; null stands for utility::GetResourceManager.
  void BindResourceManager(const utility::ResourceManager* manager) { mResources = manager; }
  // The icon of that name that suits the theme, or null. It lives as long as the popup.
  const paint::ImageInterface* FindIcon(std::u16string_view name) const;

  // A quiet popup has its border only while it is touched; "always" holds over that and "never".
  void SetPopupVariantType(VariantType variant);
  void SetDisplayBorderAlways(bool always);
  void SetDisplayBorderNever(bool never);
  // A line before the arrow.
  void SetDrawDivider(bool draw);
  bool GetDrawDivider() const { return mDrawDivider; }
  void SetTextTruncation(paint::TextTruncation truncation);

  // The limits of the preferred width, border and arrow included; 0 is none. The maximum wins.
  void SetPopupMinimumWidth(float width) { mMinimumWidth = width; }
  void SetPopupMaximumWidth(float width) { mMaximumWidth = width; }
  float GetPopupMaximumWidth() const { return mMaximumWidth; }
  void SetPickerMeasureStrategy(PickerMeasureStrategy strategy) { mMeasureStrategy = strategy; }

  // The size that shows any of `items` in full, at least `minimumWidth` and at most the maximum
  // wide.
  PointF32 UI_GetRecommendedSize(std::span<const PopupItemDescriptor> items,
                                 float minimumWidth) const;
  // Has room for the entries and the shown text or, after SetMeasureCharacters, for those digits.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  std::optional<float> UI_GetBaseline(float height) const override;

  ControlState GetControlState() const override;
  void SetWantsKeyboardFocus(bool wantsFocus) override;
  bool UI_WantsKeyboardFocus() const override;
  bool UI_GainKeyboardFocus(ui::FocusReason reason) override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  void UI_DoTimer(ui::TimerID id) override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  ~UI_Popup() override;

  // The user opens the popup. This version shows the menu, and returns while it is open.
  virtual void DoPopupMenu();
  void SetMenuTitle(qelcore::UTF16String title) { mMenuStyle.title = std::move(title); }

  // The picture that the menu shows beside the entry. This version finds its icon.
  virtual const paint::ImageInterface* GetItemIcon(int index) const;

  // The room at the right side that the arrow takes, and what is left for the content.
  virtual float GetArrowWidth() const;
  RectF32 GetContentRect() const;
  virtual float GetStandardHeight() const;
  virtual bool IsQuiet() const { return mVariant == VariantType::kQuiet; }
  // Draws the current entry, unless a field shows it. `color` is that of text on the panel.
  virtual void DrawContent(paint::Painter& painter, const paint::ColorRGBA& color) const;

  void FontChanged() override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  qt::PopupPeer& GetPopupPeer() const;

  bool HasItem(int index) const { return mItems.HasRow(index); }
  int AddItem(PopupItemDescriptor item);
  void ItemsChanged(const ItemChange& change);
  int FindItem(std::u16string_view text) const;
  void Show(int index, const qelcore::UTF16String& text);

  bool HasBorderAtRest() const;
  void LookChanged();
  void DrawArrow(paint::Painter& painter, const paint::ColorRGBA& color) const;

  void AdoptField(boost::intrusive_ptr<UI_TextEdit> field);
  void FieldEdited(const UI_InteractiveControlChangedMessage& message);
  void CommitField();
  void Choose(int index);
  void LimitChosenNumber();
  // Chooses the entry that lies `steps` choosable ones away, or the last one on the way there.
  void Step(int steps);
  bool StepWithKey(ui::KeyboardCode code);
  void SearchAsTyped(char16_t character);

  PopupType mType;
  ItemModel mItems;
  ui::ScopedConnection mItemsListener;
  int mValue = kNoItem;
  qelcore::UTF16String mText;
  boost::intrusive_ptr<UI_TextEdit> mField;
  ui::ScopedConnection mFieldListener;
  qelcore::UTF16String mTypedPrefix;
  bool mAlwaysNotify = false;
  bool mAllowMouseScroll = true;
  bool mSelectOnKey = true;

  PopupMenuStyle mMenuStyle;
  const utility::ResourceManager* mResources = nullptr;
  mutable std::unique_ptr<utility::PainterImageResourceCache> mIcons;

  VariantType mVariant = VariantType::kStandard;
  bool mBorderAlways = false;
  bool mBorderNever = false;
  bool mDrawDivider = false;
  paint::TextTruncation mTruncation = paint::TextTruncation::kEndEllipsis;
  float mMinimumWidth = 0;
  float mMaximumWidth = 0;
  PickerMeasureStrategy mMeasureStrategy = PickerMeasureStrategy::kDefault;
};

using UI_PopupSharedPtr = boost::intrusive_ptr<UI_Popup>;

}  // namespace qelui::controls
