#include <qelvesklumo/adaptors/bars/UI_LumoSearchBoxAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<qelcore::UTF16String> kPlaceholder{"placeholder"_name, kNoDefault,
                                                       "Shown while the field is empty."};
constexpr Parameter<bool> kIsQuiet{"is_quiet"_name, false, "A line under the text, and no box."};
constexpr Parameter<qelcore::UTF16String> kValue{"value"_name, kNoDefault, "The text at first."};

constexpr ParameterInfo kParameters[] = {kPlaceholder, kIsQuiet, kValue};

}  // namespace

UI_LumoSearchBoxAdapter::UI_LumoSearchBoxAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request), mSearchBox(AdoptOrCreate<UI_SearchBox>(request)) {
  const dictionary_t& params = request.params;
  const bool quiet = kIsQuiet(params);
  mSearchBox->SetIsQuiet(quiet);
  if (const qelcore::UTF16String placeholder = Localized(kPlaceholder(params));
      !placeholder.empty()) {
    mSearchBox->SetPlaceHolderText(placeholder);
  }
  mSize = GetSizeOr(UI_SearchBox::GetRecommendedSize(quiet, mSearchBox->GetDesiredSizeVariation()));
  mSearchBox->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  mSearchBox->SetValue(kValue(params));

  InitNameLabel(request, *mSearchBox);
  Install(request, *mSearchBox);
}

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

ParameterList QEL_SearchBoxParameters() { return kParameters; }

WidgetNode QEL_SearchBoxAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoSearchBoxAdapter>(request);
}

}  // namespace qelvesklumo
