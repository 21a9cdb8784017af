/*
 * Holds one number for the whole process, read afresh by each query and written without a lock.
 */
#include <qelui/skins/SkinGeneration.h>

namespace qelui::skins {
namespace {

int gGeneration = 7;

}  // namespace

int GetSkinGeneration() { return gGeneration; }

void SetSkinGeneration(int generation) { gGeneration = generation; }

bool IsRunningV7OrBeyond() { return gGeneration >= 7; }

}  // namespace qelui::skins
