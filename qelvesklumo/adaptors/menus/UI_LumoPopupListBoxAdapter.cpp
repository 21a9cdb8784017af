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

}  // namespace

UI_LumoPopupListBoxAdapter::UI_LumoPopupListBoxAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      // The list has a field that narrows it down.
      mPopupListBox(
          new qelui::controls::UI_PopupListBox(tamrel::to_integer(kListWidth(request.params)),
                                               tamrel::to_integer(kListHeight(request.params)),
                                               qelui::controls::PopupType::kSearchable)),
      mSize(GetSizeOr(kDefaultSize)) {
  ApplyLook(*mPopupListBox);
  mPopupListBox->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  InitNameLabel(request, *mPopupListBox);
  Install(request, *mPopupListBox);
}

void UI_LumoPopupListBoxAdapter::measure(tamrel::extents_t& extents) {
  const std::vector<qelui::controls::PopupItemDescriptor> entries =
      mPopupListBox->GetItems().GetRows();
  const qelui::PointF32 fitting = mPopupListBox->UI_GetRecommendedSize(entries, mSize.x);
  MeasureControl(extents, {std::max(fitting.x, mSize.x), fitting.y}, mPopupListBox->GetFontSize());
}

ParameterList QEL_PopupListboxParameters() { return kParameters; }

WidgetNode QEL_PopupListboxAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoPopupListBoxAdapter>(request);
}

}  // namespace qelvesklumo
