#include <qelvesklumo/adaptors/containers/UI_LumoAccordionAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <cmath>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_AccordionSection;
using qelui::controls::UI_AccordionView;

constexpr auto kIsQuiet = shared::kIsQuiet.WithMeaning("No lines between the sections.");
constexpr Parameter<bool> kOpen{"open"_name, false, "Starts open."};

constexpr ParameterInfo kViewParameters[] = {kIsQuiet};
constexpr ParameterInfo kSectionParameters[] = {kOpen};

// Both keep the bound value and the enabled state to themselves.
constexpr CheckWaiver kKeepsItsCell[] = {
    {WidgetCheck::kDisables, "It stays enabled: the enabled state reaches no control."},
    {WidgetCheck::kReleasable, "It never sets its cell."},
};

constexpr CommonSteps kAccordionSteps{CommonStep::kSizeVariation, CommonStep::kLayoutRules,
                                      CommonStep::kScale};

// A view measures the accordion's preferred size; a section asks for no room of its own.
constexpr WidgetDeclaration kViewDeclaration = [] {
  WidgetDeclaration declaration =
      DeclareContainer(kViewParameters, kAccordionSteps, WidgetBinding::kFull, kKeepsItsCell);
  declaration.mMeasure = MeasureRule::kPreferredSize;
  return declaration;
}();
constexpr WidgetDeclaration kSectionDeclaration =
    DeclareContainer(kSectionParameters, kAccordionSteps, WidgetBinding::kFull, kKeepsItsCell);

}  // namespace

UI_LumoAccordionViewAdapter::UI_LumoAccordionViewAdapter(const DeclaredRequest& request)
    : UI_LumoAccordionPartAdapter(request),
      mAccordionView(AdoptOrCreate<UI_AccordionView>(request)) {
  mAccordionView->UI_SetLocalRectF({0, 0, static_cast<float>(mWidth), static_cast<float>(mHeight)});
  mAccordionView->SetQuiet(kIsQuiet(request.arguments));
  Listen(*mAccordionView, &UI_LumoAccordionViewAdapter::SectionToggled);
  GetTies().Keep(mAccordionView->NotifyWhenContentResized([this] { ContentResized(); }));
  Install(request, *mAccordionView);
}

qelui::PointF32 UI_LumoAccordionViewAdapter::GetRoundedPreferredSize() const {
  const qelui::PointF32 size = mAccordionView->UI_GetPreferredSize(GetDrawSupplier());
  return {std::ceil(size.x), std::ceil(size.y)};
}

void UI_LumoAccordionViewAdapter::measure(tamrel::extents_t& extents) {
  mAccordionView->UpdateLayout();
  mMeasuredSize = GetRoundedPreferredSize();
  SetLengths(extents, mMeasuredSize);
}

void UI_LumoAccordionViewAdapter::place(const tamrel::place_data_t& place) {
  qelui::RectF32 frame = GetPlacedRect(place);
  const qelui::controls::ContentPadding padding = UI_AccordionSection::GetDefaultContentPadding();
  frame.width += padding.left + padding.right;
  frame.height += padding.top + padding.bottom;
  mAccordionView->UI_SetLocalRectF(frame);
}

void UI_LumoAccordionViewAdapter::SectionToggled() { ReEvaluateLumoView(); }

void UI_LumoAccordionViewAdapter::ContentResized() {
  if (GetRoundedPreferredSize() != mMeasuredSize) ReEvaluateLumoView();
}

void UI_LumoAccordionViewAdapter::enable(bool /*enabled*/) { QEL_ASSERT(mAccordionView); }

UI_LumoAccordionSectionAdapter::UI_LumoAccordionSectionAdapter(const DeclaredRequest& request)
    : UI_LumoAccordionPartAdapter(request),
      mAccordionSection(AdoptOrCreate<UI_AccordionSection>(request, kOpen(request.arguments))) {
  const float header = std::ceil(mAccordionSection->GetHeaderHeight());
  mAccordionSection->UI_SetLocalRectF({0, 0, static_cast<float>(mWidth), header});
  mAccordionSection->SetLabel(Localized(mName));
  mContentSize = {static_cast<float>(mWidth), header};
  mAccordionSection->SetGetContentViewSizeFunction([this] { return mContentSize; });
  Install(request, *mAccordionSection);
}

void UI_LumoAccordionSectionAdapter::measure(tamrel::extents_t& extents) {
  SetLengths(extents, {0, 0});
}

void UI_LumoAccordionSectionAdapter::place(const tamrel::place_data_t& place) {
  mContentSize = GetPlacedRect(place).Size();
  mAccordionSection->ContentSizeChanged();
}

void UI_LumoAccordionSectionAdapter::enable(bool /*enabled*/) { QEL_ASSERT(mAccordionSection); }

const WidgetDeclaration& UI_LumoAccordionViewAdapter::Declaration() { return kViewDeclaration; }
const WidgetDeclaration& UI_LumoAccordionSectionAdapter::Declaration() {
  return kSectionDeclaration;
}

}  // namespace qelvesklumo
