/*
 * Builds the nodes for push buttons and links. QEL_ButtonAdapterFactory reads the parameters to
 * settle which of three kinds is wanted, then passes the request on under that kind's name.
 * MakeButton takes the same steps for each kind: it creates the adapter, adds its node, connects
 * its states and registers it for keys. The parameter table here also goes into the declarations
 * that DeclareButton makes.
 */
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
using PictureTextButton = UI_LumoPictureTextButtonAdapter;

constexpr Parameter<bool> kPictureTextBoth{"picture_text_both"_name, false,
                                           "Shows both the picture and the text."};
// Only whether there is one counts here.
constexpr Parameter<any_regular_t> kImage{"image"_name, kNoDefault, "A picture.",
                                          ParameterType::kImage};

// Those of every kind of "button", which picks its kind from them.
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
    Button::kShowBorder,
    shared::kIsSelected,
    kIsEmphasized,
    TitledButton::kBold,
    TitledButton::kItalic,
    shared::kShowHoldIcon,
    shared::kInnerBevel,
    shared::kOuterBevel,
    shared::kInsetUndrawnSpace,
};

// Whether the widget or the first of its "items" has an "image".
bool HasImage(const ParsedParameters& params) {
  if (kImage.IsIn(params)) return true;
  const any_regular_t items = Button::kItems(params);
  const auto* states = items.get_if<array_t>();
  // Only the first item is looked at: with an image on the second alone, the result is false and
  // the button becomes a text button. The emptiness test has to come before front().
  return states && !states->empty() && states->front().cast<dictionary_t>().contains(kImage.mName);
}

template <typename Adapter>
WidgetNode MakeButton(const WidgetRequest& request) {
  UI_LumoButtonAdapter& button = CreateAdapter<Adapter>(request);
  WidgetNode node = AddLeaf(request, button);
  // Has to follow the constructor, which fills the list of states: the followers set up here keep
  // references to its elements.
  button.ConnectButtonStates(request.token);
  // The handler is given the adapter's address, so the keys reach the same states that the clicks
  // use.
  AddKeyHandler(request, node, request.parent.mKeyboardPosition,
                tamrel::poly_key_handler_t(&button));
  return node;
}

}  // namespace

// Every kind takes the same parameters, so the kind is picked from those of one.
WidgetNode QEL_ButtonAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest button(request, UI_LumoTextButtonAdapter::Declaration());
  // Tested before the image, so "picture_text_both" gives a picture_text_button even where no
  // image is given.
  if (kPictureTextBoth(button.arguments)) {
    return MakeButton<UI_LumoPictureTextButtonAdapter>(request.As("picture_text_button"_name));
  }
  if (HasImage(button.arguments)) {
    return MakeButton<UI_LumoPictureButtonAdapter>(request.As("picture_button"_name));
  }
  return MakeButton<UI_LumoTextButtonAdapter>(request.As("text_button"_name));
}

// A link has a single kind, so the request goes on unchanged, without the choice made above.
WidgetNode QEL_LinkButtonAdapterFactory(const WidgetRequest& request) {
  return MakeButton<UI_LumoHotTextButtonAdapter>(request);
}

ParameterList GetButtonParameters() { return kButtonParameters; }

}  // namespace qelvesklumo
