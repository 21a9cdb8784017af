#include <qelvesklumo/adaptors/containers/UI_LumoSubViewAdapter.h>

#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>

namespace qelvesklumo {
namespace {

constexpr int kInitialLength = 10;
constexpr int kMargin = 5;
constexpr int kSpacing = 10;

constexpr Parameter<bool> kShowBorder{"show_border"_name, true,
                                      "The outline; by default none under the Vantor policy."};
constexpr PixelParameter<int> kWidth{"width"_name, kNoDefault, "The least width."};
constexpr PixelParameter<int> kHeight{"height"_name, kNoDefault, "The least height."};

constexpr ParameterInfo kParameters[] = {kShowBorder, kWidth, kHeight};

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

UI_LumoSubViewAdapter::UI_LumoSubViewAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mSubView(AdoptOrCreate<UI_LumoSubView>(request, GetDrawSupplier())) {
  mSubView->UI_SetLocalRect({0, 0, kWidth.Find(request.params).value_or(kInitialLength),
                             kHeight.Find(request.params).value_or(kInitialLength)});
  mSubView->SetDrawOutline(kShowBorder.Find(request.params).value_or(!GetUseVantorPolicy()));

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

ParameterList QEL_SubviewParameters() { return kParameters; }

WidgetNode QEL_SubviewAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoSubViewAdapter>(request);
  return ReadText(request.params, "label"_name).empty() ? AddContainer(request, adapter)
                                                        : AddLeaf(request, adapter);
}

}  // namespace qelvesklumo
