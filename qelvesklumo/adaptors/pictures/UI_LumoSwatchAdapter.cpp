#include <qelui/controls/UI_Swatch.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "swatch": shows the colour of a cell, a dictionary of the numbers "r", "g" and "b" from 0 to 1,
// and writes the colour that the user picks back into those three, keeping the cell's other keys.
// With "color_managed" the colour management makes the colour of any value. Each pick is also
// told to the host as "action". The swatch of a property-model cell is enabled only while the
// invariants that depend on the cell hold, and while the cell matters: whichever changed last wins.
class UI_LumoSwatchAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoSwatchAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  // Throws bad_cast, or the error of a missing key, for a value that is no such dictionary.
  void Show(const any_regular_t& value) override;
  void ConfigureBorder(const DeclaredRequest& request);
  void SetBorderFromName(name_t name);
  void ChangeNotifier();

  qelui::controls::UI_SwatchSharedPtr mSwatch;
  // "width" and "height": the placed frame may be taller, beside a taller label.
  qelui::PointF32 mSize;
  bool mColorManaged;
  name_t mAction;
  ActionHandler mActionHandler;
};

namespace {

using namespace qelui::controls;
using qelcore::utility::MakeRef;

constexpr auto kWidth = shared::kWidth.WithDefault(21, "The swatch's width, in pixels.");
constexpr auto kHeight = shared::kHeight.WithDefault(21, "The swatch's height, in pixels.");
constexpr Parameter<any_regular_t> kValue{
    "value"_name, kNoDefault, "The colour of a swatch without a cell; white if absent."};
constexpr Parameter<name_t> kAction{"action"_name, kNoDefault,
                                    "Told to the host, with the new colour, after each pick."};
constexpr auto kWantsFocus =
    shared::kWantsFocus.WithDefault(false, "Whether Tab brings the keyboard to the swatch.");
constexpr auto kBorder =
    Parameter<name_t>{
        "border"_name, kNoDefault,
        "`@border_highlighted` draws the outline in the colour of a selection, `@border_normal` "
        "not; any other name is a cell that holds one of them."}
        .Required();
constexpr auto kShowBorder = shared::kShowBorder.WithMeaning(
    "Draws the outline. With skins older than 7, the outline is drawn exactly when there is a "
    "`border`.");
constexpr auto kUsePadding = shared::kUsePadding.WithDefault(
    true, "A line of the field's colour between the outline and the colour.");
constexpr auto kColorManaged = shared::kColorManaged;

constexpr ParameterInfo kParameters[] = {
    kWidth, kHeight, kValue, kAction, kWantsFocus, kBorder, kShowBorder, kUsePadding, kColorManaged,
};

// "wants_focus" is its own, false by default, and it reads no font, size or theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mLabel = LabelKind::kName,
    .mMeasure = MeasureRule::kOwn,
    .mControlMember = "mSwatch",
};

const any_regular_t& White() {
  static const any_regular_t white(dictionary_t{{"r"_name, 1.0}, {"g"_name, 1.0}, {"b"_name, 1.0}});
  return white;
}

float ReadComponent(const dictionary_t& color, name_t key) {
  return dictionary_get(color, key).cast<float>();
}

}  // namespace

UI_LumoSwatchAdapter::UI_LumoSwatchAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mSwatch(AdoptOrCreate<UI_Swatch>(request)),
      mSize(ReadRequestedSize(request.arguments, kWidth, kHeight)),
      mColorManaged(kColorManaged(request.arguments)),
      mAction(kAction(request.arguments)),
      mActionHandler(request.token.mActionHandler) {
  const ParsedParameters& params = request.arguments;
  // Only a cell that the binding finds in the property model has invariants: not one of this
  // layout's sheet, nor of an enclosing view's.
  FollowInvariants(GetTies(), request, [this](bool satisfied) { enable(satisfied); });
  mSwatch->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  mSwatch->SetWantsKeyboardFocus(kWantsFocus(params));
  ConfigureBorder(request);
  if (const auto inset = kUsePadding.Find(params)) mSwatch->SetDisplayInset(*inset);
  display(kValue.Find(params).value_or(White()));
  mSwatch->SetSwatchCursor(qelui::ui::Cursor::kPointingHand);
  Listen(*mSwatch, &UI_LumoSwatchAdapter::ChangeNotifier);

  // The label shows the name where there is no label; its mnemonic opens the colour dialog.
  mLabelString = mLabelString.empty() ? mName : Localized(mLabelString);
  InitControlLabel(request, mLabelString, *mSwatch);
  Install(request, *mSwatch);
  // A button's peer is not named by its label, as other controls are.
  if (HasLabel()) mSwatch->UI_SetAccessibleName(mLabelString);
}

void UI_LumoSwatchAdapter::ConfigureBorder(const DeclaredRequest& request) {
  const ParsedParameters& params = request.arguments;
  const std::optional<name_t> border = kBorder.Find(params);
  if (!qelui::skins::IsRunningV7OrBeyond()) {
    mSwatch->SetDisplayBorder(border.has_value());
  } else if (const auto show = kShowBorder.Find(params)) {
    mSwatch->SetDisplayBorder(*show);
  }
  if (!border) return;

  const name_t name = *border;
  if (name == "border_normal"_name || name == "border_highlighted"_name) {
    SetBorderFromName(name);
  } else {
    FollowCell<name_t>(GetTies(), request, CellSheet::kPropertyModel, name,
                       [this](name_t now) { SetBorderFromName(now); });
  }
}

void UI_LumoSwatchAdapter::SetBorderFromName(name_t name) {
  mSwatch->SetBorderState(name == "border_highlighted"_name ? SwatchBorderState::kHighlighted
                                                            : SwatchBorderState::kNormal);
}

void UI_LumoSwatchAdapter::Show(const any_regular_t& value) {
  if (mColorManaged) {
    mSwatch->SetValue(MakeRef<RegularColor>(value));
    return;
  }
  const auto& color = value.cast<dictionary_t>();
  mSwatch->SetValue(MakeRef<qelui::paint::UnManagedRGBA>(ReadComponent(color, "r"_name),
                                                         ReadComponent(color, "g"_name),
                                                         ReadComponent(color, "b"_name)));
}

void UI_LumoSwatchAdapter::ChangeNotifier() {
  any_regular_t value;
  if (const qelui::paint::AbstractColorPtr color = mSwatch->GetValue()) {
    const qelui::paint::ColorRGBA picked = color->Convert({});
    const std::optional<any_regular_t>& last = GetLastValue();
    dictionary_t components = last ? last->cast<dictionary_t>() : dictionary_t();
    components["r"_name] = static_cast<double>(picked.red);
    components["g"_name] = static_cast<double>(picked.green);
    components["b"_name] = static_cast<double>(picked.blue);
    value = any_regular_t(std::move(components));
  }
  // Calling out may release the view: take what is needed first.
  const ActionHandler handler = mActionHandler;
  const name_t action = mAction;
  Send(value);
  if (handler && action) handler(action, value);
}

void UI_LumoSwatchAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mSize,
                 mSwatch->UI_GetCurrentTheme().GetFontSize(UI_ControlView::DefaultTextSizeId()));
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoSwatchAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoSwatchAdapter>;

}  // namespace qelvesklumo
