#pragma once

#include <qelui/controls/UI_HotTextNumber.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "inline_edit_number": the number in a cell as a hot text, which the user scrubs by dragging or
// edits in place, with "label" (or "postLabel") after it and the name before it. An empty cell
// shows a dash. Each step of an edit after its beginning sets the cell, also to the same number.
class UI_LumoHotTextNumberAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  // Throws std::logic_error for a "min_max_filter" whose minimum is above its maximum, after
  // setting both.
  explicit UI_LumoHotTextNumberAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void SetupPostLabel(const DeclaredRequest& request);
  void SetupRange(const DeclaredRequest& request);
  void SetupSteps(const ParsedParameters& params);
  void SetupCaption(const DeclaredRequest& request);
  void SetMinMax(const dictionary_t& filter);

  // Throws std::logic_error for a value that is neither a number nor empty.
  void Show(const any_regular_t& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  qelui::controls::UI_HotTextNumberSharedPtr mHotTextNumber;
  int mLeastWidth;    // "width", or else 40: what it measures at least.
  int mMaxWidth = 0;  // No bound if 0.
};

}  // namespace qelvesklumo
