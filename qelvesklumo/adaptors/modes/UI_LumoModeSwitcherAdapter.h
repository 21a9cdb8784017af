#pragma once

#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <string_view>

namespace qelvesklumo {

// "mode_switcher": a bar of modes whose chosen "value" is the widget's. Its items, its collapsed
// state, the width that the user prefers, how much wider it would like to be and whether it shows
// its names in upper case may each follow a cell; the user's choices write back to them.
class UI_LumoModeSwitcherAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoModeSwitcherAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Ignores the name @__ignore_this_value__.
  void display(const any_regular_t& value);
  void measure(tamrel::extents_t& extents);

 private:
  void Show(const any_regular_t& value) override { mSwitcher->SetValue(value); }
  float GetMinimumWidth(const ParsedParameters& params) const;
  // A layout-sheet parameter binds only an interface cell of the layout sheet.
  void BindLayoutCells(const DeclaredRequest& request);
  void BindItems(const DeclaredRequest& request);
  // An array, or a cell of the property model that holds one; another type is reported.
  void BindActions(const DeclaredRequest& request, const ParameterInfo& parameter,
                   bool (controls::UI_ModeSwitcher::*set)(const array_t&),
                   std::string_view wrongType);

  void ChangeNotifier();
  void UserPreferredWidthChangeNotifier(
      const qelui::controls::UI_InteractiveControlChangedMessage& message);
  void CollapsedChangeNotifier();
  void WidthShortageChangeNotifier(
      const controls::UI_ModeSwitcher::WidthShortageChangedMessage& message);

  controls::UI_ModeSwitcherSharedPtr mSwitcher;
  float mBarWidth = 0;  // What "characters" asks for, at least the collapsed bar.
  tamrel::setter_t<array_t> mItemsSetter;
  tamrel::setter_t<double> mUserPreferredWidthSetter;
  tamrel::setter_t<double> mWidthShortageSetter;
  tamrel::setter_t<bool> mCollapsedSetter;
};

}  // namespace qelvesklumo
