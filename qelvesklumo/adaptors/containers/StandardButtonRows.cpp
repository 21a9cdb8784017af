#include <qelvesklumo/adaptors/containers/StandardButtonRows.h>

#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>

#include <initializer_list>

namespace qelvesklumo {
namespace {

using qelui::skins::IsRunningV7OrBeyond;

constexpr Parameter<string_t> kOkName{"ok_name"_name, kNoDefault,
                                      "The title of OK; by default OK in the user's language."};
constexpr Parameter<string_t> kCancelName{"cancel_name"_name, kNoDefault,
                                          "The title of Cancel; by default Cancel."};
constexpr Parameter<name_t> kBindOk{"bind_ok"_name, kNoDefault, "The bind of the OK button."};
constexpr Parameter<name_t> kBindCancel{"bind_cancel"_name, kNoDefault,
                                        "The bind of the Cancel button."};
constexpr Parameter<name_t> kBind{"bind"_name, kNoDefault, "The bind of both buttons."};

constexpr ParameterInfo kOkCancelParameters[] = {kOkName, kCancelName, kBindOk, kBindCancel, kBind};
constexpr ParameterInfo kOkParameters[] = {kBindOk, kBind};
constexpr ParameterInfo kCancelParameters[] = {kCancelName, kBindCancel, kBind};

dictionary_t CommitButton(const dictionary_t& row, const Parameter<name_t>& bindKey,
                          dictionary_t button) {
  button["commit_appearance"_name] = true;
  button["minWidth"_name] = value_or<int>(row, "width"_name);
  button["minHeight"_name] = value_or<int>(row, "height"_name);
  if (const name_t cell = bindKey.Find(row).value_or(kBind(row))) {
    button["bind"_name] = cell;
  }
  return button;
}

dictionary_t OkButton(const dictionary_t& row) {
  const auto name = kOkName.Find(row).value_or("$$$/qelvesklumo/OkCancelRow/OKButton=OK");
  return CommitButton(
      row, kBindOk,
      {{"name"_name, name}, {"identifier"_name, "okButton"}, {"action"_name, "ok"_name}});
}

dictionary_t CancelButton(const dictionary_t& row) {
  const auto name =
      kCancelName.Find(row).value_or("$$$/qelvesklumo/OkCancelRow/CancelButton=Cancel");
  return CommitButton(
      row, kBindCancel,
      {{"name"_name, name}, {"identifier"_name, "cancelButton"}, {"action"_name, "cancel"_name}});
}

dictionary_t AsDefault(dictionary_t button) {
  button["default"_name] = true;
  button[IsRunningV7OrBeyond() ? "set_default_focus"_name : "setAsFocused"_name] = true;
  return button;
}

dictionary_t WithGroupSpacing(dictionary_t container) {
  if (IsRunningV7OrBeyond()) container["spacing"_name] = "button_group_spacing"_name;
  return container;
}

dictionary_t WithFullWidth(dictionary_t widget) {
  if (IsRunningV7OrBeyond()) widget["horizontal"_name] = "align_fill"_name;
  return widget;
}

dictionary_t AlignedRight() {
  return {{"horizontal"_name, "align_right"_name}, {"child_horizontal"_name, "align_right"_name}};
}

dictionary_t AlignedTop() {
  return {{"vertical"_name, "align_top"_name}, {"child_vertical"_name, "align_top"_name}};
}

// The widgets come from the same factory as a script's, so the host is offered each of them.
WidgetNode BuildStandardButtonRow(const WidgetRequest& request, name_t container,
                                  const dictionary_t& params,
                                  std::initializer_list<dictionary_t> buttons) {
  const WidgetFactoryFunction create = UI_LumoManager::Instance()->GetDefaultWidgetFactory();
  const WidgetNode parent = create(container, params, request.parent, request.token);
  for (const dictionary_t& button : buttons) {
    create("button"_name, button, parent, request.token);
  }
  request.View().Evaluate();
  return {};
}

}  // namespace

ParameterList QEL_OkCancelRowParameters() { return kOkCancelParameters; }
ParameterList QEL_OkRowParameters() { return kOkParameters; }
ParameterList QEL_CancelRowParameters() { return kCancelParameters; }

WidgetNode QEL_OkCancelRowAdapterFactory(const WidgetRequest& request) {
  return BuildStandardButtonRow(
      request, "row"_name, WithGroupSpacing(AlignedRight()),
      {CancelButton(request.params), AsDefault(OkButton(request.params))});
}

WidgetNode QEL_OkCancelColumnAdapterFactory(const WidgetRequest& request) {
  return BuildStandardButtonRow(request, "column"_name,
                                WithFullWidth(WithGroupSpacing(AlignedTop())),
                                {WithFullWidth(AsDefault(OkButton(request.params))),
                                 WithFullWidth(CancelButton(request.params))});
}

WidgetNode QEL_OkRowAdapterFactory(const WidgetRequest& request) {
  dictionary_t ok = AsDefault(OkButton(request.params));
  ok["name"_name] = "$$$/qelvesklumo/OkRow/OKButton=OK";
  return BuildStandardButtonRow(request, "row"_name, AlignedRight(), {ok});
}

WidgetNode QEL_CancelRowAdapterFactory(const WidgetRequest& request) {
  return BuildStandardButtonRow(request, "row"_name, AlignedRight(),
                                {AsDefault(CancelButton(request.params))});
}

}  // namespace qelvesklumo
