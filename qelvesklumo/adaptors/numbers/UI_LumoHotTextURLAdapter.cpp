#include <qelvesklumo/adaptors/numbers/UI_LumoHotTextURLAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<qelcore::UTF16String> kURL{"url"_name, kNoDefault, "The address to open."};
constexpr Parameter<bool> kIsQuiet{"is_quiet"_name, false, "Underlined only under the pointer."};

constexpr ParameterInfo kParameters[] = {kURL, kIsQuiet};

}  // namespace

UI_LumoHotTextURLAdapter::UI_LumoHotTextURLAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request), mControl(AdoptOrCreate<UI_HotTextURL>(request)) {
  mControl->SetText(mName);
  mControl->SetURL(kURL(request.params));
  mControl->SetIsQuiet(kIsQuiet(request.params));
  const qelui::PointF32 size = GetSizeOr(mControl->GetDefaultSize());
  mControl->UI_SetLocalRectF({0, 0, size.x, size.y});
  // An empty text leaves the name in sight.
  Remember(std::string());
  Install(request, *mControl);
}

void UI_LumoHotTextURLAdapter::measure(tamrel::extents_t& extents) {
  const qelui::PointF32 preferred = mControl->UI_GetPreferredSize(GetDrawSupplier());
  const qelui::PointF32 least = GetSizeOr(preferred);
  MeasureControl(extents, {std::max(preferred.x, least.x), std::max(preferred.y, least.y)},
                 mControl->GetFontSize());
}

void UI_LumoHotTextURLAdapter::Show(const std::string& value) {
  mControl->SetText(qelcore::string::UTF8to16(value));
}

ParameterList QEL_HotTextUrlParameters() { return kParameters; }

WidgetNode QEL_HotTextUrlAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoHotTextURLAdapter>(request);
}

}  // namespace qelvesklumo
