#include <qelvesklumo/adaptors/pictures/UI_LumoSwatchAdapter.h>

#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::utility::MakeRef;

constexpr PixelParameter<int> kWidth{"width"_name, 21, "The swatch's width."};
constexpr PixelParameter<int> kHeight{"height"_name, 21, "The swatch's height."};
constexpr Parameter<bool> kColorManaged{"color_managed"_name, false,
                                        "The colour management makes the colour of the value."};
constexpr Parameter<name_t> kAction{"action"_name, kNoDefault, "Told to the host at each pick."};
constexpr Parameter<any_regular_t> kValue{
    "value"_name, kNoDefault, "The colour of a swatch without a cell; white if absent."};
constexpr Parameter<bool> kWantsFocus{"wants_focus"_name, false,
                                      "Whether Tab brings the keyboard here."};
constexpr Parameter<name_t> kBorder{"border"_name, kNoDefault,
                                    "@border_normal, @border_highlighted, or a cell of either."};
constexpr Parameter<bool> kShowBorder{"show_border"_name, true,
                                      "Draws the outline; for skins before 7 \"border\" does."};
constexpr Parameter<bool> kUsePadding{"use_padding"_name, true,
                                      "A line between the outline and the colour."};

constexpr ParameterInfo kParameters[] = {
    kWidth, kHeight, kColorManaged, kAction, kValue, kWantsFocus, kBorder, kShowBorder, kUsePadding,
};

const any_regular_t& White() {
  static const any_regular_t white(dictionary_t{{"r"_name, 1.0}, {"g"_name, 1.0}, {"b"_name, 1.0}});
  return white;
}

float ReadComponent(const dictionary_t& color, name_t key) {
  return dictionary_get(color, key).cast<float>();
}

}  // namespace

UI_LumoSwatchAdapter::UI_LumoSwatchAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mSwatch(AdoptOrCreate<UI_Swatch>(request)),
      mSize{static_cast<float>(std::max(kWidth(request.params), 0)),
            static_cast<float>(std::max(kHeight(request.params), 0))},
      mColorManaged(kColorManaged(request.params)),
      mAction(kAction(request.params)),
      mActionHandler(request.token.mActionHandler) {
  const dictionary_t& params = request.params;
  mSwatch->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  mSwatch->SetWantsKeyboardFocus(kWantsFocus(params));
  ConfigureBorder(request);
  if (const auto inset = kUsePadding.Find(params)) mSwatch->SetDisplayInset(*inset);
  display(kValue.IsIn(params) ? *find_value(params, kValue.mName) : White());
  mSwatch->SetSwatchCursor(qelui::ui::Cursor::kPointingHand);
  Listen(*mSwatch, &UI_LumoSwatchAdapter::ChangeNotifier);

  mLabelString = mLabelString.empty() ? mName : Localized(mLabelString);
  InitControlLabel(request, mLabelString, *mSwatch);
  Install(request, *mSwatch);
  // A button's peer is not named by its label, as other controls are.
  if (HasLabel()) mSwatch->UI_SetAccessibleName(mLabelString);
}

void UI_LumoSwatchAdapter::ConfigureBorder(const WidgetRequest& request) {
  const dictionary_t& params = request.params;
  const any_regular_t* border = find_value(params, kBorder.mName);
  if (!qelui::skins::IsRunningV7OrBeyond()) {
    mSwatch->SetDisplayBorder(border != nullptr);
  } else if (const auto show = kShowBorder.Find(params)) {
    mSwatch->SetDisplayBorder(*show);
  }
  if (!border) return;

  const auto name = border->cast<name_t>();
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

ParameterList QEL_SwatchParameters() { return kParameters; }

WidgetNode QEL_SwatchAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoSwatchAdapter>(request);
  // Only a cell that the binding finds in the property model has invariants: not one of this
  // layout's sheet, nor of an enclosing view's.
  const FactoryToken& token = request.token;
  if (const auto cell = value_or<name_t>(request.params, "bind"_name);
      cell && token.SheetFor(CellSheet::kLayoutFirst, cell) == token.mVeskSheet) {
    AdapterTies& ties = adapter.GetTies();
    ties.Keep(token.mVeskSheet->monitor_invariant_dependent(
        cell, ties.Guard([&adapter](bool satisfied) { adapter.enable(satisfied); })));
  }
  WidgetNode node = AddLeaf(request, adapter);
  BindWidgetCells(adapter, request);
  return node;
}

}  // namespace qelvesklumo
