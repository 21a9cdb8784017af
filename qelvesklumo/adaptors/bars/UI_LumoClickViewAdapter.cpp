#include <qelvesklumo/adaptors/bars/UI_LumoClickViewAdapter.h>

#include <qelvesklumo/adaptors/buttons/ButtonAction.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr int kMargin = 2;

constexpr Parameter<any_regular_t> kValue{"value"_name, kNoDefault, "What a click hands on."};
constexpr Parameter<bool> kMenuItem{"menu_item"_name, false,
                                    "A click is the release alone, as in a menu."};
constexpr Parameter<bool> kShowBorder{"show_border"_name, kNoDefault,
                                      "true: the panel always shows; false: never."};
constexpr Parameter<bool> kShowHighlight{"show_highlight"_name, false,
                                         "Tints the view while the pointer is over it."};
constexpr Parameter<name_t> kBind{"bind"_name, kNoDefault,
                                  "The cell of the property model whose invariants enable it."};
constexpr Parameter<name_t> kBindOutput{"bind_output"_name, kNoDefault,
                                        "A cell that a click sets to the value."};
constexpr Parameter<name_t> kAction{"action"_name, kNoDefault, "What the host is told of."};

constexpr ParameterInfo kParameters[] = {kValue, kMenuItem, kShowBorder, kShowHighlight,
                                         kBind,  kAction,   kBindOutput};

}  // namespace

UI_LumoClickViewAdapter::UI_LumoClickViewAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mButton(AdoptOrCreate<UI_ClickView>(request)),
      mValue(kValue(request.params)) {
  const dictionary_t& params = request.params;
  mButton->SetNotificationOnMouseUp(kMenuItem(params));
  if (const auto border = kShowBorder.Find(params)) {
    if (*border) {
      mButton->SetDisplayBorderAlways(true);
    } else {
      mButton->SetDisplayBorderNever(true);
    }
  }
  if (const auto highlight = kShowHighlight.Find(params)) mButton->SetShowHighlight(*highlight);
  Listen(*mButton, &UI_LumoClickViewAdapter::ChangeNotifier);
  Install(request, *mButton);
}

tamrel::layout_attributes_t UI_LumoClickViewAdapter::GetDefaultLayoutAttributes() const {
  tamrel::layout_attributes_t attributes = ContainerAttributes(tamrel::place_row, kMargin);
  attributes.horizontal().guide_mask_m = false;
  attributes.vertical().guide_mask_m = false;
  ApplyThemeToLayoutAttributes(*this, "button_view"_name, attributes);
  return attributes;
}

void UI_LumoClickViewAdapter::ChangeNotifier() {
  if (!mAction) return;
  // Copies, for the action may destroy this adapter and its members.
  const ButtonAction action = mAction;
  const any_regular_t value = mValue;
  const dictionary_t contributing = mContributing;
  action(value, contributing);
}

ParameterList QEL_ButtonViewParameters() { return kParameters; }

WidgetNode QEL_ButtonViewAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoClickViewAdapter>(request);
  WidgetNode node = AddContainer(request, adapter);

  const dictionary_t& params = request.params;
  const name_t bind = kBind(params);
  adapter.SetAction(BindButtonAction(request.token, bind, kBindOutput(params), kAction(params)));
  if (bind) {
    // Only the property model's cell counts, even where the layout has one of the same name.
    tamrel::sheet_t& sheet = *request.token.SheetFor(CellSheet::kPropertyModel, bind);
    AdapterTies& ties = adapter.GetTies();
    ties.Keep(sheet.monitor_invariant_dependent(
        bind, ties.Guard([&adapter](bool satisfied) { adapter.enable(satisfied); })));
    ties.Keep(sheet.monitor_contributing(bind, sheet.contributing(),
                                         ties.Guard([&adapter](const dictionary_t& contributing) {
                                           adapter.SetContributing(contributing);
                                         })));
  }
  return node;
}

}  // namespace qelvesklumo
