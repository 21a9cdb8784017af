#include <qelvesklumo/adaptors/menus/UI_LumoPopupListBoxAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

constexpr qelui::PointF32 kDefaultSize{60, 21};

constexpr PixelParameter<float> kListWidth{"popupListBoxWidth"_name, 40,
                                           "The least width of the list."};
constexpr PixelParameter<float> kListHeight{"popupListBoxHeight"_name, 210,
                                            "The greatest height of the list, which then scrolls."};

constexpr ParameterInfo kParameters[] = {kListWidth, kListHeight};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kReleasable, "Its choices never reach the cell: the host reads the control."},
};

// It takes no tooltip, hover, scale, font, size or theme: the host that fills it sets those.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kFocus, CommonStep::kLayoutRules},
    .mLabel = LabelKind::kPlainName,
    .mMeasure = MeasureRule::kOwn,
    .mWaivers = kWaivers,
};

}  // namespace

UI_LumoPopupListBoxAdapter::UI_LumoPopupListBoxAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      // The list has a field that narrows it down.
      mPopupListBox(
          new qelui::controls::UI_PopupListBox(tamrel::to_integer(kListWidth(request.arguments)),
                                               tamrel::to_integer(kListHeight(request.arguments)),
                                               qelui::controls::PopupType::kSearchable)),
      mSize(GetSizeOr(kDefaultSize)) {
  ApplyLook(*mPopupListBox);
  mPopupListBox->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  CreateDeclaredLabel(request, *mPopupListBox);
  Install(request, *mPopupListBox);
}

void UI_LumoPopupListBoxAdapter::measure(tamrel::extents_t& extents) {
  const std::vector<qelui::controls::PopupItemDescriptor> entries =
      mPopupListBox->GetItems().GetRows();
  const qelui::PointF32 fitting = mPopupListBox->UI_GetRecommendedSize(entries, mSize.x);
  MeasureControl(extents, {std::max(fitting.x, mSize.x), fitting.y}, mPopupListBox->GetFontSize());
}

const WidgetDeclaration& UI_LumoPopupListBoxAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
