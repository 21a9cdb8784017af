#pragma once

#include <qelvesklumo/view/UI_LayoutTheme.h>
#include <qelvesklumo/library/layout/layout_attributes.hpp>

#include <optional>

namespace qelvesklumo {

// What the layout theme says about one widget.
class ThemeMetrics {
 public:
  // An empty `theme` or `spacing` says nothing. Throws std::runtime_error if one of them is
  // unknown.
  ThemeMetrics(name_t theme, name_t container, name_t spacing);

  void ApplySpacing(tamrel::layout_attributes_t& attributes) const;
  void ApplyMargins(tamrel::layout_attributes_t& attributes) const;
  int GetLabelGap() const { return mEntry ? mEntry->mExtra : 0; }

 private:
  std::optional<ThemeEntry> mEntry;
  std::optional<int> mSpacing;
};

}  // namespace qelvesklumo
