#pragma once

#include <qelui/skins/SkinManager.h>

#include <string>

namespace test_support {

// For as long as it lives, the default skin set gives `Control` the skin `skin`, registered here,
// or none for null. Then the set has the skin it had before.
template <typename Control>
class ScopedSkin {
 public:
  explicit ScopedSkin(const qelui::skins::core::SkinBase* skin)
      : mSet(qelui::skins::core::SkinManager::GetDefaultSet()) {
    if (const auto* before = mSet.GetSkin<Control>()) mBefore = before->GetName();
    if (skin) qelui::skins::core::SkinManager::RegisterSkin(*skin);
    Use(skin ? skin->GetName() : "");
  }
  ScopedSkin(const ScopedSkin&) = delete;
  ScopedSkin& operator=(const ScopedSkin&) = delete;
  ~ScopedSkin() { Use(mBefore); }

 private:
  void Use(const std::string& name) {
    mSet.AddSkinsToSet({{qelui::skins::core::SkinKey<Control>(), name}});
  }

  qelui::skins::core::SkinSet& mSet;
  std::string mBefore;
};

}  // namespace test_support
