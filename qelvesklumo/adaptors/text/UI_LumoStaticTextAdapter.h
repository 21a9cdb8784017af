#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "static_text": a caption that shows the widget's "name". One of several lines wraps at the width
// that the layout gives it.
class UI_LumoStaticTextAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoStaticTextAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed);

 private:
  void SetDynamicName(const any_regular_t& value) override;
  bool Outgrows(const qelcore::UTF16String& text) const;
  int GetHeightAt(float width) const;

  int mCharacters;
  int mMaxWidth;
  bool mAdjustSingleLine;
  bool mUseStyleForHeight;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mStaticText;
};

}  // namespace qelvesklumo
