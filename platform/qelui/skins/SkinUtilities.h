#pragma once

#include <qelui/skins/SkinManager.h>
#include <qelui/ui/Theme.h>

// The choices that all skins share.
namespace qelui::skins::utilities {

constexpr ui::ColorID GetContentBackgroundColorID() { return ui::ColorID::kContentBackground; }
constexpr ui::ColorID GetDefaultTextColorID() { return ui::ColorID::kText; }
constexpr ui::ColorID GetDefaultTextDisabledColorID() { return ui::ColorID::kTextDisabled; }

inline paint::ColorRGBA GetContentBackgroundColor(const ui::Theme& theme) {
  return theme.GetColor(GetContentBackgroundColorID());
}

inline paint::ColorRGBA GetListBoxBorderColor(const ui::Theme& theme) {
  return theme.GetColor(ui::ColorID::kBorder);
}

// Its alpha is the opacity of a disabled control's picture.
constexpr paint::ColorRGBA GetDefaultDisabledImageAlphaColor() { return {1, 1, 1, 0.4F}; }

inline bool GetSkinSetSupportsSVG() { return core::SkinManager::GetDefaultSet().GetSupportsSVG(); }

}  // namespace qelui::skins::utilities
