#include <qelui/controls/UI_HotTextURL.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <string>

namespace qelvesklumo {

// "hot_text_url": a link that opens "url" with the desktop's handler. It shows its name until its
// cell gives it a text; it never sets the cell.
class UI_LumoHotTextURLAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  explicit UI_LumoHotTextURLAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const std::string& value) override;

  boost::intrusive_ptr<qelui::controls::UI_HotTextURL> mControl;
};

namespace {

using namespace qelui::controls;

constexpr Parameter<qelcore::UTF16String> kURL{"url"_name, kNoDefault, "The address to open."};
constexpr auto kIsQuiet =
    shared::kIsQuiet.WithMeaning("The dotted line shows only under the pointer.");

constexpr ParameterInfo kParameters[] = {kURL, kIsQuiet};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kReleasable, "It never sets its cell: a click opens the address."},
};

// It keeps the toolkit's font, size and theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kTheme),
    .mWaivers = kWaivers,
};

}  // namespace

// The link is always the adapter's own control: the host's node factory is not asked for one.
UI_LumoHotTextURLAdapter::UI_LumoHotTextURLAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request), mControl(new UI_HotTextURL) {
  ApplyLook(*mControl);
  mControl->SetText(mName);
  mControl->SetURL(kURL(request.arguments));
  mControl->SetIsQuiet(kIsQuiet(request.arguments));
  const qelui::PointF32 size = GetSizeOr(mControl->GetDefaultSize());
  mControl->UI_SetLocalRectF({0, 0, size.x, size.y});
  // An empty text leaves the name in sight.
  Remember(std::string());
  Install(request, *mControl);
}

// The preferred size, whatever "width" and "height" gave the control at first.
void UI_LumoHotTextURLAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mControl->UI_GetPreferredSize(GetDrawSupplier()),
                 mControl->GetFontSize());
}

void UI_LumoHotTextURLAdapter::Show(const std::string& value) {
  mControl->SetText(qelcore::string::UTF8to16(value));
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoHotTextURLAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoHotTextURLAdapter>;

}  // namespace qelvesklumo
