#include <qelvesklumo/adaptors/text/UI_LumoStaticTextAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::geom::ToPixels;
using qelui::paint::FontP;

// Below a caption that has neither a label nor a sufficient "height".
constexpr int kBottomPadding = 2;

ControlAlignment ReadAlignment(const dictionary_t& params) {
  const auto alignment = value_or<std::string>(params, "textAlignment"_name);
  if (alignment == "center") return ControlAlignment::kCenter;
  if (alignment == "right") return ControlAlignment::kRight;
  return ControlAlignment::kLeft;
}

int GetGlyphHeight(const FontP& font) { return CeilToPixels(font.GetAscent() + font.GetDescent()); }

}  // namespace

UI_LumoStaticTextAdapter::UI_LumoStaticTextAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mCharacters(std::max(value_or(request.params, "characters"_name, 0), 0)),
      mMaxWidth(value_or(request.params, "maxWidth"_name, 0)),
      mAdjustSingleLine(
          value_or(request.params, "adjust_baseline_for_single_line_text"_name, true)),
      mUseStyleForHeight(value_or(request.params, "use_style_for_height_calc"_name, false)),
      mStaticText(AdoptOrCreate<UI_StaticText>(request)) {
  const dictionary_t& params = request.params;

  mName = mStaticText->UI_ProcessStringAndSetMnemonic(mName);
  if (mName.empty() && GetUseVantorPolicy()) mName = u" ";
  mStaticText->SetValue(mName);
  mStaticText->SetAlignment(ReadAlignment(params));
  mStaticText->SetTextHasShadow(value_or(params, "use_shadow"_name, false));
  mStaticText->SetIsMultiline(mCharacters > 0 || value_or(params, "multiLine"_name, false));
  mStaticText->SetFontStyleName(qelcore::UTF16String(GetFontStyleName(params)));
  mStaticText->UI_SetDisabled(value_or(params, "display_disable"_name, false));

  CreateLocalizedLabel(request, mLabelString);
  if (mLabel.GetText() && mStaticText->GetIsMultiline() && GetUseVantorPolicy()) {
    mLabel.GetText()->SetIsMultiline(true);
  }
  Install(request, *mStaticText);
}

void UI_LumoStaticTextAdapter::measure(tamrel::extents_t& extents) {
  if (mName.empty() && !GetUseVantorPolicy()) return;

  int width = ToPixels(mCharacters > 0 ? GetSampleWidth(mStaticText->GetFont(), mCharacters)
                                       : mStaticText->GetTextWidth());
  if (mWidth != 0) width = std::max(width, mWidth);
  if (mMaxWidth != 0) width = std::min(width, mMaxWidth);

  const float height = mStaticText->UI_GetLocalRectF(/*inParent=*/false).height;
  MeasureControl(extents, {static_cast<float>(width) + 1, height}, mStaticText->GetFontSize());
}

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

  const float width =
      static_cast<float>(placed.width()) - static_cast<float>(mLabel.GetRoom(placed));
  extents.height() = std::max(GetHeightAt(width), mHeight);
  CalculateBaselines(extents, {width, static_cast<float>(extents.height())},
                     mStaticText->GetFontSize());
  if (!HasLabel() && mHeight < extents.height()) extents.height() += kBottomPadding;
}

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
  if (text == mName) return;
  mName = std::move(text);
  if (!mStaticText) return;

  mStaticText->SetValue(mName);
  if (mDialogResize == DialogResize::kAlways ||
      (mDialogResize == DialogResize::kIfNewNameLarger && Outgrows(mName))) {
    ReEvaluateLumoView();
  }
}

WidgetNode QEL_StaticTextAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_LumoStaticTextAdapter>(request);
}

}  // namespace qelvesklumo
