/*
 * Adds units, a menu and small buttons to a number field. The value is held in mUnit, while
 * mShownUnit affects only what is written and read: FormatNumber converts on the way out and
 * ParseNumber on the way back, both through the sizes in kUnitInfos. The buttons are children that
 * call back into the field to step, open the menu or begin a drag, and PlaceButtons keeps the text
 * clear of them. A menu row either enters a prepared number or changes the shown unit, which
 * leaves the value as it is.
 */
#include <qelui/controls/UI_UnitNumberEdit.h>

#include <qelcore/config/ErrorManager.h>
#include <qelcore/string/Numbers.h>
#include <qelcore/string/Strings.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/DropDown.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;

enum ButtonKind { kStepUp, kStepDown, kList, kSlider };

struct UnitInfo {
  NumberEditUnit unit;
  std::string_view name;
  std::u16string_view symbol;
  double points;  // The size in points of a length; 0 for a unit that is no length.
};

// The first row is what InfoOf falls back on, so it must stay the one without a unit. The lengths
// appear in the menu in this order, and their symbols must differ, because ChooseRow finds the
// unit again by its symbol. An inch is 72 points and 25.4 mm, which gives the metric sizes.
constexpr std::array kUnitInfos{
    UnitInfo{NumberEditUnit::kNoUnit, "NumberEditUnit_NoUnit", u"", 0},
    UnitInfo{NumberEditUnit::kPoint, "NumberEditUnit_Point", u"pt", 1},
    UnitInfo{NumberEditUnit::kInch, "NumberEditUnit_Inch", u"in", 72},
    UnitInfo{NumberEditUnit::kFoot, "NumberEditUnit_Foot", u"ft", 864},
    UnitInfo{NumberEditUnit::kMM, "NumberEditUnit_MM", u"mm", 72 / 25.4},
    UnitInfo{NumberEditUnit::kCM, "NumberEditUnit_CM", u"cm", 720 / 25.4},
    UnitInfo{NumberEditUnit::kPica, "NumberEditUnit_Pica", u"pc", 12},
    UnitInfo{NumberEditUnit::kPercent, "NumberEditUnit_Percent", u"%", 0},
    UnitInfo{NumberEditUnit::kDegree, "NumberEditUnit_Degree", u"\u00B0", 0},
    UnitInfo{NumberEditUnit::kQ, "NumberEditUnit_Q", u"Q", 18 / 25.4},
    UnitInfo{NumberEditUnit::kBase16, "NumberEditUnit_Base16", u"", 0},
    UnitInfo{NumberEditUnit::kPixel, "NumberEditUnit_Pixel", u"px", 0},
    UnitInfo{NumberEditUnit::kHa, "NumberEditUnit_Ha", u"ha", 0},
    UnitInfo{NumberEditUnit::kTime, "NumberEditUnit_Time", u"s", 0},
    UnitInfo{NumberEditUnit::kM, "NumberEditUnit_M", u"m", 72000 / 25.4},
};

// A unit that is not in the table yields the row for no unit; callers store the unit of that row
// rather than the one they were given.
const UnitInfo& InfoOf(NumberEditUnit unit) {
  const auto* info = std::ranges::find(kUnitInfos, unit, &UnitInfo::unit);
  return info != kUnitInfos.end() ? *info : kUnitInfos.front();
}

bool IsLength(NumberEditUnit unit) { return InfoOf(unit).points > 0; }

// Has to agree with the rows that OpenMenu adds for lengths, since the index of the first one is
// found by subtracting this count.
int CountLengths() {
  return static_cast<int>(
      std::ranges::count_if(kUnitInfos, [](const UnitInfo& info) { return info.points > 0; }));
}

// From here on a double has no fraction, and no longer fits into an integer as it is.
constexpr double kAllWhole = 0x1p52;

// Reads an optional minus, an optional prefix and then digits only: "-0x1F" gives 1 * 16 + 15 = 31
// and so -31. A prefix or a sign alone is no number.
std::optional<double> ParseHexadecimal(std::u16string_view text) {
  text = qelcore::string::TrimBlanks(text);
  const bool negative = text.starts_with(u'-');
  if (negative) text.remove_prefix(1);
  if (text.starts_with(u"0x") || text.starts_with(u"0X")) text.remove_prefix(2);
  // Thirteen digits are 52 bits, which a double holds exactly.
  if (text.empty() || text.size() > 13) return std::nullopt;
  double value = 0;
  for (const char16_t c : text) {
    const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                      : c >= u'a' && c <= u'f' ? c - u'a' + 10
                      : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                               : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

// One of the small buttons at the right end of the field.
class UI_UnitNumberEdit::Button final : public UI_ControlView {
 public:
  // Without a wish for the keyboard focus, a press on the button need not take it from the text.
  // The arrow cursor is set because a child widget would otherwise inherit the text field's.
  Button(UI_UnitNumberEdit& owner, int kind) : mOwner(&owner), mKind(kind) {
    SetWantsKeyboardFocus(false);
    UI_GetPlatformView()->setCursor(Qt::ArrowCursor);
  }

  int GetKind() const { return mKind; }
  // For the owner's destructor: a button that is still referenced elsewhere then ignores presses.
  void Forget() { mOwner = nullptr; }

  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override {
    if (target != this || !mOwner || !event.IsPrimaryPress() || IsDisabled()) return false;
    // Stepping can reach listeners that release the field, and this button with it.
    const auto owner = mOwner->UI_Retain();
    switch (mKind) {
      case kStepUp: mOwner->Step(1, event.modKeys); break;
      case kStepDown: mOwner->Step(-1, event.modKeys); break;
      case kList: mOwner->OpenMenu(); break;
      default: {
        // The drag follows the pointer in the field's coordinates.
        ui::MouseEvent press = event;
        const RectF32 frame = UI_GetLocalRectF(/*inParent=*/true);
        // A press at (3, 5) in a button placed at (80, 2) becomes (83, 7).
        press.position = press.position + PointF32{frame.x, frame.y};
        mOwner->BeginSliderDrag(press);
        break;
      }
    }
    return true;
  }

  bool UI_DoCursor(UI_Node* target, PointF32 point, utility::ModKeys modKeys) override {
    if (target != this || mKind != kSlider)
      return UI_ControlView::UI_DoCursor(target, point, modKeys);
    ui::SetCursor(ui::Cursor::kScrub);
    return true;
  }

  void UI_Draw(paint::Painter* painter) const override {
    QWidget& widget = *UI_GetPlatformView();
    QPainter& qtPainter = painter->GetSurface().GetQPainter();
    QStyleOption option;
    option.initFrom(&widget);
    option.rect = qt::ToQt(UI_GetLocalRectF(/*inParent=*/false)).toAlignedRect();
    // The control's own state decides, whatever initFrom read from the widget.
    option.state.setFlag(QStyle::State_Enabled, !IsDisabled());
    if (mKind == kSlider) {
      // A short track with a thumb: what dragging the handle does.
      const QRectF area = QRectF(option.rect).adjusted(3, 0, -3, 0);
      const double y = area.center().y();
      const QColor ink = widget.palette().color(
          IsDisabled() ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
      qtPainter.save();
      qtPainter.setRenderHint(QPainter::Antialiasing);
      qtPainter.setPen(QPen(ink, 1));
      qtPainter.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
      qtPainter.setBrush(ink);
      qtPainter.drawEllipse(QPointF(area.center().x(), y + 0.5), 2.5, 2.5);
      qtPainter.restore();
      return;
    }
    // The list button shares the down arrow with the lower stepper.
    const auto arrow =
        mKind == kStepUp ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
    widget.style()->drawPrimitive(arrow, &option, &qtPainter, &widget);
  }

 private:
  UI_UnitNumberEdit* mOwner;
  int mKind;
};

// One drag is one interactive change, from OnBegin to OnEnd. Each move is reckoned from the value
// at the press and not from the last one, so rounding and limits do not add up, and moving the
// pointer back brings the value back.
class UI_UnitNumberEdit::SliderDrag final : public ui::InputCaptureOf<UI_UnitNumberEdit> {
 public:
  SliderDrag(UI_UnitNumberEdit& edit, const ui::MouseEvent& press)
      : InputCaptureOf(edit, press), mValueBefore(edit.GetValue()) {}

 private:
  void OnBegin() override { GetControl().BeginInteractiveChange(); }

  bool OnPointerEvent(const ui::PointerEvent& event) override {
    if (!event.IsAction(ui::PointerAction::kMove)) return true;
    const PointF32 from = GetInitialMouseEvent().position;
    // Right and up both raise the value, and y grows downwards, hence the reversed difference. 10
    // pixels right and 4 up make 14; at an increment of 0.5 that adds 7.
    const double pixels = (event.position.x - from.x) + (from.y - event.position.y);
    UI_UnitNumberEdit& edit = GetControl();
    // A field without a finite value is dragged from 0.
    const double start = std::isfinite(mValueBefore) ? mValueBefore : 0;
    double value = start + pixels * edit.GetIncrement();
    if (edit.mSnapsToIntegers) value = std::round(value);
    // Limits are applied after rounding, so they have the last word.
    MoveTo(edit.GetNumberData().Constrain(value), event.modKeys);
    return true;
  }

  bool OnCursor(PointF32, utility::ModKeys) override {
    ui::SetCursor(ui::Cursor::kScrub);
    return true;
  }

  void OnEnd() override {
    UI_UnitNumberEdit& edit = GetControl();
    // Listeners may release the field during the final messages.
    const auto self = edit.UI_Retain();
    if (IsCancelled()) {
      // The old value goes out as a last change before the cancellation, as when Escape ends an
      // edit of the text.
      MoveTo(mValueBefore, {});
      edit.CancelInteractiveChange();
    } else {
      edit.FinishEdit();
    }
  }

  void MoveTo(double value, utility::ModKeys modKeys) {
    UI_UnitNumberEdit& edit = GetControl();
    // A pointer that moves on beyond a limit, or by less than a rounding step, sends nothing new.
    if (std::isnan(value) || value == edit.GetValue()) return;
    edit.SetValue(value);
    edit.ContinueInteractiveChange(modKeys);
  }

  double mValueBefore;
};

// The order of adding is the order from left to right. The upper stepper must come just before the
// lower one, because PlaceButtons puts them in one column.
UI_UnitNumberEdit::UI_UnitNumberEdit(UnitNumberEditOptions options) : mOptions(options) {
  if (options.Test(kUnitNumberEditStepper)) {
    AddButton(kStepUp);
    AddButton(kStepDown);
  }
  if (options.Test(kUnitNumberEditSliderButton)) AddButton(kSlider);
  if (options.Test(kUnitNumberEditPopupList)) AddButton(kList);
}

// The buttons hold a plain pointer to the field and can outlive it through other references.
UI_UnitNumberEdit::~UI_UnitNumberEdit() {
  for (const auto& button : mButtons)
    button->Forget();
}

float UI_UnitNumberEdit::StepperWidth() { return 14; }
float UI_UnitNumberEdit::ListButtonWidth() { return 16; }
float UI_UnitNumberEdit::SliderButtonWidth() { return 16; }

const UnitHandlerRegistry& UnitHandlerRegistry::Get() {
  static const UnitHandlerRegistry registry;
  return registry;
}

// Takes the name or the symbol, exactly as written in the table: "NumberEditUnit_MM" and "mm" both
// give kMM. Base 16 has no symbol and is found by name only. An unknown name gives no unit.
NumberEditUnit UnitHandlerRegistry::GetNativeUnitFromString(std::u16string_view name) const {
  const auto named = std::ranges::find_if(kUnitInfos, [&](const UnitInfo& info) {
    return std::ranges::equal(info.name, name) || (!info.symbol.empty() && info.symbol == name);
  });
  return named != kUnitInfos.end() ? named->unit : NumberEditUnit::kNoUnit;
}

std::string_view UnitHandlerRegistry::GetUnitName(NumberEditUnit unit) const {
  return InfoOf(unit).name;
}

std::u16string_view UI_UnitNumberEdit::GetUnitSymbol(NumberEditUnit unit) {
  return InfoOf(unit).symbol;
}

void UI_UnitNumberEdit::ShowUnitSymbol(bool show) {
  if (show == mShowsSymbol) return;
  mShowsSymbol = show;
  UpdateText();
}

void UI_UnitNumberEdit::AddButton(int kind) {
  mButtons.push_back(qelcore::utility::MakeRef<Button>(*this, kind));
  // SetUnits can add a button long after construction, when the field may already be disabled.
  mButtons.back()->SetDisabled(IsDisabled());
  ChildPushBack(mButtons.back());
  mButtons.back()->UI_Show(true);
  PlaceButtons();
}

bool UI_UnitNumberEdit::HasMenu() const {
  return std::ranges::any_of(mButtons,
                             [](const auto& button) { return button->GetKind() == kList; });
}

// Also resets the shown unit. The number itself is not converted: 10 in points becomes 10 in
// inches. A list button that was added for a length stays when the unit changes again.
void UI_UnitNumberEdit::SetUnits(NumberEditUnit unit) {
  mUnit = mShownUnit = InfoOf(unit).unit;
  // The other lengths are offered in the menu.
  if (IsLength(mUnit) && !HasMenu() && !mOptions.Test(kUnitNumberEditSliderButton) &&
      !mOptions.Test(kUnitNumberEditFixedUnit)) {
    AddButton(kList);
  }
  UpdateText();
}

void UI_UnitNumberEdit::SetShownUnit(NumberEditUnit unit) {
  unit = InfoOf(unit).unit;
  // Conversion exists only between lengths, so in other cases the shown unit is the field's own.
  if (!IsLength(unit) || !IsLength(mUnit)) unit = mUnit;
  if (unit == mShownUnit) return;
  mShownUnit = unit;
  UpdateText();
}

float UI_UnitNumberEdit::GetButtonsWidth() const {
  float width = 0;
  for (const auto& button : mButtons) {
    switch (button->GetKind()) {
      case kStepUp: width += StepperWidth(); break;
      case kList: width += ListButtonWidth(); break;
      case kSlider: width += SliderButtonWidth(); break;
      // The lower stepper lies under the upper one and adds no width: a stepper and a list take 14
      // + 16 = 30.
      default: break;
    }
  }
  return width;
}

PointF32 UI_UnitNumberEdit::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  PointF32 size = UI_NumberEdit::UI_GetPreferredSize(supplier);
  size.x += GetButtonsWidth();
  return size;
}

void UI_UnitNumberEdit::PopupListAppend(const UTF16String& text) { mEntries.push_back(text); }

void UI_UnitNumberEdit::SetDisabled(bool disabled) {
  UI_NumberEdit::SetDisabled(disabled);
  for (const auto& button : mButtons)
    button->SetDisabled(disabled);
}

void UI_UnitNumberEdit::UI_SizeChanged(const RectF32& area) {
  UI_NumberEdit::UI_SizeChanged(area);
  PlaceButtons();
}

// Works from the right end, last button first. In a frame of 100 by 24 with a stepper and a list,
// the list starts at 98 - 16 = 82 and the stepper at 68, its halves 10 high at y 2 and 12.
void UI_UnitNumberEdit::PlaceButtons() {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  constexpr float kInset = 2;
  float right = frame.width - kInset;
  const float height = frame.height - 2 * kInset;
  for (auto it = mButtons.rbegin(); it != mButtons.rend(); ++it) {
    Button& button = **it;
    switch (button.GetKind()) {
      case kStepDown:
        // Leaves `right` alone: the upper stepper comes next and moves it for both.
        button.UI_SetLocalRectF(
            {right - StepperWidth(), kInset + height / 2, StepperWidth(), height / 2});
        break;
      case kStepUp:
        right -= StepperWidth();
        button.UI_SetLocalRectF({right, kInset, StepperWidth(), height / 2});
        break;
      case kList:
        right -= ListButtonWidth();
        button.UI_SetLocalRectF({right, kInset, ListButtonWidth(), height});
        break;
      default:
        right -= SliderButtonWidth();
        button.UI_SetLocalRectF({right, kInset, SliderButtonWidth(), height});
        break;
    }
  }
  // The inset on the right is not counted, so without buttons the margin is 0. In the example
  // above it is 98 - 68 = 30.
  const int room = static_cast<int>(std::ceil(frame.width - kInset - right));
  qt::PeerOf<QLineEdit>(*this).setTextMargins(0, 0, room, 0);
}

UTF16String UI_UnitNumberEdit::FormatNumber(double value) const {
  // Below this bound the rounded value fits into a long long: 30.6 becomes 31 and shows as "1F".
  // Larger values and NaN fail the test and are formatted as decimals.
  if (mUnit == NumberEditUnit::kBase16 && std::abs(value) < kAllWhole) {
    const auto whole = static_cast<long long>(std::round(value));
    return QString::number(whole, 16).toUpper().toStdU16String();
  }
  // Goes through points: 1 inch shown in millimetres is 1 * 72 / (72 / 25.4) = 25.4.
  const double shown = IsLength(mUnit) && mShownUnit != mUnit
                           ? value * InfoOf(mUnit).points / InfoOf(mShownUnit).points
                           : value;
  UTF16String text = GetNumberData().Format(shown);
  const std::u16string_view symbol = GetUnitSymbol(mShownUnit);
  // An empty text stays empty and does not turn into a lone symbol. Percent and degree follow the
  // number directly, as in "50%"; others take a space, as in "12 pt".
  if (mShowsSymbol && !text.empty() && !symbol.empty()) {
    if (mShownUnit != NumberEditUnit::kPercent && mShownUnit != NumberEditUnit::kDegree) {
      text += u' ';
    }
    text += symbol;
  }
  return text;
}

// What ParseNumber reads besides a plain number.
std::u16string UI_UnitNumberEdit::UnitCharacters() const {
  // The x is for the hexadecimal prefix, which ParseNumber reads in other units too.
  std::u16string characters = u"xX";
  if (mUnit == NumberEditUnit::kBase16) characters += u"abcdefABCDEF";
  for (const UnitInfo& info : kUnitInfos) {
    // A field for a length takes the symbols of all lengths, others only their own.
    if (info.unit == mUnit || (IsLength(mUnit) && IsLength(info.unit))) characters += info.symbol;
  }
  return characters;
}

std::optional<double> UI_UnitNumberEdit::ParseNumber(std::u16string_view text) const {
  const std::u16string_view trimmed = qelcore::string::TrimBlanks(text);
  if (mUnit == NumberEditUnit::kBase16 || trimmed.starts_with(u"0x") ||
      trimmed.starts_with(u"-0x")) {
    // In base 16 a bare "10" is 16. A text that fails here is still tried as a plain number below.
    if (auto hexadecimal = ParseHexadecimal(trimmed)) return hexadecimal;
  }
  if (!IsLength(mUnit)) return UI_NumberData::Parse(text, GetUnitSymbol(mUnit));

  // A bare number is in the shown unit; one with a symbol in that unit.
  if (auto shown = UI_NumberData::Parse(text, GetUnitSymbol(mShownUnit))) {
    return *shown * InfoOf(mShownUnit).points / InfoOf(mUnit).points;
  }
  for (const UnitInfo& info : kUnitInfos) {
    if (info.points == 0) continue;
    if (auto typed = UI_NumberData::Parse(text, info.symbol)) {
      return *typed * info.points / InfoOf(mUnit).points;
    }
  }
  return std::nullopt;
}

void UI_UnitNumberEdit::OpenMenu() {
  if (IsDisabled()) return;
  // The rows: the entries, a separator, and the lengths.
  std::vector<ItemData> rows;
  std::vector<NumberEditUnit> units;
  for (const UTF16String& entry : mEntries)
    rows.push_back({.text = entry});
  int current = kNoItem;
  if (IsLength(mUnit)) {
    // An empty item is the separator, needed only if entries stand above it.
    if (!rows.empty()) rows.emplace_back();
    for (const UnitInfo& info : kUnitInfos) {
      if (info.points == 0) continue;
      if (info.unit == mShownUnit) current = static_cast<int>(rows.size());
      rows.push_back({.text = UTF16String(info.symbol)});
    }
  }
  if (rows.empty()) return;
  // With three entries and eight lengths there are 12 rows, and the first length is row 4. Without
  // lengths this is the number of rows, which no row reaches.
  const int firstUnit = static_cast<int>(rows.size()) - (IsLength(mUnit) ? CountLengths() : 0);
  // The rows live in a member because the open menu refers to them by address after this method
  // has returned.
  mMenuItems.Reset(std::move(rows));

  QWidget& peer = *UI_GetPlatformView();
  qt::DropDownContents contents{
      .items = &mMenuItems, .current = current, .font = GetFont(), .leastRowHeight = 0};
  contents.style.customDrawn = false;
  qt::OpenDropDown(peer, std::move(contents),
                   [this, peer = QPointer<QWidget>(&peer), firstUnit](int row) {
                     // The choice can arrive after the field is gone. QPointer turns null when the
                     // widget is deleted, and a widget without a node no longer has a control, so
                     // `this` is used only after both tests.
                     if (!peer || !qt::NodeOf(peer)) return;
                     qelcore::config::ExecuteTopLevelFunction([&] { ChooseRow(row, firstUnit); });
                   });
}

// Entries come first and lengths start at `firstUnit`. The separator lies between the two ranges,
// so it does nothing, as does a negative row.
void UI_UnitNumberEdit::ChooseRow(int row, int firstUnit) {
  const auto self = UI_Retain();
  if (row >= 0 && static_cast<std::size_t>(row) < mEntries.size()) {
    // Passes a copy, since listeners to the new value may append entries and move the stored ones.
    ChooseEntry(UTF16String(mEntries[row]));
  } else if (row >= firstUnit && mMenuItems.HasRow(row)) {
    const std::u16string_view symbol = mMenuItems.GetItem(row).text;
    for (const UnitInfo& info : kUnitInfos) {
      if (info.points > 0 && info.symbol == symbol) SetShownUnit(info.unit);
    }
  }
}

// An entry is read as if it had been typed, units included, and then kept within the limits. One
// that is no number, or that gives the present value, changes nothing and sends nothing.
void UI_UnitNumberEdit::ChooseEntry(const UTF16String& text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) return;
  const double value = GetNumberData().Constrain(*number);
  if (value == GetValue()) return;
  EditAtOnce({}, [&] { SetValue(value); });
}

void UI_UnitNumberEdit::BeginSliderDrag(const ui::MouseEvent& press) {
  ui::UI_NodeManager::Get().BeginInputCapture(qelcore::utility::MakeRef<SliderDrag>(*this, press));
}

}  // namespace qelui::controls
