/*
 * Turns a script's parameters into a number edit with a unit and keeps its number in step with a
 * cell. The constructor fixes the buttons as it creates the control, then settles size, unit and
 * number, and last adds the label and the menu and installs the control. Its steps build on each
 * other, because SetupNumber falls back on what the control holds by then, including a maximum
 * from SetupSize. Afterwards Show carries the cell's value to the control and ChangeNotifier
 * carries edits back. The menu entries may also come from a cell, and then each new value rebuilds
 * the menu.
 */
#include <qelui/controls/UI_UnitNumberEdit.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace qelvesklumo {

// "unit_edit_number": a number edit whose number is in one of the toolkit's units, which it hands
// to the control unchanged, with a stepper, a slider handle or a menu of entries beside it. Each
// step of an edit after its beginning sets the cell, if the number is new.
class UI_LumoUnitNumericEditAdapter final : public UI_LumoValueAdapter<double> {
 public:
  // Throws bad_cast for "items" that are not dictionaries with a string "name".
  explicit UI_LumoUnitNumericEditAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  // Static because the constructor calls it in its initializer list, to create the control.
  static qelui::controls::UnitNumberEditOptions ReadOptions(const ParsedParameters& params);
  void SetupSize(const ParsedParameters& params);
  void SetupNumber(const ParsedParameters& params);
  void SetupItems(const DeclaredRequest& request);
  // Replaces the entries of the menu. Leaves them as they were, and throws bad_cast, if any element
  // is not a dictionary with a string "name".
  void SetItems(const array_t& items);

  void Show(const double& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  qelui::controls::UI_UnitNumberEditSharedPtr mUnitNumberEdit;
  // The size settled by SetupSize, which also becomes the control's frame. Under the Vantor policy
  // measure reads the frame instead.
  qelui::PointF32 mSize;
};

namespace {

using namespace qelui::controls;

constexpr Parameter<array_t> kItems{
    "items"_name, kNoDefault,
    "Entries of the menu, each `{ name: ... }`, or a cell that holds them; a new value of the cell "
    "replaces them. An entry whose name is a number, with or without a unit, sets it."};
constexpr Parameter<bool> kStepper{"stepper"_name, false, "Arrows that step the number."};
constexpr Parameter<bool> kSlider{"slider"_name, false,
                                  "A handle that changes the number by one increment a pixel as it "
                                  "is dragged; then there is no menu of entries."};
constexpr Parameter<bool> kPopupList{"popuplist"_name, false,
                                     "The menu's button, without `items`."};
constexpr auto kIsQuiet =
    shared::kIsQuiet.WithMeaning("A line under the number in place of a box.");
constexpr auto kSnapToInt =
    shared::kSnapToInt.WithDefault(true, "With `slider`, the handle gives whole numbers.");
constexpr auto kDigits = shared::kDigits.WithDefault(
    12, "The least width, in digits; 2 more with a unit. 0 leaves the width alone.");
constexpr Parameter<std::string> kUnit{
    "unit"_name, "NumberEditUnit_NoUnit",
    "The unit of the cell's number: `NumberEditUnit_` followed by `NoUnit`, `Point`, `Inch`, "
    "`Foot`, `MM`, `CM`, `M`, `Pica`, `Q`, `Percent`, `Degree`, `Base16`, `Pixel`, `Ha` or `Time` "
    "(seconds). Any other text is `NoUnit`."};
constexpr Parameter<int> kMaxDigits{"max_digits"_name, 0,
                                    "From 1 to 11: the greatest value has that many nines."};
constexpr auto kValue = shared::kNumberValue.WithMeaning("What it shows without a cell.");
constexpr auto kMinValue =
    shared::kMinValue.WithMeaning("The least value that may be typed or stepped to.");
constexpr auto kMaxValue =
    shared::kMaxValue.WithMeaning("The greatest value that may be typed or stepped to.");
constexpr auto kDecimalPlaces = shared::kDecimalPlaces.WithDefault(
    6, "Kept of what is typed, and shown without trailing zeroes.");
constexpr auto kIncrement =
    shared::kIncrement.WithDefault(1, "A step of the arrows, in the cell's unit.");

constexpr ParameterInfo kParameters[] = {
    kItems, kStepper,   kSlider, kPopupList, kIsQuiet,  kSnapToInt,     kDigits,
    kUnit,  kMaxDigits, kValue,  kMinValue,  kMaxValue, kDecimalPlaces, kIncrement,
};

// Of the look it takes only the size variation.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont).Without(CommonStep::kTheme),
    .mLabel = LabelKind::kPlainLabelOrName,
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
};

// Added to the measured width of the digits before that is compared with the field's own width.
constexpr float kRoomAroundDigits = 6;
// A unit's symbol and its blank.
constexpr int kUnitCharacters = 2;

// The names that a script may give, and no others: a symbol such as "mm" is not one of them.
NumberEditUnit ReadUnit(const ParsedParameters& params) {
  using enum NumberEditUnit;
  // Searched by the whole name, case included, so `NumberEditUnit_mm` finds nothing and gives
  // kNoUnit. A new unit needs a row here and a mention in the description of `unit`; the order of
  // the rows does not matter.
  static constexpr std::pair<std::string_view, NumberEditUnit> kUnits[] = {
      {"NumberEditUnit_NoUnit", kNoUnit}, {"NumberEditUnit_Point", kPoint},
      {"NumberEditUnit_Inch", kInch},     {"NumberEditUnit_Foot", kFoot},
      {"NumberEditUnit_MM", kMM},         {"NumberEditUnit_CM", kCM},
      {"NumberEditUnit_Pica", kPica},     {"NumberEditUnit_Percent", kPercent},
      {"NumberEditUnit_Degree", kDegree}, {"NumberEditUnit_Q", kQ},
      {"NumberEditUnit_Base16", kBase16}, {"NumberEditUnit_Pixel", kPixel},
      {"NumberEditUnit_Ha", kHa},         {"NumberEditUnit_Time", kTime},
      {"NumberEditUnit_M", kM},
  };
  const std::string name = kUnit(params);
  const auto* found = std::ranges::find(kUnits, std::string_view(name),
                                        &std::pair<std::string_view, NumberEditUnit>::first);
  return found != std::end(kUnits) ? found->second : kNoUnit;
}

// The room for the buttons that the options ask for.
float ButtonsWidth(UnitNumberEditOptions options) {
  // The stepper's width adds to that of either other button, but the slider handle and the list
  // button exclude each other, as they do in ReadOptions.
  float width = options.Test(kUnitNumberEditStepper) ? UI_UnitNumberEdit::StepperWidth() : 0;
  if (options.Test(kUnitNumberEditSliderButton)) {
    width += UI_UnitNumberEdit::SliderButtonWidth();
  } else if (options.Test(kUnitNumberEditPopupList)) {
    width += UI_UnitNumberEdit::ListButtonWidth();
  }
  return width;
}

}  // namespace

UI_LumoUnitNumericEditAdapter::UI_LumoUnitNumericEditAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mUnitNumberEdit(AdoptOrCreate<UI_UnitNumberEdit>(request, ReadOptions(request.arguments))) {
  const ParsedParameters& params = request.arguments;
  const UnitNumberEditOptions options = ReadOptions(params);
  if (options.Test(kUnitNumberEditSliderButton)) {
    mUnitNumberEdit->SetSnapToIntegralValues(kSnapToInt(params));
  }
  // With a skin generation below 7 the parameter is not passed on, so `is_quiet` changes nothing
  // here.
  if (qelui::skins::GetSkinGeneration() >= 7) mUnitNumberEdit->SetIsQuiet(kIsQuiet(params));
  SetupSize(params);
  // These are starting values for SetupNumber, which keeps the control's decimal places when the
  // script gives none, so this must come before it. With 6 places and the flag, 2.5 shows as 2.5
  // and not as 2.500000. Under the policy the control keeps its own settings.
  if (!GetUseVantorPolicy()) {
    mUnitNumberEdit->SetDecimalPlaces(kDecimalPlaces.Default());
    mUnitNumberEdit->SetFormatFlags(kNumberFormatDropTrailingZeroes);
  }
  ListenInteractively(*mUnitNumberEdit, &UI_LumoUnitNumericEditAdapter::ChangeNotifier);
  SetupNumber(params);

  CreateDeclaredLabel(request, *mUnitNumberEdit);
  // Comes before Install, so that malformed entries in the script throw before the control is
  // installed.
  SetupItems(request);
  Install(request, *mUnitNumberEdit);
}

UnitNumberEditOptions UI_LumoUnitNumericEditAdapter::ReadOptions(const ParsedParameters& params) {
  UnitNumberEditOptions options;
  if (kStepper(params)) options.Set(kUnitNumberEditStepper);
  // The slider handle wins over the menu: with both `slider` and `items` given, there is no list
  // button. For the menu the mere presence of `items` is enough, even if it names a cell, because
  // the button is chosen at creation, whatever the entries are.
  if (kSlider(params)) {
    options.Set(kUnitNumberEditSliderButton);
  } else if (kItems.IsIn(params) || kPopupList(params)) {
    options.Set(kUnitNumberEditPopupList);
  }
  return options;
}

void UI_LumoUnitNumericEditAdapter::SetupSize(const ParsedParameters& params) {
  const qelui::PointF32 recommended = mUnitNumberEdit->GetDefaultSize();
  mSize = GetSizeOr(recommended);
  // Under the policy a smaller height is raised to the recommended one; the width is left as it
  // was given.
  if (GetUseVantorPolicy()) mSize.y = std::max(mSize.y, recommended.y);

  // Kept apart from the default, because only digits that the script itself gives make room for
  // the buttons. Without them the count is 12, or 0 under the policy. A negative count becomes 0,
  // which leaves the width alone, and the upper limit bounds the string that is measured below.
  const std::optional<int> given = kDigits.Find(params);
  int digits = std::clamp(given.value_or(GetUseVantorPolicy() ? 0 : kDigits.Default()), 0,
                          tamrel::max_sample_count);
  // Must precede the GetUnits test below, which widens the field for a unit.
  mUnitNumberEdit->SetUnits(ReadUnit(params));
  const float extra = given ? ButtonsWidth(ReadOptions(params)) : 0;
  if (digits != 0) {
    if (mUnitNumberEdit->GetUnits() != NumberEditUnit::kNoUnit) digits += kUnitCharacters;
    const float width = mUnitNumberEdit->GetFont().GetWidth(qelcore::UTF16String(digits, u'0'));
    // The buttons are added after the comparison, so they widen even a field that has room for its
    // digits. If 4 digits and a unit, measured as 6 zeros, take 42, the text needs 48: a field of
    // 40 grows to 48 and one of 60 stays, and buttons of 16 then make them 64 and 76.
    mSize.x = std::ceil(std::max(width + kRoomAroundDigits, mSize.x)) + extra;
  }
  // For 3 digits the maximum is 1000 - 1 = 999. A count outside 1 to 11, such as the default 0,
  // leaves the control's maximum as it is.
  if (const int maxDigits = kMaxDigits(params); maxDigits >= 1 && maxDigits <= 11) {
    mUnitNumberEdit->SetMaxValue(std::pow(10.0, maxDigits) - 1);
  }
  mUnitNumberEdit->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
}

// Each parameter falls back on the control's present value, so a missing one changes nothing. A
// maximum of 999 from `max_digits` therefore lasts unless `max_value` is given, which replaces it.
void UI_LumoUnitNumericEditAdapter::SetupNumber(const ParsedParameters& params) {
  UI_UnitNumberEdit& edit = *mUnitNumberEdit;
  edit.SetValue(kValue(params, edit.GetValue()));
  edit.SetMinValue(kMinValue(params, edit.GetMinValue()));
  edit.SetMaxValue(kMaxValue(params, edit.GetMaxValue()));
  edit.SetDecimalPlaces(kDecimalPlaces(params, edit.GetDecimalPlaces()));
  edit.SetIncrement(kIncrement(params, edit.GetIncrement()));
}

void UI_LumoUnitNumericEditAdapter::SetupItems(const DeclaredRequest& request) {
  FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kItems,
                           [this](const array_t& items) { SetItems(items); });
}

void UI_LumoUnitNumericEditAdapter::SetItems(const array_t& items) {
  std::vector<qelcore::UTF16String> names;
  names.reserve(items.size());
  for (const any_regular_t& item : items) {
    const any_regular_t* name = find_value(item.cast<dictionary_t>(), "name"_name);
    // A missing name throws the same type as a name that is not a string, so a caller has one kind
    // of failure to handle.
    if (!name) throw tamrel::bad_cast(typeid(tamrel::empty_t), typeid(std::string));
    names.push_back(Localized(qelcore::string::UTF8to16(name->cast<std::string>())));
  }
  // Reached only once every name has been read and localized; this is what keeps the old menu
  // whole when an entry is malformed. An empty array simply clears the menu.
  mUnitNumberEdit->PopupListClear();
  for (const auto& name : names)
    mUnitNumberEdit->PopupListAppend(name);
}

void UI_LumoUnitNumericEditAdapter::measure(tamrel::extents_t& extents) {
  qelui::PointF32 size = mSize;
  // Asks the control for its frame at each measuring, so a frame changed since SetupSize counts.
  if (GetUseVantorPolicy()) {
    const qelui::RectF32 frame = mUnitNumberEdit->UI_GetLocalRectF(/*inParent=*/false);
    size = {frame.width, frame.height};
  }
  MeasureControl(extents, size, mUnitNumberEdit->GetFontSize());
  if (!HasLabel()) AddControlGuide(extents);
}

void UI_LumoUnitNumericEditAdapter::Show(const double& value) { mUnitNumberEdit->SetValue(value); }

void UI_LumoUnitNumericEditAdapter::ChangeNotifier(
    const UI_InteractiveControlChangedMessage& message) {
  // The message tells only the stage of the edit; the number itself is read from the control.
  if (message.GetChangeMessage() == InteractiveChange::kBegin) return;
  SendIfChanged(mUnitNumberEdit->GetValue());
}

// Stands ahead of the instantiation below, since a specialization must be declared before any use
// that would instantiate the general template.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoUnitNumericEditAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoUnitNumericEditAdapter>;

}  // namespace qelvesklumo
