#include <qelvesklumo/adaptors/buttons/UI_LumoTextButtonAdapter.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_TextButton;

int ReadMinCharacters(const dictionary_t& params) {
  return std::clamp(UI_LumoTextButtonAdapter::kMinCharacters(params), 0, tamrel::max_sample_count);
}

}  // namespace

UI_LumoTextButtonAdapter::UI_LumoTextButtonAdapter(const WidgetRequest& request)
    : UI_LumoTitledButtonAdapter(request),
      mTextButton(AdoptOrCreate<UI_TextButton>(request)),
      mMinCharacters(ReadMinCharacters(request.params)),
      mAutoFit(kAutoFit(request.params)) {
  InstallTextButton(request, *mTextButton);
}

void UI_LumoTextButtonAdapter::measure(tamrel::extents_t& extents) {
  const float fontSize = mTextButton->GetFontSize();
  const auto sizeFor = [&](std::u16string_view title) {
    return UI_TextButton::UI_GetRecommendedSize(GetDrawSupplier(), title, fontSize,
                                                mTextButton->GetFontStyleName(),
                                                mTextButton->GetButtonComponents());
  };

  qelui::PointF32 size = GetTextButtonSize(sizeFor, mCommitButton && !mAutoFit);
  size.x = std::max(size.x, sizeFor(qelcore::UTF16String(mMinCharacters, u'0')).x);
  MeasureControl(extents, size, fontSize);
}

void UI_LumoTextButtonAdapter::SetDynamicName(const any_regular_t& value) {
  UI_LumoTitledButtonAdapter::SetDynamicName(value);
  ShowTitle(mName);
  ReEvaluateLumoView();
}

}  // namespace qelvesklumo
