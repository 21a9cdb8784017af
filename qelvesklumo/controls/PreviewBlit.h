#pragma once

// The one call through which a host renders into a preview: the preview widget asks the host's
// colour management for pixels, handing it the state whose "identifier" names its drawing area,
// and the host answers with tiles. The caller owns the pixels; the area copies them. UI thread
// only.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/string.hpp>

namespace qelvesklumo::controls {

// How a host delivers a preview's pixels, from the UI thread: `identifier` names the drawing area
// (the "identifier" of the preview's state) and `parameters` holds one tile, which the area paints
// before this returns, so that the tile's pixels need live no longer:
//   "buffer"  a pointer to the first of the tile's "width" x "height" pixels, rows of "width" x 4
//             bytes, each pixel alpha, red, green and blue
//   "left", "top", "width", "height"  numbers, in the area's pixels
// An identifier that no open area has is ignored, and so are null arguments, which are reported.
// A missing entry of the tile throws std::out_of_range, and an entry of another type
// tamrel::bad_cast; the area is then left as it was. A tile with a null buffer or an empty side
// paints nothing.
QELVESKLUMO_API void async_blit(const tamrel::string_t* identifier,
                                const tamrel::dictionary_t* parameters);

}  // namespace qelvesklumo::controls
