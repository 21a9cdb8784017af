#include <qelui/controls/UI_SearchBox.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoEnablingAdapter.h>

namespace qelvesklumo {

// "search_box": a search field under the widget's identifier, from which the host reads what the
// user types. A bound cell only enables it: the field neither shows nor sets its value. The field
// is always its own: the host's node factory is not asked for one.
class UI_LumoSearchBoxAdapter final : public UI_LumoEnablingAdapter {
 public:
  explicit UI_LumoSearchBoxAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  // "leftSpace" and "topSpace" come off the field's room, and move it unless it is at an edge.
  void place(const tamrel::place_data_t& place);

 private:
  qelui::controls::UI_SearchBoxSharedPtr mSearchBox;
  qelui::PointF32 mSize;
};

namespace {

using namespace qelui::controls;

constexpr auto kPlaceholder = shared::kPlaceholder;
constexpr auto kIsQuiet = shared::kIsQuiet.WithMeaning("A line under the text, and no box.");
constexpr Parameter<qelcore::UTF16String> kValue{"value"_name, kNoDefault, "The text at first."};

constexpr ParameterInfo kParameters[] = {kPlaceholder, kIsQuiet, kValue};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kSilent, "Its cell only enables it: the field never shows the cell's value."},
    {WidgetCheck::kReleasable, "It sets no cell, and so sends the view nothing."},
};

// It takes "layoutChildren" and the edge bindings whatever the policy.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kFocus, CommonStep::kSizeVariation,
               CommonStep::kLayoutRulesAlways},
    .mLabel = LabelKind::kPlainName,
    .mMeasure = MeasureRule::kOwn,
    .mWaivers = kWaivers,
};

}  // namespace

UI_LumoSearchBoxAdapter::UI_LumoSearchBoxAdapter(const DeclaredRequest& request)
    : UI_LumoEnablingAdapter(request), mSearchBox(new UI_SearchBox) {
  const ParsedParameters& params = request.arguments;
  ApplyLook(*mSearchBox);
  const bool quiet = kIsQuiet(params);
  mSearchBox->SetIsQuiet(quiet);
  if (const qelcore::UTF16String placeholder = Localized(kPlaceholder(params));
      !placeholder.empty()) {
    mSearchBox->SetPlaceHolderText(placeholder);
  }
  mSize = GetSizeOr(UI_SearchBox::GetRecommendedSize(quiet, mSearchBox->GetDesiredSizeVariation()));
  mSearchBox->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  mSearchBox->SetValue(kValue(params));

  CreateDeclaredLabel(request, *mSearchBox);
  Install(request, *mSearchBox);
}

// From the size that it was made with: its frame loses "leftSpace" and "topSpace" when placed.
void UI_LumoSearchBoxAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mSize, mSearchBox->GetFontSize());
}

void UI_LumoSearchBoxAdapter::place(const tamrel::place_data_t& place) {
  const qelui::RectF32 room = PlaceLabel(place);
  const auto left = static_cast<float>(mLeftSpace);
  const auto top = static_cast<float>(mTopSpace);
  const float labelRoom = room.x - static_cast<float>(std::max(place.left(), 0));
  const float x = place.left() > 0 ? static_cast<float>(place.left()) + left : 0;
  const float y = place.top() > 0 ? static_cast<float>(place.top()) + top : 0;
  mSearchBox->UI_SetLocalRectF({x + labelRoom, y,
                                static_cast<float>(place.width()) - (labelRoom + left),
                                static_cast<float>(place.height()) - top});
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoSearchBoxAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoSearchBoxAdapter>;

}  // namespace qelvesklumo
