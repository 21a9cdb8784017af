#include <qelvesklumo/view/widget/CommonParameters.h>

#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::ui;
using qelui::controls::SizeVariation;

using enum ParameterType;

using shared::kBold;
using shared::kHeight;
using shared::kItalic;
using shared::kWantsFocus;
using shared::kWidth;

constexpr PixelParameter<int> kLeftSpace{"leftSpace"_name, 0,
                                         "Under the Vantor policy, room at the left."};
constexpr PixelParameter<int> kTopSpace{"topSpace"_name, 0, "Under the Vantor policy, room above."};
constexpr Parameter<int> kIndentSteps{"indentSteps"_name, 0,
                                      "Under the Vantor policy, indents by that many check boxes."};
constexpr Parameter<name_t> kSpacing{"spacing"_name, kNoDefault, "A gap named by the theme."};
constexpr Parameter<bool> kLayoutChildren{"layoutChildren"_name, false,
                                          "Under the Vantor policy, the control lays out its own."};
constexpr Parameter<bool> kBindLeftEdge{
    "bindLeft"_name, false, "Under the Vantor policy, keeps the left edge to the parent's."};
constexpr Parameter<bool> kBindTopEdge{
    "bindTop"_name, false, "Under the Vantor policy, keeps the top edge to the parent's."};
constexpr Parameter<bool> kBindRightEdge{"bindRight"_name, false,
                                         "Under the Vantor policy, keeps the right edge."};
constexpr Parameter<bool> kBindBottomEdge{"bindBottom"_name, false,
                                          "Under the Vantor policy, keeps the bottom edge."};
constexpr Parameter<bool> kCentersHorizontally{"centerHorizontal"_name, false,
                                               "Under the Vantor policy, centres it across."};
constexpr Parameter<bool> kCentersVertically{"centerVertical"_name, false,
                                             "Under the Vantor policy, centres it down."};
constexpr Parameter<float> kScale{"scale"_name, 1, "Enlarges the control, without making room."};
constexpr Parameter<name_t> kDialogResize{"dialog_resize"_name, kNoDefault,
                                          "Whether a text from a cell lays the view out again."};
constexpr Parameter<bool> kSetDefaultFocus{"set_default_focus"_name, false,
                                           "It has the focus when the view opens."};
constexpr Parameter<bool> kCommitButton{"commit_button"_name, false,
                                        "Sized and drawn as the button that ends a dialog."};
constexpr Parameter<bool> kCommitAppearance{"commit_appearance"_name, false,
                                            "Drawn as the button that ends a dialog."};
constexpr Parameter<int> kTabWeight{"tab_weight"_name, 0, "Where it comes in the order of Tab."};
constexpr Parameter<qelcore::UTF16String> kAlt{"alt"_name, kNoDefault, "The tooltip."};
constexpr Parameter<any_regular_t> kValueHover{
    "value_hover"_name, kNoDefault, "Is set into the cell hover while the pointer is over it."};
constexpr Parameter<name_t> kThemeFontSize{"theme_font_size"_name, "large"_name,
                                           "The ordinary font, @small or @title."};
constexpr Parameter<float> kFontSize{"font_size"_name, kNoDefault,
                                     "The size of the font in pixels."};
constexpr Parameter<std::string> kComponentSize{"component_size"_name, "small",
                                                "'medium' is larger."};
constexpr auto kThemeName =
    Parameter<std::string>{"theme_name"_name, kNoDefault, "The theme of the control."}.Required();
constexpr Parameter<bool> kFitImageSize{"fit_image_size"_name, true,
                                        "Shrinks a picture that is too large."};
constexpr Parameter<bool> kIsImageLabel{"is_image_label"_name, false,
                                        "The text of label names a picture."};

// The keys of every widget that other parts of the base and the factory read.
constexpr ParameterInfo kCommonParameters[] = {
    shared::kBind,
    shared::kBindView,
    shared::kBindController,
    {"touch"_name, kCells, kNoDefault,
     "Cells that count as just edited whenever this one is; an array that holds anything but "
     "names fails."},
    Parameter<any_regular_t>{"name"_name, kNoDefault,
                             "The widget's own text, or a cell that the text follows.", kText}
        .Required(),
    Parameter<any_regular_t>{"label"_name, kNoDefault, "A label at the left.", kText}.Required(),
    kAlt,
    kDialogResize,
    kWidth,
    kHeight,
    kComponentSize,
    kThemeFontSize,
    kFontSize,
    kScale,
    kIndentSteps,
    {"layout_theme"_name, kName, kNoDefault, "The theme of the whole view, from this widget on."},
    kWantsFocus,
    kSetDefaultFocus,
    kValueHover,
    {"identifier"_name, kString, kNoDefault, "The name by which the host finds the control."},
    {"parameters"_name, kDictionary, kNoDefault, "Further keys, which win over those beside it."},
    {"condition"_name, kBoolean, true, "With false the widget is not made."},
    {"betafeature"_name, kString, kNoDefault, "Made only if the host has enabled that feature."},
    {"betafeature_off"_name, kString, kNoDefault, "Made only if the host has not."},
    {"image"_name, kImage, kNoDefault, "A picture, for the widgets that show one."},
    kIsImageLabel,
    kFitImageSize,
    kThemeName,
    kLeftSpace,
    kTopSpace,
    kLayoutChildren,
    kBindLeftEdge,
    kBindTopEdge,
    kBindRightEdge,
    kBindBottomEdge,
    kCentersHorizontally,
    kCentersVertically,
    kCommitButton,
    kCommitAppearance,
    kTabWeight,
};

LayoutBinding ReadLayoutBinding(const dictionary_t& params) {
  const std::pair<const Parameter<bool>*, LayoutBindingFlag> flags[] = {
      {&kBindLeftEdge, kBindLeft},
      {&kBindTopEdge, kBindTop},
      {&kBindRightEdge, kBindRight},
      {&kBindBottomEdge, kBindBottom},
      {&kCentersHorizontally, kCenterHorizontal},
      {&kCentersVertically, kCenterVertical},
  };
  LayoutBinding binding;
  for (const auto& [parameter, flag] : flags) {
    binding.Set(flag, (*parameter)(params));
  }
  return binding;
}

qelui::ScaleMatrixT<float> ReadScale(const dictionary_t& params) {
  const float scale = kScale(params);
  return {.scale = {scale, scale}};
}

DialogResize ReadDialogResize(const dictionary_t& params) {
  const name_t policy = kDialogResize(params);
  if (policy == "always"_name) return DialogResize::kAlways;
  if (policy == "never"_name) return DialogResize::kNever;
  return DialogResize::kIfNewNameLarger;
}

std::optional<TextSizeID> ReadThemeFontSize(const dictionary_t& params) {
  const auto size = kThemeFontSize.Find(params);
  if (size == "large"_name) return kTextSizeDefault;
  if (size == "small"_name) return kTextSizeSmall;
  if (size == "title"_name) return kTextSizeTitle;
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
    : mWidth(kWidth(params)),
      mHeight(kHeight(params)),
      mRequestedWidth(std::max(mWidth, 0)),
      mRequestedHeight(std::max(mHeight, 0)),
      mLeftSpace(kLeftSpace(params)),
      mTopSpace(kTopSpace(params)),
      mIndentSteps(useVantorPolicy ? kIndentSteps(params) : 0),
      mSpacingOverride(kSpacing(params)),
      mLayoutChildren(kLayoutChildren(params)),
      mLayoutBinding(ReadLayoutBinding(params)),
      mTransform(ReadScale(params)),
      mDialogResize(ReadDialogResize(params)),
      mWantsFocus(kWantsFocus(params)),
      mSetDefaultFocus(kSetDefaultFocus(params)),
      mCommitButton(kCommitButton(params)),
      mCommitAppearance(kCommitAppearance(params)),
      mTabWeight(kTabWeight(params)),
      mAlt(ReadText(params, kAlt.mName)),
      mValueHover(kValueHover(params)),
      mLook(ReadControlLook(params)),
      mImageStates(std::move(image.mStates)),
      mHasImage(image.mIsComplete),
      mFitImageSize(mHasImage ? kFitImageSize.Find(params).value_or(fitImageSize) : fitImageSize),
      mIsImageLabel(kIsImageLabel(params)) {}

ControlLook ReadControlLook(const dictionary_t& params) {
  ControlLook look{.mThemeFontSize = ReadThemeFontSize(params),
                   .mFontSize = kFontSize.Find(params),
                   .mComponentSize = GetComponentSize(params, SizeVariation::kSmall)};
  tamrel::get_value_strictly(params, kThemeName.mName, look.mThemeName);
  return look;
}

ParameterList GetCommonParameters() { return kCommonParameters; }

qelui::PointF32 ReadRequestedSize(const ParsedParameters& params, const Parameter<int>& width,
                                  const Parameter<int>& height) {
  return {static_cast<float>(std::max(width(params), 0)),
          static_cast<float>(std::max(height(params), 0))};
}

std::u16string_view GetFontStyleName(const dictionary_t& params) {
  const bool italic = kItalic(params);
  if (kBold(params)) return italic ? u"Bold Italic" : u"Bold";
  return italic ? u"Italic" : u"";
}

SizeVariation GetComponentSize(const dictionary_t& params, SizeVariation fallback) {
  const std::string size = kComponentSize.Find(params).value_or("");
  if (size == "small") return SizeVariation::kSmall;
  if (size == "medium") return SizeVariation::kMedium;
  return fallback;
}

SizeVariation GetComponentSize(const ParsedParameters& params, SizeVariation fallback) {
  return GetComponentSize(params.GetDictionary(), fallback);
}

}  // namespace qelvesklumo
