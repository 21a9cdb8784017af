#include <qelvesklumo/adaptors/buttons/UI_LumoToggleButtonAdapter.h>

#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_ToolBoxItem.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoPictureButtonAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::PointF32;
using Picture = UI_LumoPictureButtonAdapter;

// A commit button's least size.
constexpr PointF32 kCommitSize{92, 26};

constexpr Parameter<any_regular_t> kValueOn{"value_on"_name, true, "What the cell holds when in."};
constexpr Parameter<any_regular_t> kValueOff{"value_off"_name, false, "And when out."};
constexpr Parameter<bool> kToolboxStyle{"toolbox_style"_name, false,
                                        "With an image: a tool-box item."};
constexpr Parameter<std::string> kOnText{"on_text"_name, kNoDefault,
                                         "The text while in; the name by default."};
constexpr Parameter<std::string> kOffText{"off_text"_name, kNoDefault, "And while out."};
constexpr Parameter<bool> kSpringLoaded{"spring_loaded"_name, false,
                                        "Springs back; a click swaps the two values."};

constexpr ParameterInfo kParameters[] = {
    kValueOn,
    kValueOff,
    kToolboxStyle,
    kOnText,
    kOffText,
    kSpringLoaded,
    kShowBorder,
    Picture::kInnerBevel,
    Picture::kOuterBevel,
    Picture::kInsetUndrawnSpace,
};

// Throws bad_cast for a text that is no string.
qelcore::UTF16String ReadText(const dictionary_t& params, name_t key,
                              const qelcore::UTF16String& fallback) {
  const any_regular_t* text = find_value(params, key);
  return text ? Localized(qelcore::string::UTF8to16(text->cast<std::string>())) : fallback;
}

}  // namespace

UI_LumoToggleButtonAdapter::UI_LumoToggleButtonAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mValueOn(kValueOn(request.params)),
      mValueOff(kValueOff(request.params)),
      mSpringLoaded(kSpringLoaded(request.params)),
      mOnText(ReadText(request.params, kOnText.mName, mName)),
      mOffText(ReadText(request.params, kOffText.mName, mName)) {
  const dictionary_t& params = request.params;
  Remember(mValueOff);
  if (mHasImage) {
    CreatePictureButton(request);
  } else {
    CreateTextButton(request);
  }
  ApplyBorder(params);
  if (const auto on = Picture::kInnerBevel.Find(params)) mButton->SetDrawInnerBevelOutline(*on);
  if (const auto on = Picture::kOuterBevel.Find(params)) mButton->SetDrawOuterBevelOutline(*on);
  if (const auto on = Picture::kInsetUndrawnSpace.Find(params)) mButton->SetInsetUndrawnSpace(*on);

  Listen(*mButton, &UI_LumoToggleButtonAdapter::ChangeNotifier);
  CreateLocalizedLabel(request, mLabelString);
  Install(request, *mButton);
}

void UI_LumoToggleButtonAdapter::CreateTextButton(const WidgetRequest& request) {
  auto button = AdoptOrCreate<UI_TextButton>(request.As("text_button"_name));
  mButton = button;
  mButton->SetSpringLoaded(mSpringLoaded);
  UpdateText(mValueOff);
  mButton->SetCommitAppearance(mCommitButton);
  const PointF32 size = GetTextButtonSize(*button);
  button->UI_SetLocalRectF({0, 0, size.x, size.y});
}

void UI_LumoToggleButtonAdapter::CreatePictureButton(const WidgetRequest& request) {
  boost::intrusive_ptr<UI_PictureButton> button;
  if (kToolboxStyle(request.params)) {
    button = new UI_ToolBoxItemT<short>;
    ApplyLook(*button);
  } else {
    button = AdoptOrCreate<UI_PictureButton>(request.As("picture_button"_name));
  }
  mButton = button;
  mButton->SetSpringLoaded(mSpringLoaded);
  SupplyImages(*button);
  button->UI_SetLocalRectF(ToFloat(button->GetImageRect()));
}

void UI_LumoToggleButtonAdapter::ApplyBorder(const dictionary_t& params) const {
  const std::optional<bool> show = kShowBorder.Find(params);
  if (!show) return;
  if (!mHasImage) {
    if (!*show) mButton->SetDisplayBorderNever(true);
  } else if (*show) {
    mButton->SetDisplayBorderAlways(true);
  } else {
    mButton->SetDisplayBorderNever(true);
  }
}

void UI_LumoToggleButtonAdapter::UpdateText(const any_regular_t& value) {
  auto* button = dynamic_cast<UI_TextButton*>(mButton.get());
  if (!button) return;
  const qelcore::UTF16String& text = IsOffValue(value) ? mOffText : mOnText;
  button->SetText(mSpringLoaded ? button->UI_ProcessStringAndSetMnemonic(text) : text);
}

PointF32 UI_LumoToggleButtonAdapter::GetTextButtonSize(const UI_TextButton& button) const {
  const auto size = [&](const qelcore::UTF16String& text) {
    return UI_TextButton::UI_GetRecommendedSize(GetDrawSupplier(), text, button.GetFontSize(), {},
                                                button.GetButtonComponents());
  };
  const PointF32 off = size(mOffText);
  const PointF32 on = size(mOnText);
  PointF32 result = on.x < off.x ? off : on;
  if (mCommitButton)
    result = {std::max(result.x, kCommitSize.x), std::max(result.y, kCommitSize.y)};
  return {std::max(result.x, static_cast<float>(mRequestedWidth)),
          std::max(result.y, static_cast<float>(mRequestedHeight))};
}

void UI_LumoToggleButtonAdapter::measure(tamrel::extents_t& extents) {
  const auto* text = dynamic_cast<const UI_TextButton*>(mButton.get());
  const auto* picture = dynamic_cast<const UI_PictureButton*>(mButton.get());
  const PointF32 size =
      text ? GetTextButtonSize(*text)
           : ToFloat(picture->GetImageRect().Size()) +
                 PointF32{UI_PictureButton::kImageMargin, UI_PictureButton::kImageMargin};
  MeasureControl(extents, size,
                 mButton->UI_GetCurrentTheme().GetFontSize(qelui::ui::kTextSizeDefault));
}

void UI_LumoToggleButtonAdapter::Show(const any_regular_t& value) {
  UpdateText(value);
  if (!mSpringLoaded) mButton->SetValue(value == mValueOn ? ButtonValue::kOn : ButtonValue::kOff);
}

void UI_LumoToggleButtonAdapter::ChangeNotifier() {
  any_regular_t value;
  if (mSpringLoaded) {
    value = IsOffValue(*GetLastValue()) ? mValueOn : mValueOff;
  } else {
    value = mButton->GetValue() == ButtonValue::kOn ? mValueOn : mValueOff;
  }
  UpdateText(value);
  Send(std::move(value));
}

ParameterList QEL_ToggleButtonParameters() { return kParameters; }

WidgetNode QEL_ToggleButtonAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoToggleButtonAdapter>(request);
}

}  // namespace qelvesklumo
