#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/values/value_types.hpp>

namespace tamrel {

// Overwrites those of `attributes` that a widget's `parameters` name, in this order:
//
//   indent                            a number; anything else is ignored
//   horizontal, vertical              an alignment
//   guide_mask                        an array of @guide_label and @guide_baseline
//   guide_balance                     the same; the guides that it names are also masked
//   placement                         a placement; without a guide_mask, a row shares its baselines
//   child_horizontal, child_vertical  an alignment
//   spacing                           a number or an array of gaps; anything else is ignored
//   margin                            a number or [top, left, bottom, right]
//
// An unknown name is ignored. Throws bad_cast for a value of the wrong type and std::logic_error
// for too short a margin array, with the earlier keys applied.
QELVESKLUMO_API void apply_layout_parameters(layout_attributes_t& attributes,
                                             const dictionary_t& parameters);

}  // namespace tamrel
