#pragma once

#include <qelui/controls/UI_PictureButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoButtonAdapter.h>

namespace qelvesklumo {

// A push button that shows only a picture. It starts at the size of its picture, or at "width" and
// "height", and from then on asks for the size that it was last given.
class UI_LumoPictureButtonAdapter final : public UI_LumoButtonAdapter {
 public:
  static constexpr Parameter<bool> kShowHoldIcon{"show_hold_icon"_name, false,
                                                 "A corner mark on the picture."};
  static constexpr Parameter<bool> kInnerBevel{"button_inner_bevel"_name, kNoDefault,
                                               "Outlines the inner bevel of the border."};
  static constexpr Parameter<bool> kOuterBevel{"button_outer_bevel"_name, kNoDefault,
                                               "Outlines its outer bevel."};
  static constexpr Parameter<bool> kInsetUndrawnSpace{"inset_undrawn_space"_name, kNoDefault,
                                                      "Insets the room that it leaves undrawn."};

  explicit UI_LumoPictureButtonAdapter(const WidgetRequest& request);

  void measure(tamrel::extents_t& extents) override;

 private:
  qelui::controls::UI_PictureButton& GetControl() const override { return *mPictButton; }

  void ApplyBorder(const dictionary_t& params) const;
  void ApplyBevelSettings(const dictionary_t& params) const;
  void SetupPicture(const dictionary_t& params);

  boost::intrusive_ptr<qelui::controls::UI_PictureButton> mPictButton;
};

}  // namespace qelvesklumo
