#pragma once

#include <qelcore/string/Strings.h>
#include <qelui/controls/SizedComponent.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/utility/Values.h>

#include <optional>
#include <string_view>

namespace qelvesklumo {

// When a new text from a cell has the view laid out again: "dialog_resize" is @always, @never or,
// by default, @if_new_name_larger.
enum class DialogResize { kAlways, kNever, kIfNewNameLarger };

// The parameters that mean the same for every widget. A value of the wrong type counts as absent.
struct CommonParameters {
  CommonParameters(const dictionary_t& params, bool useVantorPolicy, bool fitImageSize);

  // "width" and "height", 0 if absent. An adapter may put its own defaults in the first pair; the
  // second is never negative.
  int mWidth;
  int mHeight;
  int mRequestedWidth;
  int mRequestedHeight;

  int mLeftSpace;
  int mTopSpace;
  int mIndentSteps;         // Only under the Vantor policy.
  name_t mSpacingOverride;  // A "spacing" that is given by name.
  bool mLayoutChildren;
  qelui::ui::LayoutBinding mLayoutBinding;
  qelui::ScaleMatrixT<float> mTransform;
  DialogResize mDialogResize;

  bool mWantsFocus;
  bool mSetDefaultFocus;
  bool mCommitButton;
  bool mCommitAppearance;
  int mTabWeight;

  qelcore::UTF16String mAlt;  // The tooltip, not yet localized.
  any_regular_t mValueHover;
  std::optional<qelui::ui::TextSizeID> mThemeFontSize;
  qelui::controls::SizeVariation mComponentSize;

  dictionary_t mImageStates;
  bool mHasImage;
  bool mFitImageSize;
  bool mIsImageLabel;
};

// The style that "bold" and "italic" ask for; empty for neither.
std::u16string_view GetFontStyleName(const dictionary_t& params);

// "component_size" is the string "small" or "medium".
qelui::controls::SizeVariation GetComponentSize(const dictionary_t& params,
                                                qelui::controls::SizeVariation fallback);

}  // namespace qelvesklumo
