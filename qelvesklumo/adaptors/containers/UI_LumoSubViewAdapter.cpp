#include <qelvesklumo/adaptors/containers/UI_LumoSubViewAdapter.h>

#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {
namespace {

constexpr int kMargin = 5;
constexpr int kSpacing = 10;

constexpr auto kShowBorder =
    shared::kShowBorder.WithMeaning("The outline. Under the Vantor policy it is off by default.");
constexpr auto kWidth = shared::kWidth.WithDefault(
    10, "The panel's first width; above 0 also the least width of it and its view.");
constexpr auto kHeight = shared::kHeight.WithDefault(10, "The same, downward.");

constexpr auto kWantsFocus =
    shared::kWantsFocus.WithMeaning("Tab brings the keyboard to the panel.");

constexpr ParameterInfo kParameters[] = {kShowBorder, kWidth, kHeight, kWantsFocus};

// A panel: it reads "wants_focus" itself, and neither a tooltip nor the look of a control reaches
// it. Its plain label makes it a leaf of the layout.
constexpr WidgetDeclaration kDeclaration = [] {
  WidgetDeclaration declaration =
      DeclareContainer(kParameters, {CommonStep::kLayoutRules, CommonStep::kScale});
  declaration.mControlMember = "mSubView";
  declaration.mLabel = LabelKind::kPlain;
  return declaration;
}();

class SubViewQELLumoRoot final : public UI_QELLumoRoot {
 public:
  SubViewQELLumoRoot(const FactoryToken& token, qelui::ui::UI_NodeSharedPtr panel)
      : UI_QELLumoRoot("subview", token), mPanel(std::move(panel)) {}

  // The panel appears with the window that the host puts it in.
  void Show() override {}
  qelui::ui::UI_NodeSharedPtr GetRootContainer() override { return mPanel; }

 private:
  qelui::ui::UI_NodeSharedPtr mPanel;
};

}  // namespace

UI_LumoSubViewAdapter::UI_LumoSubViewAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mSubView(AdoptOrCreate<UI_LumoSubView>(request, GetDrawSupplier())) {
  mSubView->UI_SetLocalRect({0, 0, kWidth(request.arguments), kHeight(request.arguments)});
  mSubView->SetDrawOutline(kShowBorder.Find(request.arguments).value_or(!GetUseVantorPolicy()));
  if (!kWantsFocus(request.arguments)) mSubView->SetWantsKeyboardFocus(false);

  CreateLocalizedLabel(request, mLabelString);
  if (!request.View().GetQELLumoRoot()) BecomeRoot(request.token);
  Install(request, *mSubView);
}

void UI_LumoSubViewAdapter::BecomeRoot(const FactoryToken& token) {
  if (qelui::ui::Theme::GetTheme(token.mRootThemeName)) {
    mSubView->SetThemeName(token.mRootThemeName);
  }

  auto root = std::make_unique<SubViewQELLumoRoot>(token, mSubView);
  root->SetMinWidth(mRequestedWidth);
  root->SetMinHeight(mRequestedHeight);
  GetViewHolder().SetQELLumoRoot(std::move(root));
}

tamrel::layout_attributes_t UI_LumoSubViewAdapter::GetDefaultLayoutAttributes() const {
  auto attributes = ContainerAttributes(tamrel::place_column, kMargin);
  attributes.set_spacing(kSpacing);
  ApplyThemeToLayoutAttributes(*this, "subview"_name, attributes);
  return attributes;
}

void UI_LumoSubViewAdapter::measure(tamrel::extents_t& extents) {
  extents.width() = mRequestedWidth;
  extents.height() = mRequestedHeight;
  if (GetUseVantorPolicy()) {
    CalculateBaselines(extents, mSubView->UI_GetLocalRectF(false).Size(), qelui::ui::GetFontSize());
  }
}

// Only the Vantor policy makes room for the label.
void UI_LumoSubViewAdapter::place(const tamrel::place_data_t& place) {
  if (GetUseVantorPolicy()) {
    mSubView->UI_SetLocalRectF(PlaceLabel(place));
  } else {
    mSubView->UI_SetLocalRect({place.left(), place.top(), place.width(), place.height()});
  }
}

const WidgetDeclaration& UI_LumoSubViewAdapter::Declaration() { return kDeclaration; }

WidgetNode QEL_SubviewAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoSubViewAdapter>(request);
  return adapter.IsLabelled() ? AddLeaf(request, adapter) : AddContainer(request, adapter);
}

}  // namespace qelvesklumo
