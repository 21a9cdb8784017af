#include <qelvesklumo/adaptors/pictures/UI_ColorSwatchPairAdapter.h>

#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Localization.h>

namespace qelvesklumo {
namespace {

using qelcore::utility::MakeRef;
using qelui::controls::UI_ColorSwatchPair;
using qelui::paint::AbstractColorPtr;

constexpr Parameter<name_t> kBindFirst{"bind_first"_name, kNoDefault, "The first colour's cell."};
constexpr Parameter<name_t> kBindSecond{"bind_second"_name, kNoDefault,
                                        "The second colour's cell."};
constexpr Parameter<name_t> kBindInvertDefaults{"bind_invert_defaults"_name, kNoDefault,
                                                "A cell of a bool: each default is the other's."};
constexpr Parameter<name_t> kBindSmallMode{"bind_small_mode"_name, kNoDefault,
                                           "A cell of a bool: the smaller pair."};
constexpr Parameter<std::string> kAltFirst{"alt_first"_name, kNoDefault,
                                           "The first swatch's tooltip."};
constexpr Parameter<std::string> kAltSecond{"alt_second"_name, kNoDefault,
                                            "The second swatch's tooltip."};
constexpr Parameter<std::string> kAltSwap{"alt_swap"_name, kNoDefault,
                                          "The swap button's tooltip."};
constexpr Parameter<std::string> kAltDefaults{"alt_defaults"_name, kNoDefault,
                                              "The defaults button's tooltip."};
constexpr Parameter<any_regular_t> kDefaultFirst{"default_first"_name, kNoDefault,
                                                 "What the defaults button gives the first."};
constexpr Parameter<any_regular_t> kDefaultSecond{"default_second"_name, kNoDefault,
                                                  "What it gives the second."};
constexpr Parameter<name_t> kActionFirst{"action_first"_name, kNoDefault,
                                         "Told to the host at a click on the first swatch."};
constexpr Parameter<any_regular_t> kValueFirst{"value_first"_name, kNoDefault,
                                               "The value told with it."};
constexpr Parameter<name_t> kActionSecond{"action_second"_name, kNoDefault,
                                          "The same for the second swatch."};
constexpr Parameter<any_regular_t> kValueSecond{"value_second"_name, kNoDefault,
                                                "The value told with it."};

constexpr ParameterInfo kParameters[] = {
    kBindFirst,   kBindSecond, kBindInvertDefaults, kBindSmallMode, kAltFirst,
    kAltSecond,   kAltSwap,    kAltDefaults,        kDefaultFirst,  kDefaultSecond,
    kActionFirst, kValueFirst, kActionSecond,       kValueSecond,
};

// The name under `key`, if there is the key. Throws bad_cast for another type.
name_t ReadCellName(const dictionary_t& params, name_t key) {
  const any_regular_t* value = find_value(params, key);
  return value ? value->cast<name_t>() : name_t();
}

any_regular_t ReadAny(const dictionary_t& params, name_t key) {
  const any_regular_t* value = find_value(params, key);
  return value ? *value : any_regular_t();
}

}  // namespace

UI_ColorSwatchPairAdapter::UI_ColorSwatchPairAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mColorSwatchSelector(AdoptOrCreate<UI_ColorSwatchPair>(request)),
      mActionHandler(request.token.mActionHandler) {
  const dictionary_t& params = request.params;
  const name_t first = ReadCellName(params, kBindFirst.mName);
  const name_t second = ReadCellName(params, kBindSecond.mName);
  const name_t invert = ReadCellName(params, kBindInvertDefaults.mName);
  const name_t small = ReadCellName(params, kBindSmallMode.mName);

  UI_ColorSwatchPair& pair = *mColorSwatchSelector;
  using Self = UI_ColorSwatchPairAdapter;
  if (first) BindColor(request, first, &Self::DisplayFirst, &Self::MonitorFirst);
  if (second) BindColor(request, second, &Self::DisplaySecond, &Self::MonitorSecond);
  if (invert) BindFlag(request, invert, &Self::DisplayInvertDefaults);
  if (small) BindFlag(request, small, &Self::DisplaySmallMode);

  if (kAltFirst.IsIn(params)) pair.SetFirstTooltip(ReadLocalizedText(params, kAltFirst.mName));
  if (kAltSecond.IsIn(params)) pair.SetSecondTooltip(ReadLocalizedText(params, kAltSecond.mName));
  if (kAltSwap.IsIn(params)) pair.SetSwapButtonTooltip(ReadLocalizedText(params, kAltSwap.mName));
  if (kAltDefaults.IsIn(params)) {
    pair.SetDefaultsButtonTooltip(ReadLocalizedText(params, kAltDefaults.mName));
  }
  if (kDefaultFirst.IsIn(params)) {
    pair.SetDefaultFirstValue(MakeRef<RegularColor>(ReadAny(params, kDefaultFirst.mName)));
  }
  if (kDefaultSecond.IsIn(params)) {
    pair.SetDefaultSecondValue(MakeRef<RegularColor>(ReadAny(params, kDefaultSecond.mName)));
  }
  mFirstAction = kActionFirst(params);
  mFirstActionValue = ReadAny(params, kValueFirst.mName);
  mSecondAction = kActionSecond(params);
  mSecondActionValue = ReadAny(params, kValueSecond.mName);

  AdapterTies& ties = GetTies();
  const auto on = [&ties, this](void (Self::*handler)()) {
    return ties.Guard([this, handler](const auto&) { (this->*handler)(); });
  };
  ties.Keep(pair.NotifyFirstSwatchClick(on(&Self::FirstSwatchClicked)));
  ties.Keep(pair.NotifySecondSwatchClick(on(&Self::SecondSwatchClicked)));
  ties.Keep(pair.NotifySwapButtonClick(on(&Self::SwapClicked)));
  ties.Keep(pair.NotifyDefaultsButtonClick(on(&Self::DefaultsClicked)));

  LeaveScaleToWidget();
  TakeControl(pair);
  request.View().AddToParent(request.parent, mColorSwatchSelector);
  pair.UI_Show(true);
  mEvaluatesOnSmallMode = true;
}

void UI_ColorSwatchPairAdapter::BindColor(const WidgetRequest& request, name_t cell,
                                          Display display, Monitor monitor) {
  tamrel::sheet_t& sheet = *request.token.SheetFor(CellSheet::kPropertyModel, cell);
  GetTies().AttachView(sheet, cell, MakeView([this, display](const any_regular_t& value) {
                         (this->*display)(value);
                       }));
  GetTies().AttachController(sheet, cell,
                             MakeController(
                                 [this, monitor](tamrel::setter_t<any_regular_t> setter) {
                                   (this->*monitor)(std::move(setter));
                                 },
                                 [this](bool enabled) { EnableColor(enabled); }));
}

void UI_ColorSwatchPairAdapter::BindFlag(const WidgetRequest& request, name_t cell,
                                         void (UI_ColorSwatchPairAdapter::*show)(bool)) {
  GetTies().AttachView(*request.token.SheetFor(CellSheet::kPropertyModel, cell), cell,
                       MakeView<bool>([this, show](bool on) { (this->*show)(on); }));
}

void UI_ColorSwatchPairAdapter::DisplayFirst(const any_regular_t& value) {
  mColorSwatchSelector->SetFirstValue(MakeRef<RegularColor>(value));
}

void UI_ColorSwatchPairAdapter::DisplaySecond(const any_regular_t& value) {
  mColorSwatchSelector->SetSecondValue(MakeRef<RegularColor>(value));
}

void UI_ColorSwatchPairAdapter::DisplayInvertDefaults(bool invert) {
  mColorSwatchSelector->SetInvertDefaults(invert);
}

void UI_ColorSwatchPairAdapter::DisplaySmallMode(bool small) {
  mColorSwatchSelector->SetSmallMode(small);
  if (mEvaluatesOnSmallMode) ReEvaluateLumoView();
}

void UI_ColorSwatchPairAdapter::FirstSwatchClicked() {
  if (const ActionHandler handler = mActionHandler) handler(mFirstAction, mFirstActionValue);
}

void UI_ColorSwatchPairAdapter::SecondSwatchClicked() {
  if (const ActionHandler handler = mActionHandler) handler(mSecondAction, mSecondActionValue);
}

void UI_ColorSwatchPairAdapter::SwapClicked() {
  SetCells(mColorSwatchSelector->GetSecondValue(), mColorSwatchSelector->GetFirstValue());
}

void UI_ColorSwatchPairAdapter::DefaultsClicked() {
  SetCells(mColorSwatchSelector->GetDefaultFirstValue(),
           mColorSwatchSelector->GetDefaultSecondValue());
}

// The first setter may release the view, and with it this adapter: hence the copies.
void UI_ColorSwatchPairAdapter::SetCells(const AbstractColorPtr& first,
                                         const AbstractColorPtr& second) const {
  const auto firstSetter = mFirstSetter;
  const auto secondSetter = mSecondSetter;
  const any_regular_t* firstValue = FindRegularValue(first.get());
  const any_regular_t* secondValue = FindRegularValue(second.get());
  if (firstSetter && firstValue) firstSetter(*firstValue);
  if (secondSetter && secondValue) secondSetter(*secondValue);
}

void UI_ColorSwatchPairAdapter::measure(tamrel::extents_t& extents) const {
  const qelui::PointF32 size = mColorSwatchSelector->UI_GetPreferredSize();
  extents.width() = static_cast<int>(size.x);
  extents.height() = static_cast<int>(size.y);
}

ParameterList QEL_ColorSwatchPairParameters() { return kParameters; }

WidgetNode QEL_ColorSwatchPairAdapterFactory(const WidgetRequest& request) {
  return MakeUnboundWidget<UI_ColorSwatchPairAdapter>(request);
}

}  // namespace qelvesklumo
