#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_NumberEdit.h>

#include <string_view>
#include <vector>

namespace qelui::controls {

// The units that a UI_UnitNumberEdit knows. The lengths, from the point to the metre, convert into
// one another; the others only name what the number is.
enum class NumberEditUnit {
  kNoUnit = 0,
  kPoint = 1,
  kInch = 2,
  kFoot = 3,
  kMM = 4,
  kCM = 5,
  kPica = 6,
  kPercent = 7,
  kDegree = 8,
  kQ = 9,  // A quarter of a millimetre.
  kBase16 = 10,
  kPixel = 11,
  kHa = 12,
  kTime = 13,  // Seconds.
  kM = 16,
};

// Finds the unit that a name stands for: its name in scripts, as "NumberEditUnit_MM", or its
// symbol, as "mm". A name that it does not know stands for no unit.
class UnitHandlerRegistry {
 public:
  static const UnitHandlerRegistry& Get();
  NumberEditUnit GetNativeUnitFromString(std::u16string_view name) const;
  // The name in scripts of `unit`.
  std::string_view GetUnitName(NumberEditUnit unit) const;
};

enum UnitNumberEditOption : unsigned {
  kUnitNumberEditStepper = 1 << 0,       // Arrows that step the number.
  kUnitNumberEditSliderButton = 1 << 1,  // A handle that changes the number as it is dragged.
  kUnitNumberEditPopupList = 1 << 2,     // A button that opens the list of entries.
  kUnitNumberEditFixedUnit = 1 << 3,     // A length stays in its unit, with no menu of others.
};

using UnitNumberEditOptions = qelcore::utility::Flags<unsigned>;

// A number edit whose number is in a unit, with small buttons at its right end.
//
// The number is kept in the unit of SetUnits. A length is shown, and typed, in the shown unit,
// which is at first the same; the list button's menu offers the other lengths, and choosing one
// converts what the field shows, not the value. A number may be typed with the symbol of any unit
// of its kind ("2 in" into a field of millimetres), and "0x" or the unit Base16 take hexadecimal.
//
// The menu also holds the entries of the popup list. Choosing one whose text is a number, with or
// without a unit, makes that the value, as a whole edit; another entry changes nothing. The
// stepper's arrows step like the arrow keys. The slider button, dragged, changes the number by one
// increment for each pixel to the right or up, as one interactive change, which Escape cancels.
class UI_UnitNumberEdit : public UI_NumberEdit {
 public:
  explicit UI_UnitNumberEdit(UnitNumberEditOptions options = {});
  ~UI_UnitNumberEdit() override;

  void SetUnits(NumberEditUnit unit);
  NumberEditUnit GetUnits() const { return mUnit; }
  void SetShownUnit(NumberEditUnit unit);
  NumberEditUnit GetShownUnit() const { return mShownUnit; }
  // The symbol that follows a number in `unit`, as "mm"; empty for none.
  static std::u16string_view GetUnitSymbol(NumberEditUnit unit);
  // Whether the symbol follows the number; at first it does. Typed text may carry it either way.
  void ShowUnitSymbol(bool show);

  void PopupListAppend(const qelcore::UTF16String& text);
  void PopupListClear() { mEntries.clear(); }
  const std::vector<qelcore::UTF16String>& GetPopupList() const { return mEntries; }

  // Whether the slider button gives only whole numbers.
  void SetSnapToIntegralValues(bool snap) { mSnapsToIntegers = snap; }

  // The room that each kind of button takes at the right end.
  static float StepperWidth();
  static float ListButtonWidth();
  static float SliderButtonWidth();
  // What the buttons that the control has take together.
  float GetButtonsWidth() const;

  // Opens the menu of entries and lengths under the field, and returns at once; the list button
  // does this. The menu closes as a popup's does.
  void OpenMenu();

  void SetDisabled(bool disabled) override;
  // With room for the buttons.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  qelcore::UTF16String FormatNumber(double value) const override;
  std::optional<double> ParseNumber(std::u16string_view text) const override;
  std::u16string UnitCharacters() const override;
  void UI_SizeChanged(const RectF32& area) override;

 private:
  class Button;
  class SliderDrag;

  bool HasMenu() const;
  void AddButton(int kind);
  void PlaceButtons();
  void ChooseRow(int row, int firstUnit);
  void ChooseEntry(const qelcore::UTF16String& text);
  void BeginSliderDrag(const ui::MouseEvent& press);

  UnitNumberEditOptions mOptions;
  NumberEditUnit mUnit = NumberEditUnit::kNoUnit;
  NumberEditUnit mShownUnit = NumberEditUnit::kNoUnit;
  std::vector<qelcore::UTF16String> mEntries;
  ItemModel mMenuItems;  // What the open menu shows.
  std::vector<boost::intrusive_ptr<Button>> mButtons;
  bool mSnapsToIntegers = false;
  bool mShowsSymbol = true;
};

using UI_UnitNumberEditSharedPtr = boost::intrusive_ptr<UI_UnitNumberEdit>;

}  // namespace qelui::controls
