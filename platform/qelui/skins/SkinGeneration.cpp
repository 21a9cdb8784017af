#include <qelui/skins/SkinGeneration.h>

namespace qelui::skins {
namespace {

int sGeneration = 7;

}  // namespace

int GetSkinGeneration() { return sGeneration; }

void SetSkinGeneration(int generation) { sGeneration = generation; }

bool IsRunningV7OrBeyond() { return sGeneration >= 7; }

}  // namespace qelui::skins
