#include <qelvesklumo/adaptors/containers/UI_LumoFlyoutSubViewAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Resources.h>

#include <sstream>

namespace qelvesklumo {
namespace {

constexpr Parameter<std::string> kLumoSource{"lumo_source"_name, kNoDefault,
                                             "The file name of the nested layout."};
constexpr Parameter<bool> kStandalone{"standalone"_name, false, "Rounds all four corners."};

constexpr ParameterInfo kParameters[] = {kLumoSource, kStandalone};

}  // namespace

UI_LumoFlyoutSubViewAdapter::UI_LumoFlyoutSubViewAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mSubView(AdoptOrCreate<controls::UI_FlyoutSubView>(request)) {
  mSubView->SetStandalone(kStandalone(request.params));
  const auto content = LoadNestedView(request);
  Install(request, *mSubView);
  if (content) mSubView->SetSubView(content);
}

qelui::ui::UI_SubViewSharedPtr UI_LumoFlyoutSubViewAdapter::LoadNestedView(
    const WidgetRequest& request) {
  const ResourceProvider& provider = request.token.mResourceProvider;
  const std::string source = kLumoSource(request.params);
  const auto bytes =
      ProvisionResource(source, provider ? &provider : nullptr, &request.View().GetResourceDir());
  if (bytes.empty()) return nullptr;

  std::istringstream script(std::string(bytes.begin(), bytes.end()));
  UI_Lumo host(GetDrawSupplier());
  UI_QELLumoRoot* root = host.ParseSubviewLumoScript(script, request.token, source);
  ScopedView view(host.GetViewHandle());

  const auto content_view =
      boost::dynamic_pointer_cast<UI_LumoSubView>(root ? root->GetRootContainer() : nullptr);
  QEL_ASSERT_MESSAGE(content_view, "The flyout's layout makes no subview to show.");
  if (!content_view) return nullptr;

  content_view->SetDrawOutline(false);
  mNestedView = std::move(view);
  return content_view;
}

void UI_LumoFlyoutSubViewAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mSubView->UI_GetPreferredSize());
}

ParameterList QEL_FlyoutSubViewParameters() { return kParameters; }

WidgetNode QEL_FlyoutSubViewAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_LumoFlyoutSubViewAdapter>(request);
}

}  // namespace qelvesklumo
