/*
 * Ties a number control that can be dragged or typed into to a cell that holds a number or
 * nothing. Construction prepares the control in a fixed order (size, listener, label after the
 * number, starting value, range, steps, caption) and only then installs it. From there Show
 * carries the cell's value into the control, and ChangeNotifier carries the control's number back.
 * The range may itself follow a cell, through SetMinMax. The bounds, decimal places and label are
 * read back from the control for layout, so measure answers for whatever was last set there.
 */
#include <qelui/controls/UI_HotTextNumber.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qelvesklumo {

// "inline_edit_number": the number in a cell as a hot text, which the user scrubs by dragging or
// edits in place, with "label" (or "postLabel") after it and the name before it. An empty cell
// shows a dash. Each step of an edit after its beginning sets the cell, also to the same number.
class UI_LumoHotTextNumberAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  // Throws std::logic_error for a "min_max_filter" whose minimum is above its maximum, after
  // setting both.
  explicit UI_LumoHotTextNumberAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void SetupPostLabel(const DeclaredRequest& request);
  void SetupRange(const DeclaredRequest& request);
  void SetupSteps(const ParsedParameters& params);
  void SetupCaption(const DeclaredRequest& request);
  void SetMinMax(const dictionary_t& filter);

  // Throws std::logic_error for a value that is neither a number nor empty.
  void Show(const any_regular_t& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  qelui::controls::UI_HotTextNumberSharedPtr mHotTextNumber;
  int mLeastWidth;    // "width", or else 40: what it measures at least.
  // Stays 0 without the design-system policy, since the constructor reads "maxWidth" under that
  // policy alone.
  int mMaxWidth = 0;  // No bound if 0.
};

namespace {

using namespace qelui::controls;

constexpr Parameter<int> kMaxWidth{
    "maxWidth"_name, 0, "Under the design-system policy, the greatest width in pixels; 0 is none.",
    ParameterType::kPixels};
constexpr Parameter<qelcore::UTF16String> kPostLabel{
    "postLabel"_name, kNoDefault, "The text after the number, where there is no `label`."};
// A string and not a bool: it is compared with the text false, and any other text leaves the
// control's setting alone. It is looked up only when "label" is empty.
constexpr Parameter<std::string> kOverwritePostLabel{
    "overwritePostLabel"_name, kNoDefault,
    "`'false'` keeps that text in sight while the number is typed."};
constexpr auto kValue = shared::kNumberValue.WithMeaning("What it shows without a cell.");
constexpr auto kMinMaxFilter =
    shared::BoundsParameter("min_max_filter"_name,
                            "`{ min_value: ..., max_value: ... }`, or a cell "
                            "that holds one. A minimum above the maximum is "
                            "an error.");
constexpr auto kMinValue = shared::kMinValue.WithMeaning(
    "Under the design-system policy, and without `min_max_filter`, the least value.");
constexpr auto kMaxValue = shared::kMaxValue.WithMeaning(
    "Under the design-system policy, and without `min_max_filter`, the greatest value.");
constexpr auto kDecimalPlaces =
    shared::kDecimalPlaces.WithDefault(0, "Shown, and kept of what is typed.");
constexpr auto kIncrement =
    shared::kIncrement.WithDefault(1, "What each pixel of a drag and each arrow key adds.");
constexpr auto kCmdIncrement =
    shared::kCmdIncrement.WithDefault(0.1, "The same with Command (Ctrl) held.");
constexpr auto kShiftIncrement =
    shared::kShiftIncrement.WithDefault(10, "The same with Shift held.");
constexpr Parameter<double> kIncScaleX{
    "inc_scale_x"_name, 1, "What a pixel to the right counts; 0 ignores that direction."};
constexpr Parameter<double> kIncScaleY{"inc_scale_y"_name, 1,
                                       "What a pixel up counts; 0 ignores that direction."};

constexpr ParameterInfo kParameters[] = {
    kMaxWidth,       kPostLabel, kOverwritePostLabel, kValue,     kMinMaxFilter,
    kMinValue,       kMaxValue,  kDecimalPlaces,      kIncrement, kCmdIncrement,
    kShiftIncrement, kIncScaleX, kIncScaleY,
};

// It keeps the toolkit's font, size and theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kTheme),
    // Under the Vantor policy the name is the control's own label.
    .mLabel = LabelKind::kPlainName,
    .mMeasure = MeasureRule::kOwn,
};

// Used by measure outside the design-system policy; under it the control's own metric takes this
// place.
constexpr int kLabelGap = 10;
// The width and height of a widget that gives none.
constexpr int kLeastWidth = 40;
constexpr int kLeastHeight = 21;
// The width of a range of 0 to 0.
constexpr float kEmptyRangeWidth = 20;

// The number as measuring writes it: at most 17 significant digits.
qelcore::UTF16String FormatNumber(double number) {
  char buffer[512];
  // The g format drops trailing zeros and turns to an exponent for very large numbers: 100 gives
  // "100", 0.1 gives "0.10000000000000001" and the largest double "1.7976931348623157e+308". The
  // text therefore stays far shorter than the buffer.
  std::snprintf(buffer, sizeof buffer, "%1.*lg", 17, number);
  return qelcore::string::UTF8to16(buffer);
}

}  // namespace

UI_LumoHotTextNumberAdapter::UI_LumoHotTextNumberAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mHotTextNumber(AdoptOrCreate<UI_HotTextNumber>(request)),
      mLeastWidth(mRequestedWidth > 0 ? mRequestedWidth : kLeastWidth) {
  const ParsedParameters& params = request.arguments;
  // A negative "maxWidth" becomes 0 and so sets no bound.
  if (GetUseVantorPolicy()) mMaxWidth = std::max(0, kMaxWidth(params));
  // The first rectangle only. Its width plays no part in measure, which works from mLeastWidth,
  // but its height is what measure reads back.
  const qelui::PointF32 size{static_cast<float>(mWidth > 0 ? mWidth : kLeastWidth),
                             static_cast<float>(mHeight > 0 ? mHeight : kLeastHeight)};
  mHotTextNumber->UI_SetLocalRectF({0, 0, size.x, size.y});
  ListenInteractively(*mHotTextNumber, &UI_LumoHotTextNumberAdapter::ChangeNotifier);

  SetupPostLabel(request);
  // The control's present number is the fallback, so a script without "value" leaves it as it is.
  mHotTextNumber->SetValue(kValue(params, mHotTextNumber->GetValue()));
  SetupRange(request);
  SetupSteps(params);
  SetupCaption(request);
  Install(request, *mHotTextNumber);
  // An empty cell is shown too, as a dash.
  Forget();
}

void UI_LumoHotTextNumberAdapter::SetupPostLabel(const DeclaredRequest& request) {
  // "label" wins: "postLabel" and "overwritePostLabel" are not even read when it has a text.
  if (mLabelString.empty()) {
    mLabelString = kPostLabel(request.arguments);
    if (kOverwritePostLabel.Find(request.arguments) == "false") {
      mHotTextNumber->mOverwritePostLabel = false;
    }
  }
  // The mnemonic is taken out after localization, because its marker belongs to the translated
  // text. The result is stored in the control too, where measure takes the label's width from.
  const qelcore::UTF16String label =
      mHotTextNumber->UI_ProcessStringAndSetMnemonic(Localized(mLabelString));
  mLabelString = label;
  mHotTextNumber->SetTextLabel(label);
}

void UI_LumoHotTextNumberAdapter::SetupRange(const DeclaredRequest& request) {
  const ParsedParameters& params = request.arguments;
  // The filter has precedence under either policy: where it is given, "min_value" and "max_value"
  // are ignored. With neither the filter nor the design-system policy, the control keeps the
  // bounds it has.
  if (kMinMaxFilter.IsIn(params)) {
    // The callback holds this object, so the tie must not outlive the adapter. It can run again
    // when a followed cell changes, and then SetMinMax may throw after construction.
    FollowParameter<dictionary_t>(GetTies(), request, CellSheet::kLayoutFirst, kMinMaxFilter,
                                  [this](const dictionary_t& filter) { SetMinMax(filter); });
  } else if (GetUseVantorPolicy()) {
    const UI_NumberData& data = mHotTextNumber->GetNumberData();
    mHotTextNumber->SetMinValue(kMinValue(params, data.GetMinValue()));
    mHotTextNumber->SetMaxValue(kMaxValue(params, data.GetMaxValue()));
  }
}

void UI_LumoHotTextNumberAdapter::SetupSteps(const ParsedParameters& params) {
  UI_HotTextNumber& control = *mHotTextNumber;
  // One count serves both display and typing, so an edit in place keeps as many decimals as are
  // shown.
  const int places = kDecimalPlaces(params, control.GetDecimalPlaces());
  control.SetDecimalPlaces(places);
  control.SetInPlaceEditDecimalPlaces(places);
  // Here and below, the control's present setting is handed in as the fallback for a key that the
  // script leaves out.
  control.SetIncrement(kIncrement(params, control.GetNumberData().GetIncrement()));
  control.SetCmdModifierIncrement(kCmdIncrement(params, control.GetCmdModifierIncrement()));
  control.SetShiftModifierIncrement(kShiftIncrement(params, control.GetShiftModifierIncrement()));
  control.SetIncrementScale(
      static_cast<float>(kIncScaleX(params, control.GetHorizontalIncrementScale())),
      static_cast<float>(kIncScaleY(params, control.GetVerticalIncrementScale())));
}

void UI_LumoHotTextNumberAdapter::SetupCaption(const DeclaredRequest& request) {
  if (mName.empty()) return;
  if (GetUseVantorPolicy()) {
    // A copy, so that whatever is done to the caption leaves mName untouched.
    qelcore::UTF16String caption = mName;
    InitControlLabel(request, caption, *mHotTextNumber);
  } else {
    CreateDeclaredLabel(request, *mHotTextNumber);
  }
}

// Either bound may be absent, and an absent one leaves the control's bound as it was: after 2 to
// 8, a filter with only a maximum of 10 gives 2 to 10.
void UI_LumoHotTextNumberAdapter::SetMinMax(const dictionary_t& filter) {
  const NumberBounds bounds(filter);
  if (bounds.mMinimum) mHotTextNumber->SetMinValue(*bounds.mMinimum);
  if (bounds.mMaximum) mHotTextNumber->SetMaxValue(*bounds.mMaximum);
  // Only a pair from the same filter is compared. Equal bounds pass, so 5 and 5 pins the number,
  // while 6 and 5 throws.
  if (bounds.HasBoth() && *bounds.mMinimum > *bounds.mMaximum) {
    throw std::logic_error("UI_HotTextNumber: max_value must be greater than min_value.");
  }
}

void UI_LumoHotTextNumberAdapter::measure(tamrel::extents_t& extents) {
  const UI_HotTextNumber& control = *mHotTextNumber;
  const auto font = control.GetFont();
  const bool vantor = GetUseVantorPolicy();
  // The gap is counted even when the label is empty.
  const float labelRoom =
      static_cast<float>(vantor ? UI_HotTextNumber::GetLabelGapMetric() : kLabelGap) +
      font.GetWidth(control.GetTextLabel());

  const UI_NumberData& data = control.GetNumberData();
  float width = labelRoom + kEmptyRangeWidth;
  // Bounds of 0 and 0 give no number worth measuring, so the fixed width stands in for one.
  if (data.GetMinValue() != 0 || data.GetMaxValue() != 0) {
    // One wide letter stands for each decimal place. A range of 0 to 100 with two places measures
    // "100MM" and "0MM" and takes the wider. Both ends are tried because a negative minimum can be
    // longer than the maximum, as with -1000 and 5.
    const qelcore::UTF16String places(data.GetDecimalPlaces(), u'M');
    width = labelRoom + std::max(font.GetWidth(FormatNumber(data.GetMaxValue()) + places),
                                 font.GetWidth(FormatNumber(data.GetMinValue()) + places));
  }
  if (vantor) width += static_cast<float>(UI_HotTextNumber::GetExtraWidthMetric());

  // Content narrower than the least width is widened to it, and otherwise the maximum may cut it.
  // With a least width of 40 and a maximum of 60, content of 30 gives 40, 50 stays 50 and 150
  // gives 60.
  if (static_cast<float>(mLeastWidth) > width) {
    width = static_cast<float>(mLeastWidth);
  } else if (mMaxWidth > 0) {
    width = std::min(static_cast<float>(mMaxWidth), width);
  }
  const qelui::RectF32 frame = control.UI_GetLocalRectF(/*inParent=*/false);
  MeasureControl(extents, {width, frame.height}, control.GetFontSize());
}

void UI_LumoHotTextNumberAdapter::Show(const any_regular_t& value) {
  if (const auto* number = value.get_if<double>()) {
    mHotTextNumber->SetValue(*number);
  } else if (value.empty()) {
    // The control gets a definite number first, the lower bound, and is marked unknown last, so
    // that the dash is the state that remains.
    mHotTextNumber->SetValue(mHotTextNumber->GetNumberData().GetMinValue());
    mHotTextNumber->SetValueUnknown();
  } else {
    throw std::logic_error("edit number must be bound to either a number or an empty_t");
  }
}

// The cell follows a drag, and a cancelled one puts it back.
void UI_LumoHotTextNumberAdapter::ChangeNotifier(
    const UI_InteractiveControlChangedMessage& message) {
  // Nothing has changed yet at the beginning. A cancel is let through on purpose: a drag from 5 to
  // 8 has already set the cell, and sending the restored 5 undoes that.
  if (message.GetChangeMessage() == InteractiveChange::kBegin) return;
  // Always a number, so an edit never makes the cell empty again.
  Send(any_regular_t(mHotTextNumber->GetValue()));
}

// This specialization has to be declared before the instantiation below, which could otherwise use
// the general template.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoHotTextNumberAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoHotTextNumberAdapter>;

}  // namespace qelvesklumo
