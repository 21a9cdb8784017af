#pragma once

#include <qelui/skins/SkinGeneration.h>

namespace test_support {

// Runs the skins of another generation for as long as it lives.
class ScopedSkinGeneration {
 public:
  explicit ScopedSkinGeneration(int generation) { qelui::skins::SetSkinGeneration(generation); }
  ScopedSkinGeneration(const ScopedSkinGeneration&) = delete;
  ScopedSkinGeneration& operator=(const ScopedSkinGeneration&) = delete;
  ~ScopedSkinGeneration() { qelui::skins::SetSkinGeneration(mOuter); }

 private:
  int mOuter = qelui::skins::GetSkinGeneration();
};

}  // namespace test_support
