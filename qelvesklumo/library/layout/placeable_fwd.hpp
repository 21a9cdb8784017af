/*
 * Declares the placeables for code that needs no full definitions.
 */
#pragma once

namespace tamrel {

struct extents_t;
struct place_data_t;

struct placeable;
struct placeable_twopass;

using poly_placeable_t = placeable;
using poly_placeable_twopass_t = placeable_twopass;

}  // namespace tamrel
