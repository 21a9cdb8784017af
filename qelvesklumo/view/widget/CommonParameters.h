#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelui/controls/SizedComponent.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>

#include <optional>
#include <string>
#include <string_view>

namespace qelvesklumo {

// When a new text from a cell has the view laid out again: "dialog_resize" is @always, @never or,
// by default, @if_new_name_larger.
enum class DialogResize { kAlways, kNever, kIfNewNameLarger };

// What the common parameters ask of a control's look. "theme_name" throws bad_cast unless it is a
// string.
struct ControlLook {
  std::optional<qelui::ui::TextSizeID> mThemeFontSize;  // "theme_font_size"
  std::optional<float> mFontSize;                       // "font_size", in pixels
  qelui::controls::SizeVariation mComponentSize;        // "component_size"
  std::string mThemeName;                               // "theme_name"

  bool IsDefault() const {
    return !mThemeFontSize && !mFontSize &&
           mComponentSize == qelui::controls::SizeVariation::kSmall && mThemeName.empty();
  }
};

QELVESKLUMO_API ControlLook ReadControlLook(const dictionary_t& params);

// The parameters that mean the same for every widget, read once when the widget is made. A value of
// another type counts as absent, unless its declaration says otherwise. They are the script's: an
// adapter that needs another size or tooltip keeps its own.
struct QELVESKLUMO_API CommonParameters {
  CommonParameters(const dictionary_t& params, bool useVantorPolicy, bool fitImageSize);

  // "width" and "height", 0 if absent, at most kMaxPixelLength; the requested pair is never
  // negative.
  const int mWidth;
  const int mHeight;
  const int mRequestedWidth;
  const int mRequestedHeight;

  const int mLeftSpace;
  const int mTopSpace;
  const int mIndentSteps;         // Only under the Vantor policy.
  const name_t mSpacingOverride;  // A "spacing" that is given by name.
  const bool mLayoutChildren;
  const qelui::ui::LayoutBinding mLayoutBinding;
  const qelui::ScaleMatrixT<float> mTransform;
  const DialogResize mDialogResize;

  const bool mWantsFocus;
  const bool mSetDefaultFocus;
  const bool mCommitButton;
  const bool mCommitAppearance;
  const int mTabWeight;

  const qelcore::UTF16String mAlt;  // The tooltip, not yet localized.
  const any_regular_t mValueHover;
  const ControlLook mLook;

  const dictionary_t mImageStates;
  const bool mHasImage;
  const bool mFitImageSize;
  const bool mIsImageLabel;

 private:
  struct ImageParameter {
    dictionary_t mStates;
    bool mIsComplete = false;
  };
  static ImageParameter ReadImage(const dictionary_t& params);

  CommonParameters(const dictionary_t& params, bool useVantorPolicy, bool fitImageSize,
                   ImageParameter image);
};

// The size that a widget's own "width" and "height" ask for, neither of them negative.
QELVESKLUMO_API qelui::PointF32 ReadRequestedSize(const ParsedParameters& params,
                                                  const Parameter<int>& width,
                                                  const Parameter<int>& height);

// The style that "bold" and "italic" ask for; empty for neither.
QELVESKLUMO_API std::u16string_view GetFontStyleName(const dictionary_t& params);
inline std::u16string_view GetFontStyleName(const ParsedParameters& params) {
  return GetFontStyleName(params.GetDictionary());
}

// "component_size" is the string "small" or "medium".
QELVESKLUMO_API qelui::controls::SizeVariation GetComponentSize(
    const dictionary_t& params, qelui::controls::SizeVariation fallback);
QELVESKLUMO_API qelui::controls::SizeVariation GetComponentSize(
    const ParsedParameters& params, qelui::controls::SizeVariation fallback);

}  // namespace qelvesklumo
