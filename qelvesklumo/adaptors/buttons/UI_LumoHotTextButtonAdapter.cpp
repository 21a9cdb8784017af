#include <qelvesklumo/adaptors/buttons/UI_LumoHotTextButtonAdapter.h>

#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>

#include <algorithm>

namespace qelvesklumo {

using qelui::controls::UI_HotTextButton;

namespace {

using Button = UI_LumoButtonAdapter;

// Its own, since it takes no other part of the script's look.
constexpr Parameter<float> kFontSize{"font_size"_name, kNoDefault,
                                     "The size of a link's text in pixels."};

constexpr ParameterInfo kParameters[] = {
    kStateAction,        kStateValue,    Button::kInvariantImmune,
    kStateBindOutput,    kIsDefault,     Button::kIsCancel,
    Button::kIsMenuItem, Button::kItems, kStateModifiers,
    kStateModifierSet,   kFontSize,
};

// A link has none of the look of the other buttons: no chrome ("component_size" among it), border,
// commit look, tab weight, scale, theme of its own or size of the theme's texts.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kScale)
                  .Without(CommonStep::kTheme),
    .mLabel = LabelKind::kPlain,
    .mMeasure = MeasureRule::kOwn,
    .mBinding = WidgetBinding::kAction,
    .mControlMember = "mHotTextButton",
};

}  // namespace

UI_LumoHotTextButtonAdapter::UI_LumoHotTextButtonAdapter(const DeclaredRequest& request)
    : UI_LumoTitledButtonAdapter(request),
      mHotTextButton(AdoptOrCreate<UI_HotTextButton>(request)) {
  ShowTitle(mName);
  if (const auto size = kFontSize.Find(request.arguments)) mHotTextButton->SetFontSize(*size);
  if (mIsDefault) mHotTextButton->SetDefaultAppearance(true);
  InstallButton(request);
  if (const auto dialog = GetDialog(); dialog && mIsCancel) dialog->SetCancelButton(mHotTextButton);
}

const WidgetDeclaration& UI_LumoHotTextButtonAdapter::Declaration() { return kDeclaration; }

void UI_LumoHotTextButtonAdapter::measure(tamrel::extents_t& extents) {
  const float fontSize = mHotTextButton->GetFontSize();
  std::vector<qelcore::UTF16String> titles = GetStateNames();
  titles.push_back(mName);

  qelui::PointF32 size{0, mHotTextButton->UI_GetLocalRectF(false).height};
  for (const qelcore::UTF16String& title : titles) {
    const qelui::PointF32 needed = UI_HotTextButton::UI_GetRecommendedSize(
        GetDrawSupplier(), mHotTextButton->UI_GetCurrentTheme(), title, fontSize);
    size = {std::max(size.x, needed.x), std::max(size.y, needed.y)};
  }
  MeasureControl(extents, AtLeastRequested(size), fontSize);
}

}  // namespace qelvesklumo
