/*
 * Builds a number field with a pop-up slider, or adopts one, and ties it to a cell. The
 * constructor has the inherited slider adapter set up the inner slider, moves that slider's state
 * to the whole control, settles the two ranges and only then listens for edits. ChangeNotifier
 * decides which edits go on to Send, while Show puts a value into the control. The value range and
 * the unit are followed through ties, so their handlers stay bound to this object after
 * construction. The suffix is a separate text beside the control, which measuring, placing and
 * dimming have to treat apart.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoComboSliderAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_UnitNumberEdit.h>
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::UTF16String;
using qelcore::string::UTF8to16;

constexpr float kSliderLength = 150;
constexpr float kRampLength = 100;
// In pixels, between the control and its suffix. Both measure and place count it, so that the room
// asked for is the room used.
constexpr int kSuffixGap = 1;

constexpr Parameter<int> kSliderType{
    "slider_type"_name, 0,
    "0 a slider, 1 a ramp from dark to light; any other is reported and refused."};
constexpr auto kShowEditBox =
    shared::kShowEditBox.WithDefault(true, "Without the field, only the arrow shows.");
constexpr auto kValueRange =
    shared::BoundsParameter("value_range"_name,
                            "`{ min_value: ..., max_value: ... }`, the bounds of "
                            "what can be typed, or a cell that holds them.");
constexpr Parameter<UTF16String> kLeftMiniLabel{"left_mini_label"_name, kNoDefault,
                                                "A text under the left end of the slider."};
constexpr Parameter<UTF16String> kRightMiniLabel{"right_mini_label"_name, kNoDefault,
                                                 "A text under the right end of the slider."};
constexpr Parameter<UTF16String> kCenterMiniLabel{"center_mini_label"_name, kNoDefault,
                                                  "A text under the middle of the slider."};
constexpr auto kDigits = shared::kDigits.WithDefault(0, "The width of the field, in digits.");
constexpr auto kDecimalPlaces =
    shared::kDecimalPlaces.WithDefault(6, "The most digits after the point.");
constexpr auto kUnit =
    Parameter<std::string>{"unit"_name, kNoDefault,
                           "The unit of the number, by its name (`'NumberEditUnit_MM'`) or its "
                           "symbol (`'mm'`), as for "
                           "[`unit_edit_number`](unit_edit_number.md); or a cell of the property "
                           "model that holds it. A "
                           "length can be shown in another from the field's menu.",
                           ParameterType::kText}
        .Required();
constexpr Parameter<bool> kShowUnits{"show_units"_name, true, "Whether the unit is shown."};
constexpr Parameter<UTF16String> kSuffix{"suffix"_name, kNoDefault, "A text after the control."};
constexpr Parameter<UTF16String> kSuffixWidth{
    "suffix_width"_name, kNoDefault, "A text as wide as the suffix is to be, whatever it says."};
constexpr auto kBindFinal = shared::kBindFinal.WithMeaning(
    "Sets the cell only when an edit has finished: when the slider closes, or the typing ends.");
// The default declared here is the slider's. For a ramp, the constructor hands kRampLength to
// InitializeSlider instead.
constexpr auto kMinLength = shared::kMinLength.WithDefault(
    kSliderLength, "The length of the slider, in pixels; 100 for a ramp.");

// A parameter declared above becomes part of the declaration only by being listed here. An entry
// also hides the slider's parameter of the same name in MakeParameters.
constexpr ParameterInfo kOwnParameters[] = {
    kSliderType,      kShowEditBox, kValueRange,    kLeftMiniLabel, kRightMiniLabel,
    kCenterMiniLabel, kDigits,      kDecimalPlaces, kUnit,          kShowUnits,
    kSuffix,          kSuffixWidth, kBindFinal,     kMinLength,
};

// Its own, and the slider's that it does not override.
std::vector<ParameterInfo> MakeParameters() {
  std::vector<ParameterInfo> all(std::begin(kOwnParameters), std::end(kOwnParameters));
  for (const ParameterInfo& slider : UI_LumoSliderAdapter::Declaration().mParameters) {
    // The name alone decides. If the slider also declares "min_length", for example, its entry is
    // left out and the one above, with its default of 150, stands.
    const bool own = std::ranges::any_of(
        kOwnParameters, [&](const ParameterInfo& mine) { return mine.mName == slider.mName; });
    if (!own) all.push_back(slider);
  }
  return all;
}

// Built at the first call and kept from then on, so the slider's declaration is not asked for
// during static initialization, whose order between source files is not fixed.
const std::vector<ParameterInfo>& GetParameters() {
  static const std::vector<ParameterInfo> parameters = MakeParameters();
  return parameters;
}

// The check has to come before the cast, since a cast of 2 would give a ComboSliderType that
// stands for neither a slider nor a ramp. The caller gets an exception then, not a fallback.
ComboSliderType ReadSliderType(const ParsedParameters& params) {
  const int type = kSliderType(params);
  if (type != 0 && type != 1) {
    qelcore::debug::DoSimpleAssert(R"(false && "Unsupported Slider type!")");
    throw std::logic_error("combo_slider has no slider_type " + std::to_string(type));
  }
  return static_cast<ComboSliderType>(type);
}

}  // namespace

UI_LumoComboSliderAdapter::UI_LumoComboSliderAdapter(const DeclaredRequest& request)
    : UI_LumoComboSliderAdapter(request, MakeCombo(request)) {}

// The combo has to exist before the base class, which is given the address of the slider inside
// it. Bases are initialized ahead of members, so that address is taken while `combo` still holds
// the control, and only afterwards does mCombo take it over. From then on mCombo keeps alive what
// mSlider points to.
UI_LumoComboSliderAdapter::UI_LumoComboSliderAdapter(const DeclaredRequest& request,
                                                     UI_ComboSliderSharedPtr combo)
    : UI_LumoSliderAdapter(request, &combo->GetSlider()),
      mCombo(std::move(combo)),
      mNotifyInteractive(!kBindFinal(request.arguments)) {
  const ParsedParameters& params = request.arguments;
  // Another orientation is only reported; construction goes on with it.
  if (shared::kOrientation(params) != "horizontal"_name) {
    qelcore::debug::DoSimpleAssert("orientation == key_horizontal");
  }

  // Comes before the rest because the lines below read the slider's disabled state, value, range
  // and line size, and pass them on to the combo.
  InitializeSlider(request,
                   mCombo->GetType() == ComboSliderType::kSlider ? kSliderLength : kRampLength);
  // "enabled" has reached the slider, but is meant for the whole control.
  mCombo->SetDisabled(mSlider->IsDisabled());
  // The combo carries the disabled state from here on. Left disabled, the inner slider would stay
  // so even after the combo is enabled again.
  mSlider->SetDisabled(false);
  // The value remembered is the one the combo reports after taking it, not the slider's, because
  // ChangeNotifier later compares the combo's own value with it.
  mCombo->SetValue(mSlider->GetValue());
  Remember(mCombo->GetValue());
  mCombo->ShowEditBox(kShowEditBox(params));
  // CoupleRanges needs both the flags set in here and the range that the field has by then, so
  // these two calls cannot change places.
  BindEditBoxRange(request);
  CoupleRanges(params);

  mCombo->SetMiniLabels(kLeftMiniLabel(params), kCenterMiniLabel(params), kRightMiniLabel(params));
  mCombo->SetDigits(kDigits(params));
  mCombo->GetField().SetDecimalPlaces(kDecimalPlaces(params));
  // The decimal places are the most that it shows: 60 is not 60.000000.
  mCombo->GetField().SetFormatFlags(kNumberFormatDropTrailingZeroes);
  mCombo->SetStep(mSlider->GetLineSize());
  BindUnit(request);
  if (const std::optional<bool> show = kShowUnits.Find(params)) mCombo->ShowUnit(*show);

  // Listening starts after the value, ranges and unit have been set, so that setting them above
  // does not run ChangeNotifier.
  ListenInteractively(*mCombo, &UI_LumoComboSliderAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mCombo);
  Install(request, *mCombo);
  CreateSuffix(request);
}

// The type is read first, so an unsupported one throws before a control is adopted or made. An
// adopted control of the other type is reported and let go, and a new one takes its place, so the
// result is never null.
UI_ComboSliderSharedPtr UI_LumoComboSliderAdapter::MakeCombo(const DeclaredRequest& request) {
  const ComboSliderType type = ReadSliderType(request.arguments);
  UI_ComboSliderSharedPtr combo = Adopt<UI_ComboSlider>(request);
  if (combo && combo->GetType() != type) {
    qelcore::debug::DoSimpleAssert(request.declaration.mControlMember);
    combo = nullptr;
  }
  if (!combo) combo = new UI_ComboSlider(type, GetSliderDirection(request.arguments));
  return combo;
}

void UI_LumoComboSliderAdapter::BindEditBoxRange(const DeclaredRequest& request) {
  // Each counts whatever it holds, also where that sets no range.
  mHasMinMaxFilter = request.arguments.Contains(shared::kMinMaxFilter.mName);
  mHasValueRange = request.arguments.Contains(kValueRange.mName);
  FollowParameter<dictionary_t>(GetTies(), request, CellSheet::kLayoutFirst, kValueRange,
                                [this](const auto& range) { SetEditBoxMinMax(range); });
}

// Once only: later values of either cell change its own range alone.
void UI_LumoComboSliderAdapter::CoupleRanges(const ParsedParameters& params) {
  const std::pair<double, double> editboxExtent = mCombo->GetEditBoxMinMax();
  const std::pair<double, double> sliderExtent = mSlider->GetRange();
  // With only "value_range", the slider takes over the field's range: for 0 to 200 it gets that
  // range and a page size of 200.
  if (mHasValueRange && !mHasMinMaxFilter) {
    mSlider->SetPageSize(editboxExtent.second - editboxExtent.first);
    // With only "min_max_filter", it goes the other way, and the field is limited to what the
    // slider covers.
    mSlider->SetRange(editboxExtent.first, editboxExtent.second);
  } else if (mHasMinMaxFilter && !mHasValueRange) {
    mCombo->SetEditBoxMinMax(sliderExtent.first, sliderExtent.second);
  } else if (mHasMinMaxFilter && mHasValueRange) {
    // With both, neither range is changed. The field should cover the slider: a field of 0 to 50
    // beside a slider of 0 to 100 is reported, as 50 is less than 100. Without the field shown,
    // nothing is reported.
    const bool showEditBox = kShowEditBox(params);
    if (showEditBox && !(editboxExtent.first <= sliderExtent.first &&
                         editboxExtent.second >= sliderExtent.second)) {
      qelcore::debug::DoSimpleAssert(
          "!showEditBox || (editboxExtent.first <= sliderExtent.first) && "
          "(editboxExtent.second >= sliderExtent.second)");
    }
  }
}

// The field takes its bounds in either order.
void UI_LumoComboSliderAdapter::SetEditBoxMinMax(const dictionary_t& range) {
  const NumberBounds bounds(range);
  if (bounds.HasBoth()) mCombo->SetEditBoxMinMax(*bounds.mMinimum, *bounds.mMaximum);
}

// The unit's cell is always the property model's.
void UI_LumoComboSliderAdapter::BindUnit(const DeclaredRequest& request) {
  FollowParameter<std::string>(GetTies(), request, CellSheet::kPropertyModel, kUnit,
                               [this](const std::string& now) { SetUnit(now); });
}

void UI_LumoComboSliderAdapter::SetUnit(const std::string& unit) {
  mCombo->SetUnit(UnitHandlerRegistry::Get().GetNativeUnitFromString(UTF8to16(unit)));
}

void UI_LumoComboSliderAdapter::CreateSuffix(const DeclaredRequest& request) {
  // Without a text, mSuffix stays null, and the methods that measure, place and dim it test for
  // that.
  const UTF16String text = Localized(kSuffix(request.arguments));
  if (text.empty()) return;

  mSuffix = new UI_StaticText;
  // The suffix takes the theme's size of text that the script names, and no other part of the look.
  if (mLook.mThemeFontSize) mSuffix->SetFontSizeId(*mLook.mThemeFontSize);
  // The text of "suffix_width" is put in just to be measured, then replaced by the real one below.
  // The font size has to be set before this, or the width would belong to another size.
  if (const auto width = kSuffixWidth.Find(request.arguments)) {
    mSuffix->SetValue(Localized(*width));
    mSuffixWidth = CeilToPixels(mSuffix->GetTextWidth());
  }
  mSuffix->SetValue(text);
  // EnableParts passes on later changes only, so the state at creation is taken from the combo
  // here.
  mSuffix->UI_SetDisabled(mCombo->IsDisabled());
  // Under its parent only: it is no control of the view, so it takes no other widget's identifier.
  GetViewHolder().AddToParent(request.parent, mSuffix.get());
  mSuffix->UI_Show(true);
  mSuffix->UI_SetNodeID(std::u16string_view(GetIdentifier() + u"_suffix"));
}

int UI_LumoComboSliderAdapter::GetSuffixWidth() const {
  if (!mSuffix) return 0;
  return mSuffixWidth != 0 ? mSuffixWidth : CeilToPixels(mSuffix->GetTextWidth());
}

void UI_LumoComboSliderAdapter::EnableParts(bool enabled) {
  if (mSuffix) mSuffix->UI_SetDisabled(!enabled);
}

void UI_LumoComboSliderAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mCombo->UI_GetPreferredSize(GetDrawSupplier()),
                 mCombo->GetField().GetFontSize());
  // A suffix 20 pixels wide adds 21 to the length, the gap included.
  if (mSuffix) extents.horizontal().length_m += GetSuffixWidth() + kSuffixGap;
  AddControlGuide(extents);
}

void UI_LumoComboSliderAdapter::place(const tamrel::place_data_t& place) {
  qelui::RectF32 frame = PlaceLabel(place);
  if (!mSuffix) return mCombo->UI_SetLocalRectF(frame);

  const auto suffixWidth = static_cast<float>(GetSuffixWidth());
  // The combo gives up what measure added: of 171 pixels, with a suffix of 20, it keeps 150, and
  // the suffix starts at 151. In a frame too narrow for both, its width stops at 0 and does not
  // turn negative.
  frame.width = std::max(frame.width - suffixWidth - kSuffixGap, 0.0F);
  mCombo->UI_SetLocalRectF(frame);

  // Its text stands on the baseline of the control's.
  const float height = std::ceil(mSuffix->GetFont().GetLineHeight());
  // A combo that reports no baseline is taken to have it at half its height. With the combo's
  // baseline at 14 and the suffix's own at 11, the suffix is placed 3 pixels below the top of the
  // frame.
  const float baseline = mCombo->UI_GetBaseline(frame.height).value_or(frame.height / 2);
  const float textBaseline = mSuffix->GetTextBaselineExplicit(nullptr, {0, 0, suffixWidth, height},
                                                              mSuffix->GetFontSize());
  mSuffix->UI_SetLocalRectF(
      {frame.Right() + kSuffixGap, frame.y + baseline - textBaseline, suffixWidth, height});
}

void UI_LumoComboSliderAdapter::Show(const double& value) { mCombo->SetValue(value); }

// With "bind_final", the cell waits for the finish of each edit; a drag that ends where it began
// sends nothing.
void UI_LumoComboSliderAdapter::ChangeNotifier(const UI_InteractiveControlChangedMessage& message) {
  // NaN never reaches the cell. With "bind_final", a drag from 10 over 20 to 30 holds back the 20
  // and sends 30 when the finish arrives. A value held back is not remembered here, so the next
  // comparison is still with the older one.
  const double value = mCombo->GetValue();
  if (std::isnan(value) || IsLastValue(value)) return;
  if (mNotifyInteractive || message.GetChangeMessage() == InteractiveChange::kFinish) Send(value);
}

const WidgetDeclaration& UI_LumoComboSliderAdapter::Declaration() {
  static const WidgetDeclaration declaration{
      .mParameters = GetParameters(),
      .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus, CommonStep::kScale},
      .mLabel = LabelKind::kName,
      .mMeasure = MeasureRule::kOwn,
      .mControlMember = "mComboSliderInterface",
  };
  return declaration;
}

// Instantiates the template's members for this adapter in this source file, where the adapter's
// definitions are at hand.
template struct DeclaredWidget<UI_LumoComboSliderAdapter>;

}  // namespace qelvesklumo
