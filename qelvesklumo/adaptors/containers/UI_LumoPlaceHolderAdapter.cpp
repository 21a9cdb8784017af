#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/controls/UI_PlaceHolder.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "placeholder": keeps "width" by "height" pixels free, and marks them. Its control cannot be found
// by identifier.
class UI_LumoPlaceHolderAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoPlaceHolderAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents) const;
};

namespace {

// It shows its "alt" itself, and cannot be found by identifier, so no tooltip step.
constexpr Parameter<qelcore::UTF16String> kAlt{"alt"_name, kNoDefault,
                                               "Shown under the pointer, over the marked area."};

constexpr ParameterInfo kParameters[] = {kAlt};

constexpr WidgetDeclaration kDeclaration =
    KeptIn(DeclareUnboundLeaf(kParameters, {CommonStep::kLayoutRules, CommonStep::kScale}),
           "mPlaceHolder");

}  // namespace

UI_LumoPlaceHolderAdapter::UI_LumoPlaceHolderAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request) {
  const auto placeHolder = AdoptOrCreate<qelui::controls::UI_PlaceHolder>(
      request, mWidth, mHeight, mName, Localized(kAlt(request.arguments)));
  TakeControl(*placeHolder);
  request.View().AddToParent(request.parent, placeHolder);
  placeHolder->UI_Show(true);
}

void UI_LumoPlaceHolderAdapter::measure(tamrel::extents_t& extents) const {
  extents.width() = mWidth;
  extents.height() = mHeight;
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoPlaceHolderAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoPlaceHolderAdapter>;

}  // namespace qelvesklumo
