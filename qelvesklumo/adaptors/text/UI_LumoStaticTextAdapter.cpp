/*
 * Shows a widget's name as a caption and finds the room for it in two passes. First measure gives
 * a width, then measure_vertical takes the width that the layout granted and derives the height at
 * which the text, wrapped if need be, fits. The constructor and SetDynamicName both write mName,
 * which the two passes test for emptiness, while sizes are taken from the text and font in the
 * control. A name that changes later lays the view out again only where the dialog's resize rule
 * asks for it.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {

// "static_text": a caption that shows the widget's "name". One of several lines wraps at the width
// that the layout gives it.
class UI_LumoStaticTextAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoStaticTextAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed);

 private:
  void SetDynamicName(const any_regular_t& value) override;
  bool Outgrows(const qelcore::UTF16String& text) const;
  int GetHeightAt(float width) const;

  // 0 lets the text decide the width. Never negative, as the constructor raises lower values to 0.
  int mCharacters;
  // 0 sets no limit.
  int mMaxWidth;
  // Matters only while the control is multi-line.
  bool mAdjustSingleLine;
  // Chooses the font for the height of one line: the control's own, or the plain UI font of the
  // same size.
  bool mUseStyleForHeight;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mStaticText;
};

namespace {

using namespace qelui::controls;
using qelcore::geom::ToPixels;
using qelui::paint::FontP;

// Below a caption that has neither a label nor a sufficient "height".
constexpr int kBottomPadding = 2;

constexpr auto kCharacters =
    shared::kCharacters.WithDefault(0, "Fixes the width, and wraps the text to it.");
constexpr auto kMultiLine = shared::kMultiLine.WithMeaning(
    "Wraps the text to the width that it gets; use it with `maxWidth`.");
constexpr PixelParameter<int> kMaxWidth{
    "maxWidth"_name, kNoDefault,
    "The greatest width. A single line that is too long ends in an ellipsis."};
constexpr Parameter<std::string> kTextAlignment{"textAlignment"_name, "left",
                                                "Or `'center'` or `'right'`."};
// Read by GetFontStyleName.
constexpr auto kBold = shared::kBold;
constexpr auto kItalic = shared::kItalic;
constexpr Parameter<bool> kUseShadow{"use_shadow"_name, false, "The text has a shadow."};
constexpr auto kDisplayDisable = shared::kDisplayDisable.WithMeaning("Greys the text.");
constexpr Parameter<bool> kAdjustSingleLine{
    "adjust_baseline_for_single_line_text"_name, true,
    "A wrapping text that needs only one line is as high as a plain one."};
constexpr Parameter<bool> kUseStyleForHeight{
    "use_style_for_height_calc"_name, false,
    "The height of a single line allows for `bold` and `italic`."};

constexpr ParameterInfo kParameters[] = {
    kCharacters, kMultiLine, kMaxWidth,       kTextAlignment,    kBold,
    kItalic,     kUseShadow, kDisplayDisable, kAdjustSingleLine, kUseStyleForHeight,
};

// A caption takes no keyboard, and no theme of its own.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFocus).Without(CommonStep::kTheme),
    .mLabel = LabelKind::kPlain,
    .mMeasure = MeasureRule::kText,
    .mBinding = WidgetBinding::kNone,
    .mControlMember = "mStaticText",
};

// The comparison is exact, so "Center" or a misspelt word aligns to the left like the default.
ControlAlignment ReadAlignment(const ParsedParameters& params) {
  const std::string alignment = kTextAlignment(params);
  if (alignment == "center") return ControlAlignment::kCenter;
  if (alignment == "right") return ControlAlignment::kRight;
  return ControlAlignment::kLeft;
}

// Rounds the sum, not its parts: an ascent of 9.2 and a descent of 2.5 make 11.7 and so 12, where
// rounding each one up would give 13.
int GetGlyphHeight(const FontP& font) { return CeilToPixels(font.GetAscent() + font.GetDescent()); }

}  // namespace

UI_LumoStaticTextAdapter::UI_LumoStaticTextAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mCharacters(std::max(kCharacters(request.arguments), 0)),
      mMaxWidth(kMaxWidth(request.arguments)),
      mAdjustSingleLine(kAdjustSingleLine(request.arguments)),
      mUseStyleForHeight(kUseStyleForHeight(request.arguments)),
      mStaticText(AdoptOrCreate<UI_StaticText>(request)) {
  const ParsedParameters& params = request.arguments;

  // From here on mName is the text that the control handed back, and the steps below work with
  // that.
  mName = mStaticText->UI_ProcessStringAndSetMnemonic(std::move(mName));
  // A single space passes the tests for an empty name in both measuring passes, so such a caption
  // keeps the height of a line.
  if (mName.empty() && GetUseVantorPolicy()) mName = u" ";
  // The callback reads mName when it runs, not now, so a name that is set in between is the one
  // shown.
  GetTies().ShowBeforeMeasuring([this] { mStaticText->SetValue(mName); });
  mStaticText->SetAlignment(ReadAlignment(params));
  mStaticText->SetTextHasShadow(kUseShadow(params));
  // A positive "characters" fixes the width, so the text has to wrap even without the multi-line
  // parameter.
  mStaticText->SetIsMultiline(mCharacters > 0 || kMultiLine(params));
  mStaticText->SetFontStyleName(qelcore::UTF16String(GetFontStyleName(params)));
  mStaticText->UI_SetDisabled(kDisplayDisable(params));

  CreateDeclaredLabel(request, *mStaticText);
  if (mLabel.GetText() && mStaticText->GetIsMultiline() && GetUseVantorPolicy()) {
    mLabel.GetText()->SetIsMultiline(true);
  }
  Install(request, *mStaticText);
}

// The limit is applied last and so wins over a greater fixed width. A text 180 wide with mWidth
// 100 and mMaxWidth 150 goes from 180 to 150, and the extra unit makes it 151.
void UI_LumoStaticTextAdapter::measure(tamrel::extents_t& extents) {
  if (mName.empty() && !GetUseVantorPolicy()) return;

  int width = ToPixels(mCharacters > 0 ? GetSampleWidth(mStaticText->GetFont(), mCharacters)
                                       : mStaticText->GetTextWidth());
  if (mWidth != 0) width = std::max(width, mWidth);
  if (mMaxWidth != 0) width = std::min(width, mMaxWidth);

  // Only a provisional height: measure_vertical replaces it once the width is known.
  const float height = mStaticText->UI_GetLocalRectF(/*inParent=*/false).height;
  MeasureControl(extents, {static_cast<float>(width) + 1, height}, mStaticText->GetFontSize());
}

// With a glyph height of 12, a plain caption is 13 high, and so is a wrapping one that needs one
// line if mAdjustSingleLine is set. A text whose wrapped height is 23.4 gets 24.
int UI_LumoStaticTextAdapter::GetHeightAt(float width) const {
  const FontP font =
      mUseStyleForHeight ? mStaticText->GetFont() : GetUIFont(mStaticText->GetFontSize());
  const qelcore::UTF16String& text = mStaticText->GetValue();
  if (!mStaticText->GetIsMultiline()) return GetGlyphHeight(font) + 1;

  // The lines are those that the control draws, whatever font the height of one line is taken from.
  const FontP drawn = mStaticText->GetFont();
  if (mAdjustSingleLine && drawn.Wrap(text, width).size() == 1) return GetGlyphHeight(font) + 1;
  return CeilToPixels(drawn.GetWrappedHeight(text, width));
}

void UI_LumoStaticTextAdapter::measure_vertical(tamrel::extents_t& extents,
                                                const tamrel::place_data_t& placed) {
  if (mName.empty()) return;

  // The label takes its room from the placed width, and the text wraps in what is left.
  const float width =
      static_cast<float>(placed.width()) - static_cast<float>(mLabel.GetRoom(placed));
  // mHeight is a lower bound. A text 13 high with mHeight 20 gets 20 and no padding. With mHeight
  // 0 it stays 13, and without a label the padding makes it 15.
  extents.height() = std::max(GetHeightAt(width), mHeight);
  // Done before the padding is added, so that the padding lies below the text and does not move
  // its baselines.
  CalculateBaselines(extents, {width, static_cast<float>(extents.height())},
                     mStaticText->GetFontSize());
  if (!HasLabel() && mHeight < extents.height()) extents.height() += kBottomPadding;
}

// Tests the text against the frame that the control has now, so it must run before a new layout. A
// wrapped height of 23.4 counts as 24 and fits a frame of 24, while 33.2 counts as 34 and does
// not. A single line outgrows the frame by its width or by its height.
bool UI_LumoStaticTextAdapter::Outgrows(const qelcore::UTF16String& text) const {
  const FontP font = mStaticText->GetFont();
  const qelui::RectF32 frame = mStaticText->UI_GetLocalRectF(/*inParent=*/false);
  if (mStaticText->GetIsMultiline()) {
    return std::trunc(font.GetWrappedHeight(text, std::trunc(frame.width))) + 1 > frame.height;
  }
  return std::trunc(font.GetWidth(text)) + 1 > frame.width ||
         static_cast<float>(GetGlyphHeight(font)) > frame.height;
}

void UI_LumoStaticTextAdapter::SetDynamicName(const any_regular_t& value) {
  qelcore::UTF16String text = Localized(value.cast<string_t>().view());
  // The same name again costs neither a redraw nor a layout.
  if (text == mName) return;
  mName = std::move(text);
  // Without a control there is nothing to update yet, and the stored name is enough.
  if (!mStaticText) return;

  mStaticText->SetValue(mName);
  // Under kIfNewNameLarger a shorter name is just drawn in the old frame, and the view keeps its
  // size.
  if (mDialogResize == DialogResize::kAlways ||
      (mDialogResize == DialogResize::kIfNewNameLarger && Outgrows(mName))) {
    ReEvaluateLumoView();
  }
}

// This specialization must stand before the instantiation of DeclaredWidget below, as C++ requires
// it to be declared before its first use.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoStaticTextAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoStaticTextAdapter>;

}  // namespace qelvesklumo
