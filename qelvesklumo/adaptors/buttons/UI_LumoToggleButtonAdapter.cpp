#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_ToolBoxItem.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>

namespace qelvesklumo {

// "toggle_button": a push button that stays in while its cell holds "value_on", and shows
// "on_text" or "off_text" for the value. With an "image" it is a picture button, or a tool-box
// item. A "spring_loaded" one springs back, and each click swaps the cell between the two values.
class UI_LumoToggleButtonAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoToggleButtonAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void CreateTextButton(const DeclaredRequest& request);
  void CreatePictureButton(const DeclaredRequest& request);
  void ApplyBorder(const ParsedParameters& params) const;

  bool IsOffValue(const any_regular_t& value) const { return value == mValueOff; }
  // The text for what the button stands for now. Any value but the off one shows the on text.
  void UpdateText(const any_regular_t& value);
  qelui::PointF32 GetTextButtonSize(const qelui::controls::UI_TextButton& button) const;

  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  any_regular_t mValueOn;
  any_regular_t mValueOff;
  bool mSpringLoaded;
  qelcore::UTF16String mOnText;
  qelcore::UTF16String mOffText;
  boost::intrusive_ptr<qelui::controls::UI_Button> mButton;
};

namespace {

using namespace qelui::controls;
using qelui::PointF32;

// A commit button's least size.
constexpr PointF32 kCommitSize{92, 26};

constexpr auto kValueOn =
    shared::kValueOn.WithMeaning("What the cell holds while the button is in.");
constexpr auto kValueOff = shared::kValueOff.WithMeaning("What the cell holds while it is out.");
constexpr Parameter<bool> kToolboxStyle{"toolbox_style"_name, false,
                                        "With an `image`, an item of a tool box."};
constexpr auto kOnText =
    shared::kOnText.WithMeaning("The text while in; the `name` by default.").Required();
constexpr auto kOffText =
    shared::kOffText
        .WithMeaning(
            "The text while out; the `name` by default. Any value but `value_off` shows `on_text`.")
        .Required();
constexpr auto kShowBorder =
    shared::kShowBorder.WithDefault(kNoDefault,
                                    "False hides the border of a text button; for a picture, true "
                                    "always shows it and false never.");
constexpr Parameter<bool> kSpringLoaded{
    "spring_loaded"_name, false,
    "The button springs back; each click swaps the cell between the two values."};

constexpr ParameterInfo kParameters[] = {
    kValueOn,
    kValueOff,
    kToolboxStyle,
    kOnText,
    kOffText,
    kSpringLoaded,
    kShowBorder,
    shared::kInnerBevel,
    shared::kOuterBevel,
    shared::kInsetUndrawnSpace,
};

// It keeps the toolkit's font, size and theme, and is measured in the standard text size.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus,
               CommonStep::kLayoutRules, CommonStep::kScale},
    .mLabel = LabelKind::kPlain,
    .mMeasure = MeasureRule::kOwn,
    .mPlace = PlaceRule::kAsGiven,
    .mControlMember = "mButton",
};

qelcore::UTF16String ReadText(const ParsedParameters& params, const Parameter<std::string>& key,
                              const qelcore::UTF16String& fallback) {
  const std::optional<std::string> text = key.Find(params);
  return text ? Localized(qelcore::string::UTF8to16(*text)) : fallback;
}

}  // namespace

UI_LumoToggleButtonAdapter::UI_LumoToggleButtonAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mValueOn(kValueOn(request.arguments)),
      mValueOff(kValueOff(request.arguments)),
      mSpringLoaded(kSpringLoaded(request.arguments)),
      mOnText(ReadText(request.arguments, kOnText, mName)),
      mOffText(ReadText(request.arguments, kOffText, mName)) {
  const ParsedParameters& params = request.arguments;
  Remember(mValueOff);
  if (mHasImage) {
    CreatePictureButton(request);
  } else {
    CreateTextButton(request);
  }
  ApplyBorder(params);
  ApplyBevelSettings(params, *mButton);

  Listen(*mButton, &UI_LumoToggleButtonAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mButton);
  Install(request, *mButton);
}

void UI_LumoToggleButtonAdapter::CreateTextButton(const DeclaredRequest& request) {
  auto button = AdoptOrCreate<UI_TextButton>(request.As("text_button"_name));
  mButton = button;
  mButton->SetSpringLoaded(mSpringLoaded);
  UpdateText(mValueOff);
  mButton->SetCommitAppearance(mCommitButton);
  const PointF32 size = GetTextButtonSize(*button);
  button->UI_SetLocalRectF({0, 0, size.x, size.y});
}

void UI_LumoToggleButtonAdapter::CreatePictureButton(const DeclaredRequest& request) {
  boost::intrusive_ptr<UI_PictureButton> button;
  if (kToolboxStyle(request.arguments)) {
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

void UI_LumoToggleButtonAdapter::ApplyBorder(const ParsedParameters& params) const {
  const std::optional<bool> show = kShowBorder.Find(params);
  if (!show) return;
  if (mHasImage) {
    ShowBorder(show, *mButton);
  } else if (!*show) {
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
    return UI_TextButton::UI_GetRecommendedSize(GetDrawSupplier(), text,
                                                UI_ControlView::DefaultTextSize(), {},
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

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoToggleButtonAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoToggleButtonAdapter>;

}  // namespace qelvesklumo
