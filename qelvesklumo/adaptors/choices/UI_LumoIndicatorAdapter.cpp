/*
 * Gives buttons with an indicator their shared installation, measuring and naming. A derived
 * constructor makes its button and hands it to InstallButton, which keeps a plain pointer to it;
 * measure and SetDynamicName then work through that pointer and ask the derived class for the
 * size.
 */
#include <qelvesklumo/adaptors/choices/UI_LumoIndicatorAdapter.h>

#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

constexpr qelui::PointF32 kImageSize{18, 18};
constexpr qelui::PointF32 kImageOnPanelSize{40, 20};

}  // namespace

bool UI_LumoIndicatorAdapter::StartsChecked(const ParsedParameters& params) {
  return kState(params) == "checked";
}

qelui::PointF32 UI_LumoIndicatorAdapter::GetImageButtonSize(const ParsedParameters& params) {
  return kButtonStyle(params) ? kImageOnPanelSize : kImageSize;
}

void UI_LumoIndicatorAdapter::InstallButton(const DeclaredRequest& request,
                                            qelui::controls::UI_IndicatorButton& button,
                                            qelui::PointF32 size, NameShown name) {
  mButton = &button;
  mNameShown = name;
  button.UI_SetLocalRectF({0, 0, size.x, size.y});
  // The name is processed for its mnemonic at once, but the text is set later, just before
  // measuring, from whatever mName holds by then.
  if (mNameShown == NameShown::kYes) {
    mName = button.UI_ProcessStringAndSetMnemonic(std::move(mName));
    GetTies().ShowBeforeMeasuring([this] { mButton->SetText(mName); });
  }

  Listen(button, &UI_LumoIndicatorAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, button);
  Install(request, button);
}

tamrel::layout_attributes_t UI_LumoIndicatorAdapter::GetDefaultLayoutAttributes() const {
  tamrel::layout_attributes_t attributes;
  attributes.horizontal().guide_mask_m = GetUseVantorPolicy();
  return attributes;
}

void UI_LumoIndicatorAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, GetMeasuredSize(), mButton->GetFontSize());

  AddControlGuide(extents);
}

void UI_LumoIndicatorAdapter::ShowName() {
  mName = mButton->UI_ProcessStringAndSetMnemonic(std::move(mName));
  mButton->SetText(mName);
}

void UI_LumoIndicatorAdapter::SetDynamicName(const any_regular_t& value) {
  const qelcore::UTF16String before = mName;
  UI_LumoValueAdapter::SetDynamicName(value);
  // A name may arrive before InstallButton has set mButton. An unchanged name, or one that the
  // button does not show, needs neither new text nor a new layout.
  if (!mButton || mName == before || mNameShown == NameShown::kNo) return;

  ShowName();
  // The needed width is rounded up, so that a fraction of a pixel does not cut the text: 50.2
  // needs 51.
  const int needed = CeilToPixels(GetMeasuredSize().x);
  const int given = qelcore::geom::ToPixels(mButton->UI_GetLocalRectF(/*inParent=*/false).width);
  if (ShouldRelayout(needed, given)) ReEvaluateLumoView();
}

}  // namespace qelvesklumo
