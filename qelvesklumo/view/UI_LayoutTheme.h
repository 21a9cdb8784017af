#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/utility/Values.h>

#include <cstdint>
#include <vector>

namespace qelvesklumo {

// The metrics of one kind of container under one theme, in pixels.
struct ThemeEntry {
  name_t mThemeName;
  name_t mContainerName;  // Empty for the theme's fallback.
  std::int32_t mTopMargin = 0;
  std::int32_t mLeftMargin = 0;
  std::int32_t mBottomMargin = 0;
  std::int32_t mRightMargin = 0;
  std::int32_t mSpacing = 0;  // Between children.
  std::int32_t mExtra = 0;    // Between a control and its label.
};

// The value, under one theme, of a spacing that scripts can name.
struct SpacingOverride {
  name_t mSpacingName;
  name_t mThemeName;  // Empty for the spacing's fallback.
  std::int32_t mValue = 0;
};

// The margins and spacings that containers take from their view's theme. There is one set of tables
// for the classic skins and one for generation 7 and later; finding and adding a row use the set of
// the generation that is running at that moment.
class QELVESKLUMO_API UI_LayoutTheme {
 public:
  explicit UI_LayoutTheme(bool loadDefaults);

  // Both replace the tables of both generations: by the built-in ones, or by empty ones.
  void LoadDefaultTheme();
  void ResetTheme();

  // The first row with both names or, failing that, the last fallback row. The reference is valid
  // until the theme is changed. Both throw std::runtime_error if there is neither.
  const ThemeEntry& GetThemeEntry(name_t theme, name_t container) const;
  const SpacingOverride& GetSpacingOverride(name_t spacing, name_t theme) const;

  // Both append a row and, unless `appendOnly` is set, remove older rows with the same two names.
  void AddThemeEntry(ThemeEntry entry, bool appendOnly);
  void AddSpacingOverride(SpacingOverride spacing, bool appendOnly);

 private:
  struct Tables {
    std::vector<ThemeEntry> mThemeEntries;
    std::vector<SpacingOverride> mSpacingOverrides;
  };

  Tables& RunningTables();
  const Tables& RunningTables() const;

  Tables mClassic;
  Tables mV7;
};

}  // namespace qelvesklumo
