#include <qelvesklumo/adaptors/buttons/UI_LumoTextButtonAdapter.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_TextButton;

int ReadMinCharacters(const ParsedParameters& params) {
  return std::clamp(UI_LumoTextButtonAdapter::kMinCharacters(params), 0, tamrel::max_sample_count);
}

}  // namespace

UI_LumoTextButtonAdapter::UI_LumoTextButtonAdapter(const DeclaredRequest& request)
    : UI_LumoTitledButtonAdapter(request),
      mTextButton(AdoptOrCreate<UI_TextButton>(request)),
      mMinCharacters(ReadMinCharacters(request.arguments)),
      mAutoFit(kAutoFit(request.arguments)) {
  InstallTextButton(request, *mTextButton);
}

const WidgetDeclaration& UI_LumoTextButtonAdapter::Declaration() {
  // A button has no theme of its own: it takes its view's.
  static const WidgetDeclaration declaration =
      DeclareButton(kControlSteps.Without(CommonStep::kTheme), MeasureRule::kText, "mTextButton");
  return declaration;
}

void UI_LumoTextButtonAdapter::measure(tamrel::extents_t& extents) {
  const float fontSize = mTextButton->GetFontSize();
  const qelcore::UTF16String fontStyle = mTextButton->GetFontStyleName();
  const auto sizeFor = [&](std::u16string_view title) {
    return UI_TextButton::UI_GetRecommendedSize(GetDrawSupplier(), title, fontSize, fontStyle,
                                                mTextButton->GetButtonComponents());
  };

  qelui::PointF32 size = GetTextButtonSize(sizeFor, mCommitButton && !mAutoFit);
  const float leastWidth = UI_TextButton::UI_GetMinimumWidth(
      GetDrawSupplier(), qelcore::UTF16String(mMinCharacters, u'0'), fontSize, fontStyle,
      mTextButton->GetButtonComponents());
  size.x = std::max(size.x, leastWidth);
  MeasureControl(extents, size, fontSize);
}

void UI_LumoTextButtonAdapter::SetDynamicName(const any_regular_t& value) {
  UI_LumoTitledButtonAdapter::SetDynamicName(value);
  ShowTitle(mName);
  ReEvaluateLumoView();
}

}  // namespace qelvesklumo
