/*
 * Composes the closing buttons of a dialog out of argument dictionaries. OkButton and CancelButton
 * supply title, identifier and action, CommitButton adds the least size and the cell, and further
 * helpers add keys for alignment, focus and skin. BuildStandardButtonRow hands the results to the
 * widget factory, container first, and then evaluates the view. The helpers take dictionaries by
 * value and return the changed copy, so they can be chained in one expression.
 */
#include <qelvesklumo/adaptors/containers/StandardButtonRows.h>

#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <initializer_list>

namespace qelvesklumo {
namespace {

using qelui::skins::IsRunningV7OrBeyond;

constexpr Parameter<string_t> kOkName{"ok_name"_name, "OK", "The title of OK."};
constexpr Parameter<string_t> kCancelName{"cancel_name"_name, "Cancel", "The title of Cancel."};
constexpr Parameter<name_t> kBindOk{
    "bind_ok"_name, kNoDefault,
    "The [button's](button.md) `bind` of OK: it is disabled while the cell is invalid."};
constexpr Parameter<name_t> kBindCancel{"bind_cancel"_name, kNoDefault, "The same of Cancel."};
constexpr Parameter<name_t> kBind{"bind"_name, kNoDefault, "The same for both."};
// The least size of each button.
constexpr auto kWidth = shared::kWidth.WithDefault(0);
constexpr auto kHeight = shared::kHeight.WithDefault(0);

constexpr ParameterInfo kOkCancelParameters[] = {kOkName, kCancelName, kBindOk, kBindCancel, kBind};
// Has no title parameter, because the OK row sets its own text.
constexpr ParameterInfo kOkParameters[] = {kBindOk, kBind};
constexpr ParameterInfo kCancelParameters[] = {kCancelName, kBindCancel, kBind};

// The rows make ordinary buttons, which take what buttons declare; the row itself reads none of
// the common parameters.
constexpr WidgetDeclaration RowDeclaration(ParameterList parameters) {
  WidgetDeclaration declaration = DeclareUnboundLeaf(parameters, {});
  declaration.mReadsCommonParameters = false;
  return declaration;
}
constexpr WidgetDeclaration kOkCancelRow = RowDeclaration(kOkCancelParameters);
constexpr WidgetDeclaration kOkRow = RowDeclaration(kOkParameters);
constexpr WidgetDeclaration kCancelRow = RowDeclaration(kCancelParameters);

dictionary_t CommitButton(const ParsedParameters& row, const Parameter<name_t>& bindKey,
                          dictionary_t button) {
  button["commit_appearance"_name] = true;
  button["minWidth"_name] = kWidth(row);
  button["minHeight"_name] = kHeight(row);
  // The button's own key goes before the shared one: with `bind_ok` @a and `bind` @b, OK binds a
  // and Cancel binds b. An own key that holds an empty name still counts as given, so `bind` is
  // not used then. If the resulting name is empty, the "bind" key is left out altogether.
  if (const name_t cell = bindKey.Find(row).value_or(kBind(row))) {
    button["bind"_name] = cell;
  }
  return button;
}

dictionary_t OkButton(const ParsedParameters& row) {
  // Find tells a missing title from a given one, so a button without a title gets this keyed
  // string and not the plain default of the parameter.
  const auto name = kOkName.Find(row).value_or("$$$/qelvesklumo/OkCancelRow/OKButton=OK");
  return CommitButton(
      row, kBindOk,
      {{"name"_name, name}, {"identifier"_name, "okButton"}, {"action"_name, "ok"_name}});
}

dictionary_t CancelButton(const ParsedParameters& row) {
  const auto name =
      kCancelName.Find(row).value_or("$$$/qelvesklumo/OkCancelRow/CancelButton=Cancel");
  return CommitButton(
      row, kBindCancel,
      {{"name"_name, name}, {"identifier"_name, "cancelButton"}, {"action"_name, "cancel"_name}});
}

dictionary_t AsDefault(dictionary_t button) {
  button["default"_name] = true;
  // The key for the initial focus depends on the skin generation; only one of the two is set.
  button[IsRunningV7OrBeyond() ? "set_default_focus"_name : "setAsFocused"_name] = true;
  return button;
}

dictionary_t WithGroupSpacing(dictionary_t container) {
  // Before V7 the container keeps its default spacing, as the key is not set.
  if (IsRunningV7OrBeyond()) container["spacing"_name] = "button_group_spacing"_name;
  return container;
}

dictionary_t WithFullWidth(dictionary_t widget) {
  // Before V7 the widget passes through unchanged.
  if (IsRunningV7OrBeyond()) widget["horizontal"_name] = "align_fill"_name;
  return widget;
}

dictionary_t AlignedRight() {
  // The first key places the container itself, the second the buttons inside it.
  return {{"horizontal"_name, "align_right"_name}, {"child_horizontal"_name, "align_right"_name}};
}

dictionary_t AlignedTop() {
  return {{"vertical"_name, "align_top"_name}, {"child_vertical"_name, "align_top"_name}};
}

// The widgets come from the same factory as a script's, so the host is offered each of them.
WidgetNode BuildStandardButtonRow(const WidgetRequest& request, name_t container,
                                  const dictionary_t& arrangement,
                                  std::initializer_list<dictionary_t> buttons) {
  const WidgetFactoryFunction create = UI_LumoManager::Instance()->GetDefaultWidgetFactory();
  // Comes before the buttons, which need its node as their parent.
  const WidgetNode parent = create(container, arrangement, request.parent, request.token);
  for (const dictionary_t& button : buttons) {
    create("button"_name, button, parent, request.token);
  }
  // Runs once, after the last button exists, so that the evaluation covers the complete row.
  request.View().Evaluate();
  return {};
}

}  // namespace

const WidgetDeclaration& QEL_OkCancelRowDeclaration() { return kOkCancelRow; }
const WidgetDeclaration& QEL_OkRowDeclaration() { return kOkRow; }
const WidgetDeclaration& QEL_CancelRowDeclaration() { return kCancelRow; }

WidgetNode QEL_OkCancelRowAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest row(request, kOkCancelRow);
  // The list order is the order of creation: in a row OK comes last, after Cancel.
  return BuildStandardButtonRow(row, "row"_name, WithGroupSpacing(AlignedRight()),
                                {CancelButton(row.arguments), AsDefault(OkButton(row.arguments))});
}

WidgetNode QEL_OkCancelColumnAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest column(request, kOkCancelRow);
  // Here OK comes first, above Cancel. The column and both buttons ask for the full width, so that
  // from V7 on the buttons are equally wide.
  return BuildStandardButtonRow(column, "column"_name,
                                WithFullWidth(WithGroupSpacing(AlignedTop())),
                                {WithFullWidth(AsDefault(OkButton(column.arguments))),
                                 WithFullWidth(CancelButton(column.arguments))});
}

WidgetNode QEL_OkRowAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest row(request, kOkRow);
  dictionary_t ok = AsDefault(OkButton(row.arguments));
  // Overwrites the title that OkButton filled in, so an `ok_name` has no effect here.
  ok["name"_name] = "$$$/qelvesklumo/OkRow/OKButton=OK";
  return BuildStandardButtonRow(row, "row"_name, AlignedRight(), {ok});
}

WidgetNode QEL_CancelRowAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest row(request, kCancelRow);
  // With no OK beside it, Cancel takes the default key and the initial focus.
  return BuildStandardButtonRow(row, "row"_name, AlignedRight(),
                                {AsDefault(CancelButton(row.arguments))});
}

}  // namespace qelvesklumo
