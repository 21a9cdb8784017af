#include <qelvesklumo/adaptors/buttons/ButtonFactories.h>

#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoHotTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoPictureButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoPictureTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTextButtonAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {
namespace {

using Button = UI_LumoButtonAdapter;
using TitledButton = UI_LumoTitledButtonAdapter;
using TextButton = UI_LumoTextButtonAdapter;
using PictureButton = UI_LumoPictureButtonAdapter;
using PictureTextButton = UI_LumoPictureTextButtonAdapter;

constexpr Parameter<bool> kPictureTextBoth{"picture_text_both"_name, false,
                                           "Shows both the picture and the name."};

constexpr ParameterInfo kButtonParameters[] = {
    kStateAction,
    kStateValue,
    Button::kInvariantImmune,
    kStateBindOutput,
    kIsDefault,
    Button::kIsCancel,
    Button::kIsMenuItem,
    Button::kItems,
    kStateModifiers,
    kStateModifierSet,
    kPictureTextBoth,
    PictureTextButton::kTextAlignment,
    TextButton::kMinCharacters,
    TextButton::kAutoFit,
    kChromeType,
    kVariant,
    kStyle,
    kStaticColor,
    kIsQuiet,
    kShowBorder,
    kIsSelected,
    kIsEmphasized,
    TitledButton::kBold,
    TitledButton::kItalic,
    PictureButton::kShowHoldIcon,
    PictureButton::kInnerBevel,
    PictureButton::kOuterBevel,
    PictureButton::kInsetUndrawnSpace,
};

bool HasImage(const dictionary_t& params) {
  if (params.contains("image"_name)) return true;
  const std::optional<array_t> items = Button::kItems.Find(params);
  return items && !items->empty() && items->front().cast<dictionary_t>().contains("image"_name);
}

template <typename Adapter>
WidgetNode MakeButton(const WidgetRequest& request) {
  UI_LumoButtonAdapter& button = CreateAdapter<Adapter>(request);
  WidgetNode node = AddLeaf(request, button);
  button.ConnectButtonStates(request.token);
  AddKeyHandler(request, node, request.parent.mKeyboardPosition,
                tamrel::poly_key_handler_t(&button));
  return node;
}

}  // namespace

WidgetNode QEL_ButtonAdapterFactory(const WidgetRequest& request) {
  if (kPictureTextBoth(request.params)) {
    return MakeButton<UI_LumoPictureTextButtonAdapter>(request.As("picture_text_button"_name));
  }
  if (HasImage(request.params)) {
    return MakeButton<UI_LumoPictureButtonAdapter>(request.As("picture_button"_name));
  }
  return MakeButton<UI_LumoTextButtonAdapter>(request.As("text_button"_name));
}

WidgetNode QEL_LinkButtonAdapterFactory(const WidgetRequest& request) {
  return MakeButton<UI_LumoHotTextButtonAdapter>(request);
}

ParameterList QEL_ButtonParameters() { return kButtonParameters; }
ParameterList QEL_LinkButtonParameters() {
  return UI_LumoHotTextButtonAdapter::Declaration().mParameters;
}

}  // namespace qelvesklumo
