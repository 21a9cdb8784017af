#include <qelvesklumo/adaptors/buttons/ButtonFactories.h>

#include <qelvesklumo/adaptors/buttons/UI_LumoHotTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoPictureButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoPictureTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTextButtonAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {
namespace {

bool HasImage(const dictionary_t& params) {
  if (params.contains("image"_name)) return true;
  const auto* items = tamrel::get_if<array_t>(params, "items"_name);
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
  if (value_or(request.params, "picture_text_both"_name, false)) {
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

}  // namespace qelvesklumo
