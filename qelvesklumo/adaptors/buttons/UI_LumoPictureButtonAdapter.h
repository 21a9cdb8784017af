#pragma once

#include <qelui/controls/UI_PictureButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoButtonAdapter.h>

namespace qelvesklumo {

// A push button that shows only a picture. It starts at the size of its picture, or at "width" and
// "height", and from then on asks for the size that it was last given.
class UI_LumoPictureButtonAdapter final : public UI_LumoButtonAdapter {
 public:
  explicit UI_LumoPictureButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) override;

 private:
  qelui::controls::UI_PictureButton& GetControl() const override { return *mPictButton; }

  void SetupPicture(const ParsedParameters& params);

  boost::intrusive_ptr<qelui::controls::UI_PictureButton> mPictButton;
};

}  // namespace qelvesklumo
