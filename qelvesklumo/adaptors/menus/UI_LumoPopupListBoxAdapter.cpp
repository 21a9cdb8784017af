#include <qelui/controls/UI_PopupListBox.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoEnablingAdapter.h>
#include <qelvesklumo/library/binding/controller.hpp>

#include <algorithm>

namespace qelvesklumo {

// "popup_listbox": an empty popup whose list drops down, for the host to fill and read through
// the view's control of the widget's identifier. A bound cell only enables and disables it. Its
// label is the "name", shown as written.
class UI_LumoPopupListBoxAdapter final : public UI_LumoEnablingAdapter {
 public:
  explicit UI_LumoPopupListBoxAdapter(const DeclaredRequest& request);

  // As wide as the widest entry that the host has put in, and at least "width".
  void measure(tamrel::extents_t& extents);

 private:
  boost::intrusive_ptr<qelui::controls::UI_PopupListBox> mPopupListBox;
  qelui::PointF32 mSize;
};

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

// It takes no tooltip, hover, scale, font, size or theme: the host that fills it sets those. The
// host may put nodes of its own into the list's node, which it lays out as asked, whatever the
// policy.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kFocus, CommonStep::kLayoutRulesAlways},
    .mLabel = LabelKind::kPlainName,
    .mMeasure = MeasureRule::kOwn,
    .mWaivers = kWaivers,
};

}  // namespace

UI_LumoPopupListBoxAdapter::UI_LumoPopupListBoxAdapter(const DeclaredRequest& request)
    : UI_LumoEnablingAdapter(request),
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

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoPopupListBoxAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoPopupListBoxAdapter>;

}  // namespace qelvesklumo
