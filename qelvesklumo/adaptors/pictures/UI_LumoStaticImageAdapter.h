#pragma once

#include <qelvesklumo/controls/UI_ColorManagedImage.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "image": the picture that the cell of "bind_view" names, or a dictionary that names one for
// each look (see ImageStates.h); with "color_managed", whatever the colour management makes of
// the cell's value. It only shows; the sheet never disables it.
class UI_LumoStaticImageAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoStaticImageAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Under the Vantor policy, it takes no part in the guides of labels.
  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;

  // The picture's size, or else "width" by "height"; and the frame around it.
  void measure(tamrel::extents_t& extents);
  void display(const any_regular_t& value);

 private:
  void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const override;

  boost::intrusive_ptr<controls::UI_ColorManagedImage> mStaticImage;
  qelui::PointF32 mSize;
  bool mColorManaged;
  dictionary_t mStates;
};

}  // namespace qelvesklumo
