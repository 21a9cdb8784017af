#pragma once

#include <qelui/controls/UI_PictureTextButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTitledButtonAdapter.h>

namespace qelvesklumo {

// A push button with a picture beside its name. "text_alignment" says where the two stand.
class UI_LumoPictureTextButtonAdapter final : public UI_LumoTitledButtonAdapter {
 public:
  static constexpr Parameter<name_t> kTextAlignment{
      "text_alignment"_name, kNoDefault,
      "Where the picture and the text stand: `@left`, `@center` or `@right`."};

  explicit UI_LumoPictureTextButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) override;

 private:
  qelui::controls::UI_PictureTextButton& GetControl() const override {
    return *mPictureTextButtonP;
  }

  void ApplyAlignment(name_t alignmentStr) const;

  boost::intrusive_ptr<qelui::controls::UI_PictureTextButton> mPictureTextButtonP;
};

}  // namespace qelvesklumo
