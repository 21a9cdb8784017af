#include <qelvesklumo/adaptors/pictures/UI_LumoStaticImageAdapter.h>

#include <qelui/skins/SkinUtilities.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <cmath>

namespace qelvesklumo {
namespace {

using controls::UI_ColorManagedImage;

constexpr int kDefaultSide = 50;

constexpr auto kWidth = shared::kWidth.WithDefault(
    kDefaultSide, "The width until there is a picture, in pixels; then it takes the picture's.");
constexpr auto kHeight = shared::kHeight.WithDefault(
    kDefaultSide, "The height until there is a picture, in pixels; then it takes the picture's.");
constexpr auto kColorManaged = shared::kColorManaged.WithMeaning(
    "The host's colour management makes the picture of the cell's value, whatever it is.");
constexpr auto kDisplayDisable = shared::kDisplayDisable.WithMeaning(
    "Shows the picture faded, as a disabled control does, for good.");
constexpr Parameter<bool> kBorder{"border"_name, false, "A black line around the picture."};
constexpr auto kUsePadding =
    shared::kUsePadding.WithMeaning("A white line inside the black one; nothing without `border`.");
constexpr auto kBindView = shared::kBindView.WithMeaning(
    "The cell that names the picture: a string, or a dictionary of looks.");

constexpr ParameterInfo kParameters[] = {
    kBindView, kWidth, kHeight, kColorManaged, kDisplayDisable, kBorder, kUsePadding,
};

// A picture takes no keyboard, and has no font or size of its own.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mLabel = LabelKind::kPlain,
    .mMeasure = MeasureRule::kOwn,
    .mBinding = WidgetBinding::kViewOnly,
    .mViewKey = kBindView.mName,
};

}  // namespace

UI_LumoStaticImageAdapter::UI_LumoStaticImageAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mStaticImage(AdoptOrCreate<UI_ColorManagedImage>(request)),
      mSize(ReadRequestedSize(request.arguments, kWidth, kHeight)),
      mColorManaged(kColorManaged(request.arguments)) {
  const ParsedParameters& params = request.arguments;
  mStaticImage->SetDisplayBorder(kBorder(params));
  mStaticImage->SetDisplayInset(kUsePadding(params));
  SupplyImages(*mStaticImage);
  if (kDisplayDisable(params)) {
    mStaticImage->SetAlpha(qelui::skins::utilities::GetDefaultDisabledImageAlphaColor().alpha);
  }
  mStaticImage->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  CreateDeclaredLabel(request, *mStaticImage);
  Install(request, *mStaticImage);
}

tamrel::layout_attributes_t UI_LumoStaticImageAdapter::GetDefaultLayoutAttributes() const {
  tamrel::layout_attributes_t attributes;
  attributes.horizontal().guide_mask_m = GetUseVantorPolicy();
  return attributes;
}

void UI_LumoStaticImageAdapter::measure(tamrel::extents_t& extents) {
  const qelui::RectI32 picture = mStaticImage->GetImageRect();
  const qelui::PointF32 size =
      picture.width * picture.height != 0
          ? qelui::PointF32{static_cast<float>(picture.width), static_cast<float>(picture.height)}
          : mSize;
  float frame = 0;
  if (mStaticImage->GetDisplayBorder()) frame = mStaticImage->GetDisplayInset() ? 4 : 2;
  extents.width() = static_cast<int>(std::ceil(size.x) + frame);
  extents.height() = static_cast<int>(std::ceil(size.y) + frame);
  CalculateBaselines(extents, size,
                     mStaticImage->UI_GetCurrentTheme().GetFontSize(
                         qelui::controls::UI_ControlView::DefaultTextSizeId()));
  AddControlGuide(extents);
}

void UI_LumoStaticImageAdapter::display(const any_regular_t& value) {
  if (mColorManaged) {
    mStaticImage->SetValue(qelcore::utility::MakeRef<RegularImage>(value));
    return;
  }
  if (const auto* states = value.get_if<dictionary_t>()) {
    mStates = *states;
  } else {
    mStates = dictionary_t{{"normal"_name, value}};
  }
  ReadImageSet(mStates);
  mStaticImage->UI_Invalidate();
}

void UI_LumoStaticImageAdapter::GetImage(qelui::controls::UI_PictureSupplyMessage& message) const {
  AnswerWithImage(message,
                  GetImageNameForState(mStates, message.GetStateFlags(), message.GetIconType()));
}

const WidgetDeclaration& UI_LumoStaticImageAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
