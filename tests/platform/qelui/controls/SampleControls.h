#pragma once

#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/utility/PainterImageResourceCache.h>

#include <concepts>

namespace test_support {

// Supplies an icon of 16 by 16 pixels.
inline void SupplyIcon(qelui::controls::UI_PictureSupplyMessage& message) {
  const bool dark = message.GetIconType() == qelui::ui::IconType::kForDarkTheme;
  message.SetImage(qelui::utility::GetSharedImage(dark ? "link_D" : "link"));
}

// A control with `text`, which may mark a mnemonic, as its text or else as its tooltip. One that
// shows a picture gets an icon.
template <typename Control>
boost::intrusive_ptr<Control> MakeSample(const qelcore::UTF16String& text) {
  auto control = qelcore::utility::MakeRef<Control>();
  if constexpr (std::derived_from<Control, qelui::controls::UI_StaticText>) {
    control->SetValue(control->UI_ProcessStringAndSetMnemonic(text));
  } else if constexpr (requires { control->SetText(text); }) {
    control->SetText(control->UI_ProcessStringAndSetMnemonic(text));
  } else {
    control->UI_SetToolTip(text);
  }
  if constexpr (std::derived_from<Control, qelui::controls::DefaultImageHandler>) {
    control->SetImageSupplyFunction(SupplyIcon);
  }
  return control;
}

}  // namespace test_support
