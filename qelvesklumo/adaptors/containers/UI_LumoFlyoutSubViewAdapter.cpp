#include <qelcore/debug/Assert.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/controls/UI_FlyoutSubView.h>
#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/view/ViewHandle.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/Resources.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <sstream>

namespace qelvesklumo {

// "flyout_subview": a button that opens the layout in the resource "lumo_source". That is a view of
// its own, with the outer view's property model, and is released with this adapter.
class UI_LumoFlyoutSubViewAdapter final : public UI_LumoNodeAdapterBase {
 public:
  // Throws if the resource is missing, and what parsing it throws.
  explicit UI_LumoFlyoutSubViewAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents) const;

 private:
  // Null if there is no nested layout, or if its top widget is no "subview".
  qelui::ui::UI_SubViewSharedPtr LoadNestedView(const DeclaredRequest& request);

  boost::intrusive_ptr<controls::UI_FlyoutSubView> mSubView;
  ScopedView mNestedView;
};

namespace {

constexpr auto kLumoSource = shared::kLumoSource.WithMeaning(
    "The file name of the nested layout. It is looked for in the host's resource folder, and then "
    "asked of its resource provider. Without one, the button opens nothing.");
constexpr Parameter<bool> kStandalone{
    "standalone"_name, false,
    "Rounds all four corners. Otherwise the left ones are square, to join a control on that side."};

constexpr ParameterInfo kParameters[] = {kLumoSource, kStandalone};

// A button that takes no keyboard focus of the script's, nor a label, and measures its own frame.
constexpr WidgetDeclaration kDeclaration = [] {
  WidgetDeclaration declaration = DeclareUnboundLeaf(
      kParameters,
      {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules, CommonStep::kScale},
      MeasureRule::kLocalRect);
  declaration.mControlMember = "mSubView";
  return declaration;
}();

}  // namespace

UI_LumoFlyoutSubViewAdapter::UI_LumoFlyoutSubViewAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mSubView(AdoptOrCreate<controls::UI_FlyoutSubView>(request)) {
  mSubView->SetStandalone(kStandalone(request.arguments));
  const auto content = LoadNestedView(request);
  Install(request, *mSubView);
  if (content) mSubView->SetSubView(content);
}

qelui::ui::UI_SubViewSharedPtr UI_LumoFlyoutSubViewAdapter::LoadNestedView(
    const DeclaredRequest& request) {
  const ResourceProvider& provider = request.token.mResourceProvider;
  const std::string source = kLumoSource(request.arguments);
  const auto bytes =
      ProvisionResource(source, provider ? &provider : nullptr, &request.View().GetResourceDir());
  if (bytes.empty()) return nullptr;

  std::istringstream script(std::string(bytes.begin(), bytes.end()));
  UI_Lumo host(GetDrawSupplier());
  UI_QELLumoRoot* root = host.ParseSubviewLumoScript(script, request.token, source);
  ScopedView view(host.GetViewHandle());

  const auto content_view =
      boost::dynamic_pointer_cast<UI_LumoSubView>(root ? root->GetRootContainer() : nullptr);
  if (!content_view) {
    // The flyout's layout makes no subview to show.
    qelcore::debug::DoSimpleAssert("content_view != NULL");
    return nullptr;
  }

  content_view->SetDrawOutline(false);
  mNestedView = std::move(view);
  return content_view;
}

// A button that was placed larger keeps that size.
void UI_LumoFlyoutSubViewAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mSubView->UI_GetLocalRectF(/*inParent=*/false).Size());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoFlyoutSubViewAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoFlyoutSubViewAdapter>;

}  // namespace qelvesklumo
