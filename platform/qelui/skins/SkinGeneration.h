#pragma once

namespace qelui::skins {

// The generation of skins in use, on which default sizes and gaps depend. It is 7 unless the host
// sets another, which it must do before it creates a view.
int GetSkinGeneration();
void SetSkinGeneration(int generation);

bool IsRunningV7OrBeyond();

}  // namespace qelui::skins
