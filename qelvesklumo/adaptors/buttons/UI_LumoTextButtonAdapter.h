#pragma once

#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTitledButtonAdapter.h>

namespace qelvesklumo {

// The ordinary push button. It is at least "min_characters" digits wide, and follows a "name" cell.
class UI_LumoTextButtonAdapter final : public UI_LumoTitledButtonAdapter {
 public:
  static constexpr Parameter<int> kMinCharacters{"min_characters"_name, 8,
                                                 "The least width of a text button, in digits."};
  static constexpr Parameter<bool> kAutoFit{"auto_fit"_name, false,
                                            "Lets a commit button be as small as its text."};

  explicit UI_LumoTextButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) override;

 private:
  qelui::controls::UI_TextButton& GetControl() const override { return *mTextButton; }
  void SetDynamicName(const any_regular_t& value) override;

  boost::intrusive_ptr<qelui::controls::UI_TextButton> mTextButton;
  int mMinCharacters;
  bool mAutoFit;  // A commit button may be smaller than others of its kind.
};

}  // namespace qelvesklumo
