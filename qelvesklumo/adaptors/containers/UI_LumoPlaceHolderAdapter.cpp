#include <qelvesklumo/adaptors/containers/UI_LumoPlaceHolderAdapter.h>

#include <qelvesklumo/adaptors/containers/ContainerDeclaration.h>
#include <qelvesklumo/controls/UI_PlaceHolder.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>

namespace qelvesklumo {
namespace {

// It shows its "alt" itself, and cannot be found by identifier, so no tooltip step.
constexpr WidgetDeclaration kDeclaration =
    DeclareUnboundLeaf({}, {CommonStep::kLayoutRules, CommonStep::kScale});

}  // namespace

UI_LumoPlaceHolderAdapter::UI_LumoPlaceHolderAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request) {
  const auto placeHolder = AdoptOrCreate<qelui::controls::UI_PlaceHolder>(request, mWidth, mHeight,
                                                                          mName, Localized(mAlt));
  TakeControl(*placeHolder);
  request.View().AddToParent(request.parent, placeHolder);
  placeHolder->UI_Show(true);
}

void UI_LumoPlaceHolderAdapter::measure(tamrel::extents_t& extents) const {
  extents.width() = mWidth;
  extents.height() = mHeight;
}

const WidgetDeclaration& UI_LumoPlaceHolderAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
