#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_Accordion.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <cmath>
#include <string>

namespace qelvesklumo {

// The base of both adapters: the bound text is kept and shown nowhere, the cell never set, and the
// enabled state reaches no control.
class UI_LumoAccordionPartAdapter : public UI_LumoValueAdapter<std::string> {
 protected:
  using UI_LumoValueAdapter::UI_LumoValueAdapter;

 private:
  void Show(const std::string& /*text*/) override {}
};

// "accordion_view": a column of "accordion_section"s, which the user opens and closes. It takes the
// size of its sections, and lays the view out again when one opens or closes.
class UI_LumoAccordionViewAdapter final : public UI_LumoAccordionPartAdapter {
 public:
  explicit UI_LumoAccordionViewAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 private:
  qelui::PointF32 GetRoundedPreferredSize() const;
  void SectionToggled();
  // Lays the view out again if the accordion no longer has the size that it last measured.
  void ContentResized();

  qelui::controls::UI_AccordionViewSharedPtr mAccordionView;
  qelui::PointF32 mMeasuredSize;
};

// "accordion_section": a header with its "name", and below it, while open, its widgets. Several
// widgets need a column around them, as they would otherwise lie over one another.
class UI_LumoAccordionSectionAdapter final : public UI_LumoAccordionPartAdapter {
 public:
  explicit UI_LumoAccordionSectionAdapter(const DeclaredRequest& request);

  // The section asks for no room: its widgets do.
  void measure(tamrel::extents_t& extents);
  // Takes the placed size as that of the content.
  void place(const tamrel::place_data_t& place);

 private:
  qelui::controls::UI_AccordionSectionSharedPtr mAccordionSection;
  qelui::PointF32 mContentSize;
};

namespace {

using qelui::controls::UI_AccordionSection;
using qelui::controls::UI_AccordionView;

constexpr auto kIsQuiet = shared::kIsQuiet.WithMeaning("No lines between the sections.");
constexpr Parameter<bool> kOpen{"open"_name, false, "Starts open."};

constexpr ParameterInfo kViewParameters[] = {kIsQuiet};
constexpr ParameterInfo kSectionParameters[] = {kOpen};

// Both keep the bound value to themselves, and the enabled state reaches no control.
constexpr CheckWaiver kKeepsItsCell[] = {
    {WidgetCheck::kReleasable, "It never sets its cell."},
};

constexpr CommonSteps kAccordionSteps{CommonStep::kSizeVariation, CommonStep::kLayoutRules,
                                      CommonStep::kScale};

// A view measures the accordion's preferred size; a section asks for no room of its own.
constexpr WidgetDeclaration kViewDeclaration = [] {
  WidgetDeclaration declaration =
      DeclareContainer(kViewParameters, kAccordionSteps, WidgetBinding::kFull, kKeepsItsCell);
  declaration.mMeasure = MeasureRule::kPreferredSize;
  declaration.mControlMember = "mAccordionView";
  declaration.mEnable = EnableRule::kNone;
  return declaration;
}();
constexpr WidgetDeclaration kSectionDeclaration = [] {
  WidgetDeclaration declaration = KeptIn(
      DeclareContainer(kSectionParameters, kAccordionSteps, WidgetBinding::kFull, kKeepsItsCell),
      "mAccordionSection");
  declaration.mEnable = EnableRule::kNone;
  return declaration;
}();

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

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoAccordionViewAdapter>() {
  return kViewDeclaration;
}
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoAccordionSectionAdapter>() {
  return kSectionDeclaration;
}

template struct DeclaredWidget<UI_LumoAccordionSectionAdapter>;
template struct DeclaredWidget<UI_LumoAccordionViewAdapter>;

}  // namespace qelvesklumo
