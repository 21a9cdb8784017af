#include <qelvesklumo/view/widget/ClientWidgetFactory.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

namespace qelvesklumo {
namespace {

constexpr int kMargin = 1;

// Takes no keys itself: it is the place under which the handlers of the widget's children go.
struct KeyHandlerAnchor {
  static bool handle_key(tamrel::key_code_t, bool, tamrel::modifiers_t) { return false; }
  any_regular_t handler_target() const { return any_regular_t(mAdapter->GetContainer().get()); }

  UI_QELClientWidgetLumoAdapter* mAdapter;
};

void OfferRoot(UI_QELClientWidgetLumoAdapter& adapter, UI_LumoViewHolder& view) {
  if (view.GetQELLumoRoot()) return;
  UI_QELLumoRoot* qellumoRoot = adapter.GetQELLumoRoot();
  // The host's widget at the top of the view makes no root.
  if (!qellumoRoot) qelcore::debug::DoSimpleAssert("qellumoRoot != NULL");
  if (qellumoRoot) view.SetQELLumoRoot(*qellumoRoot);
}

}  // namespace

WidgetNode QEL_ClientWidgetAdapterFactory(std::unique_ptr<UI_QELClientWidgetLumoAdapter> client,
                                          const WidgetRequest& request) {
  UI_LumoViewHolder& view = request.View();
  UI_QELClientWidgetLumoAdapter& adapter = view.InsertAdapter(std::move(client));
  if (!view.GetControl(adapter.GetIdentifierView())) {
    view.InsertControl(adapter.GetIdentifierView(), adapter.GetContainer());
  }
  adapter.SetWidgetName(request.widget);
  OfferRoot(adapter, view);

  auto attributes = ContainerAttributes(tamrel::place_column, kMargin);
  ApplyThemeToLayoutAttributes(adapter, request.widget, attributes);

  // What the host's adapter throws in a layout reaches the host as it is.
  auto& placeable = view.GetAssemblage().emplace<tamrel::poly_placeable_t>(MakePlaceable(adapter));
  WidgetNode node = add_widget_placeable(request, placeable, std::move(attributes),
                                         adapter.GetIsContainer(), adapter.GetIdentifierView());
  AddKeyHandler(request, node, request.parent.mKeyboardPosition,
                tamrel::poly_key_handler_t(KeyHandlerAnchor{&adapter}));
  return node;
}

}  // namespace qelvesklumo
