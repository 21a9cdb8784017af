#include <qelvesklumo/view/widget/CommonParameters.h>

#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::ui;
using qelui::controls::SizeVariation;

int ReadPixels(const dictionary_t& params, name_t key) {
  const double length =
      std::clamp<double>(value_or(params, key, 0.0), -kMaxPixelLength, kMaxPixelLength);
  return qelcore::geom::ToPixels(length == length ? static_cast<float>(length) : 0.0F);
}

LayoutBinding ReadLayoutBinding(const dictionary_t& params) {
  static constexpr std::pair<name_t, LayoutBindingFlag> kFlags[] = {
      {"bindLeft"_name, kBindLeft},
      {"bindTop"_name, kBindTop},
      {"bindRight"_name, kBindRight},
      {"bindBottom"_name, kBindBottom},
      {"centerHorizontal"_name, kCenterHorizontal},
      {"centerVertical"_name, kCenterVertical},
  };
  LayoutBinding binding;
  for (const auto& [key, flag] : kFlags) {
    binding.Set(flag, value_or(params, key, false));
  }
  return binding;
}

qelui::ScaleMatrixT<float> ReadScale(const dictionary_t& params) {
  const float scale = value_or(params, "scale"_name, 1.0F);
  return {.scale = {scale, scale}};
}

DialogResize ReadDialogResize(const dictionary_t& params) {
  const auto policy = value_or<name_t>(params, "dialog_resize"_name);
  if (policy == "always"_name) return DialogResize::kAlways;
  if (policy == "never"_name) return DialogResize::kNever;
  return DialogResize::kIfNewNameLarger;
}

std::optional<TextSizeID> ReadThemeFontSize(const dictionary_t& params) {
  const auto size = value_or<name_t>(params, "theme_font_size"_name);
  if (size == "large"_name) return kTextSizeDefault;
  if (size == "small"_name) return kTextSizeSmall;
  if (size == "title"_name) return kTextSizeTitle;
  return std::nullopt;
}

std::optional<float> ReadFontSize(const dictionary_t& params) {
  if (float size = 0; tamrel::get_value(params, "font_size"_name, size)) return size;
  return std::nullopt;
}

}  // namespace

CommonParameters::CommonParameters(const dictionary_t& params, bool useVantorPolicy,
                                   bool fitImageSize)
    : CommonParameters(params, useVantorPolicy, fitImageSize, ReadImage(params)) {}

CommonParameters::ImageParameter CommonParameters::ReadImage(const dictionary_t& params) {
  ImageParameter image;
  image.mIsComplete = ReadImageParameter(params, image.mStates);
  return image;
}

CommonParameters::CommonParameters(const dictionary_t& params, bool useVantorPolicy,
                                   bool fitImageSize, ImageParameter image)
    : mWidth(ReadPixels(params, "width"_name)),
      mHeight(ReadPixels(params, "height"_name)),
      mRequestedWidth(std::max(mWidth, 0)),
      mRequestedHeight(std::max(mHeight, 0)),
      mLeftSpace(ReadPixels(params, "leftSpace"_name)),
      mTopSpace(ReadPixels(params, "topSpace"_name)),
      mIndentSteps(useVantorPolicy ? value_or(params, "indentSteps"_name, 0) : 0),
      mSpacingOverride(value_or<name_t>(params, "spacing"_name)),
      mLayoutChildren(value_or(params, "layoutChildren"_name, false)),
      mLayoutBinding(ReadLayoutBinding(params)),
      mTransform(ReadScale(params)),
      mDialogResize(ReadDialogResize(params)),
      mWantsFocus(value_or(params, "wants_focus"_name, true)),
      mSetDefaultFocus(value_or(params, "set_default_focus"_name, false)),
      mCommitButton(value_or(params, "commit_button"_name, false)),
      mCommitAppearance(value_or(params, "commit_appearance"_name, false)),
      mTabWeight(value_or(params, "tab_weight"_name, 0)),
      mAlt(ReadText(params, "alt"_name)),
      mValueHover(value_or<any_regular_t>(params, "value_hover"_name)),
      mLook(ReadControlLook(params)),
      mImageStates(std::move(image.mStates)),
      mHasImage(image.mIsComplete),
      mFitImageSize(mHasImage ? value_or(params, "fit_image_size"_name, fitImageSize)
                              : fitImageSize),
      mIsImageLabel(value_or(params, "is_image_label"_name, false)) {}

ControlLook ReadControlLook(const dictionary_t& params) {
  ControlLook look{.mThemeFontSize = ReadThemeFontSize(params),
                   .mFontSize = ReadFontSize(params),
                   .mComponentSize = GetComponentSize(params, SizeVariation::kSmall)};
  tamrel::get_value_strictly(params, "theme_name"_name, look.mThemeName);
  return look;
}

std::u16string_view GetFontStyleName(const dictionary_t& params) {
  const bool italic = value_or(params, "italic"_name, false);
  if (value_or(params, "bold"_name, false)) return italic ? u"Bold Italic" : u"Bold";
  return italic ? u"Italic" : u"";
}

SizeVariation GetComponentSize(const dictionary_t& params, SizeVariation fallback) {
  const auto size = value_or<std::string>(params, "component_size"_name);
  if (size == "small") return SizeVariation::kSmall;
  if (size == "medium") return SizeVariation::kMedium;
  return fallback;
}

}  // namespace qelvesklumo
