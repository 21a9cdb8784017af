/*
 * Shows a picture in a control that asks for its image when it needs one. The adapter keeps names
 * rather than pictures: display() stores a dictionary of names by look and invalidates the
 * control, and GetImage() answers the control's supply messages from that dictionary. With colour
 * management on, display() hands the control a value object instead and leaves the dictionary
 * alone. measure() reads the size from the picture that the control holds at that moment, so its
 * answer can change after a new value is displayed.
 */
#include <qelui/skins/SkinUtilities.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/controls/UI_ColorManagedImage.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <cmath>

namespace qelvesklumo {

// "image": the picture that the cell of "bind_view" names, or a dictionary that names one for
// each look (see ImageStates.h); with "color_managed", whatever the colour management makes of
// the cell's value. It only shows; the sheet never disables it.
class UI_LumoStaticImageAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoStaticImageAdapter(const DeclaredRequest& request);

  // Under the Vantor policy, it takes no part in the guides of labels.
  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;

  // The picture's size, or else "width" by "height"; and the frame around it.
  void measure(tamrel::extents_t& extents);
  void display(const any_regular_t& value);

 private:
  void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const override;

  boost::intrusive_ptr<controls::UI_ColorManagedImage> mStaticImage;
  // The requested "width" and "height", without the frame. They give the control its first
  // rectangle, and measure() falls back on them while the picture has no area.
  qelui::PointF32 mSize;
  bool mColorManaged;
  // Names by look, replaced whole by each display() without colour management. It stays empty when
  // mColorManaged is set.
  dictionary_t mStates;
};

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
    .mControlMember = "mStaticImage",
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
  // The fading is an alpha set once here, apart from any enabled state; display() does not touch
  // it, so it outlasts a change of picture.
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
  // A picture with either side zero counts as none: 0 by 30 gives the requested size, not a width
  // of 0.
  const qelui::PointF32 size =
      picture.width * picture.height != 0
          ? qelui::PointF32{static_cast<float>(picture.width), static_cast<float>(picture.height)}
          : mSize;
  // The frame is the total added to each dimension, both sides together. A picture of 100 by 80
  // measures 102 by 82 with the border, and 104 by 84 with the inset too; an inset without a
  // border adds nothing.
  float frame = 0;
  if (mStaticImage->GetDisplayBorder()) frame = mStaticImage->GetDisplayInset() ? 4 : 2;
  extents.width() = static_cast<int>(std::ceil(size.x) + frame);
  extents.height() = static_cast<int>(std::ceil(size.y) + frame);
  // The baselines are worked out from the size without the frame, unlike the extents set above.
  CalculateBaselines(extents, size,
                     mStaticImage->UI_GetCurrentTheme().GetFontSize(
                         qelui::controls::UI_ControlView::DefaultTextSizeId()));
  AddControlGuide(extents);
}

void UI_LumoStaticImageAdapter::display(const any_regular_t& value) {
  // This branch must return before the dictionary is touched: the value may be of any type here,
  // and is not read as a name.
  if (mColorManaged) {
    mStaticImage->SetValue(qelcore::utility::MakeRef<RegularImage>(value));
    return;
  }
  if (const auto* states = value.get_if<dictionary_t>()) {
    mStates = *states;
  } else {
    // A value that is no dictionary becomes a dictionary of one look, so that GetImage() has a
    // single form to search: "logo" is kept as {"normal": "logo"}.
    mStates = dictionary_t{{"normal"_name, value}};
  }
  ReadImageSet(mStates);
  // The new names must be in mStates before this, as the repaint may ask GetImage() for the
  // picture.
  mStaticImage->UI_Invalidate();
}

// The look is chosen anew for each message, from its state flags and icon type, so a change of
// state needs no call to display().
void UI_LumoStaticImageAdapter::GetImage(qelui::controls::UI_PictureSupplyMessage& message) const {
  AnswerWithImage(message,
                  GetImageNameForState(mStates, message.GetStateFlags(), message.GetIconType()));
}

// C++ wants this specialization declared before any use that would instantiate the general
// template, so it stays above the instantiation of DeclaredWidget.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoStaticImageAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoStaticImageAdapter>;

}  // namespace qelvesklumo
