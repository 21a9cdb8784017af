#pragma once

#include <qelcore/config/Export.h>

namespace qelui::skins {

// The generation of skins in use, on which default sizes and gaps depend. It is 7 unless the host
// sets another, which it must do before it creates a view.
QELVESKLUMO_API int GetSkinGeneration();
QELVESKLUMO_API void SetSkinGeneration(int generation);

QELVESKLUMO_API bool IsRunningV7OrBeyond();

}  // namespace qelui::skins
