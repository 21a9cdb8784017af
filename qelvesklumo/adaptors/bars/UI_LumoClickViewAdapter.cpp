/*
 * Turns a click view with other widgets inside into a button. The factory parses the request,
 * makes the adapter, adds it as a container and then gives it its action. A click goes from the
 * control to ChangeNotifier, which runs the action with the value and the contributing values. In
 * the other direction, a cell named by `bind` enables the view and refreshes the contributing
 * values that the next click hands on.
 */
#include <qelvesklumo/adaptors/bars/UI_LumoClickViewAdapter.h>

#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>
#include <qelvesklumo/view/widget/ButtonAction.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr int kMargin = 2;

constexpr auto kValue = shared::kValue.WithMeaning("What a click hands on.");
constexpr auto kMenuItem =
    shared::kMenuItem.WithMeaning("A click is the release of the button alone, as in a menu.");
constexpr auto kShowBorder =
    shared::kShowBorder.WithDefault(kNoDefault,
                                    "`true`: the panel always shows; `false`: never. Without it, "
                                    "while the pointer is over the view.");
constexpr Parameter<bool> kShowHighlight{"show_highlight"_name, false,
                                         "Tints the view while the pointer is over it."};
constexpr auto kBind = kStateBind.WithMeaning(
    "A cell of the property model: the view is enabled while the invariants that depend on it "
    "hold.");
constexpr auto kBindOutput = kStateBindOutput.WithMeaning(
    "A cell that a click sets to `value`, in place of telling the host.");
constexpr auto kAction = kStateAction.WithMeaning(
    "Without `bind_output`: what the host is told of, with `value`, or with `{ value, "
    "contributing, layout_state }` when there is a `bind`.");

constexpr ParameterInfo kParameters[] = {kValue, kMenuItem, kShowBorder, kShowHighlight,
                                         kBind,  kAction,   kBindOutput};

// A panel around other widgets: none of the look of a text, no theme and no label.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kTheme),
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kChildren,
    .mBinding = WidgetBinding::kAction,
    .mControlMember = "mButton",
};

}  // namespace

UI_LumoClickViewAdapter::UI_LumoClickViewAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mButton(AdoptOrCreate<UI_ClickView>(request)),
      mValue(kValue(request.arguments)) {
  const ParsedParameters& params = request.arguments;
  mButton->SetNotificationOnMouseUp(kMenuItem(params));
  // Find keeps a parameter that was left out apart from `false`, because the border has three
  // behaviors: always, never and under the pointer.
  ShowBorder(kShowBorder.Find(params), *mButton);
  // When left out, the control keeps the setting it was made with.
  if (const auto highlight = kShowHighlight.Find(params)) mButton->SetShowHighlight(*highlight);
  Listen(*mButton, &UI_LumoClickViewAdapter::ChangeNotifier);
  Install(request, *mButton);
}

const WidgetDeclaration& UI_LumoClickViewAdapter::Declaration() { return kDeclaration; }

tamrel::layout_attributes_t UI_LumoClickViewAdapter::GetDefaultLayoutAttributes() const {
  tamrel::layout_attributes_t attributes = ContainerAttributes(tamrel::place_row, kMargin);
  // Set before the theme is applied, so that whatever the theme holds for "button_view" has the
  // last word.
  attributes.horizontal().guide_mask_m = false;
  attributes.vertical().guide_mask_m = false;
  ApplyThemeToLayoutAttributes(*this, "button_view"_name, attributes);
  return attributes;
}

void UI_LumoClickViewAdapter::ChangeNotifier() {
  // Empty until the factory calls SetAction; a click then does nothing.
  if (!mAction) return;
  // Copies, for the action may destroy this adapter and its members.
  const ButtonAction action = mAction;
  const any_regular_t value = mValue;
  const dictionary_t contributing = mContributing;
  // Has to stay the last statement, since no member may be used once the action has run.
  action(value, contributing);
}

WidgetNode QEL_ButtonViewAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, kDeclaration);
  auto& adapter = CreateAdapter<UI_LumoClickViewAdapter>(declared);
  WidgetNode node = AddContainer(declared, adapter);

  const name_t bind = kBind(declared.arguments);
  // Runs with or without a `bind`, because a click must also work for a view that only has an
  // `action` or a `bind_output`.
  adapter.SetAction(BindButtonAction(request.token, bind, kBindOutput(declared.arguments),
                                     kAction(declared.arguments)));
  // Without a `bind` nothing here disables the view, and its action receives an empty dictionary
  // of contributing values.
  if (bind) {
    // The callbacks refer to the adapter and must not outlive it, which is why they are registered
    // with the adapter's own ties.
    FollowButtonCell(adapter.GetTies(), request.token, bind,
                     {.invariants = [&adapter](bool satisfied) { adapter.enable(satisfied); },
                      .contributing =
                          [&adapter](const dictionary_t& contributing) {
                            adapter.SetContributing(contributing);
                          }});
  }
  return node;
}

}  // namespace qelvesklumo
