/*
 * Declares a button whose titles appear as link text; it hands its control to the base class,
 * which runs the clicks and keys.
 */
#pragma once

#include <qelui/controls/UI_HotTextButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTitledButtonAdapter.h>

namespace qelvesklumo {

// A push button that looks like a link.
class UI_LumoHotTextButtonAdapter final : public UI_LumoTitledButtonAdapter {
 public:
  explicit UI_LumoHotTextButtonAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Makes room for the largest title of any state, so changing modifiers needs no new layout.
  void measure(tamrel::extents_t& extents) override;

 private:
  qelui::controls::UI_HotTextButton& GetControl() const override { return *mHotTextButton; }

  boost::intrusive_ptr<qelui::controls::UI_HotTextButton> mHotTextButton;
};

}  // namespace qelvesklumo
