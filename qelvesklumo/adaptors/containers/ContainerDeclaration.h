#pragma once

#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <span>
#include <string_view>

namespace qelvesklumo {

// What most widgets of this folder declare: their own parameters and the common steps that their
// control takes, arithmetic of their own for a measure, and no label. A container's entries are
// its children; one that binds a cell says which.
constexpr WidgetDeclaration DeclareContainer(ParameterList parameters, CommonSteps steps,
                                             WidgetBinding binding = WidgetBinding::kNone,
                                             std::span<const CheckWaiver> waivers = {}) {
  return {.mParameters = parameters,
          .mSteps = steps,
          .mMeasure = MeasureRule::kOwn,
          .mItems = ItemSource::kChildren,
          .mBinding = binding,
          .mWaivers = waivers};
}

// A leaf that binds no cell.
constexpr WidgetDeclaration DeclareUnboundLeaf(ParameterList parameters, CommonSteps steps,
                                               MeasureRule measure = MeasureRule::kOwn) {
  return {.mParameters = parameters,
          .mSteps = steps,
          .mMeasure = measure,
          .mBinding = WidgetBinding::kNone};
}

// The same declaration, of a widget whose adapter keeps its control in `member`.
constexpr WidgetDeclaration KeptIn(WidgetDeclaration declaration, std::string_view member) {
  declaration.mControlMember = member;
  return declaration;
}

}  // namespace qelvesklumo
