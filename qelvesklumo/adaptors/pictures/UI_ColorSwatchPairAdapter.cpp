#include <qelvesklumo/adaptors/pictures/UI_ColorSwatchPairAdapter.h>

#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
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
constexpr Parameter<name_t> kBindInvertDefaults{
    "bind_invert_defaults"_name, kNoDefault,
    "A cell of a boolean: while it is true, each default goes to the other."};
constexpr Parameter<name_t> kBindSmallMode{
    "bind_small_mode"_name, kNoDefault,
    "A cell of a boolean: a smaller pair, which has the view laid out again."};
constexpr Parameter<std::string> kAltFirst{
    "alt_first"_name, kNoDefault,
    "The first swatch's tooltip, which also names it to screen readers."};
constexpr Parameter<std::string> kAltSecond{
    "alt_second"_name, kNoDefault,
    "The second swatch's tooltip, which also names it to screen readers."};
constexpr Parameter<std::string> kAltSwap{
    "alt_swap"_name, kNoDefault,
    "The swap button's tooltip, which also names it to screen readers."};
constexpr Parameter<std::string> kAltDefaults{
    "alt_defaults"_name, kNoDefault,
    "The defaults button's tooltip, which also names it to screen readers."};
constexpr Parameter<any_regular_t> kDefaultFirst{
    "default_first"_name, kNoDefault, "What the defaults button gives the first colour."};
constexpr Parameter<any_regular_t> kDefaultSecond{"default_second"_name, kNoDefault,
                                                  "What it gives the second."};
constexpr Parameter<name_t> kActionFirst{
    "action_first"_name, kNoDefault,
    "Told to the host at a click on the first swatch, which opens no dialog."};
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

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kTooltip,
     "Its control is not registered under its identifier, which finds none."},
    {WidgetCheck::kHover, "Its control is not registered under its identifier, which finds none."},
};

// It binds cells of its own, reads no focus, font, size or theme and takes no scale.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kLayoutRules},
    .mBinding = WidgetBinding::kNone,
    .mWaivers = kWaivers,
};

}  // namespace

UI_ColorSwatchPairAdapter::UI_ColorSwatchPairAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mColorSwatchSelector(AdoptOrCreate<UI_ColorSwatchPair>(request)),
      mActionHandler(request.token.mActionHandler) {
  const ParsedParameters& params = request.arguments;
  UI_ColorSwatchPair& pair = *mColorSwatchSelector;
  using Self = UI_ColorSwatchPairAdapter;
  if (const auto cell = kBindFirst.Find(params)) {
    BindColor(request, *cell, &Self::DisplayFirst, mFirstSetter);
  }
  if (const auto cell = kBindSecond.Find(params)) {
    BindColor(request, *cell, &Self::DisplaySecond, mSecondSetter);
  }
  if (const auto cell = kBindInvertDefaults.Find(params)) {
    BindFlag(request, *cell, &Self::DisplayInvertDefaults);
  }
  if (const auto cell = kBindSmallMode.Find(params)) {
    BindFlag(request, *cell, &Self::DisplaySmallMode);
  }

  const auto tooltip = [&params](const Parameter<std::string>& key) {
    return Localized(key(params));
  };
  if (kAltFirst.IsIn(params)) pair.SetFirstTooltip(tooltip(kAltFirst));
  if (kAltSecond.IsIn(params)) pair.SetSecondTooltip(tooltip(kAltSecond));
  if (kAltSwap.IsIn(params)) pair.SetSwapButtonTooltip(tooltip(kAltSwap));
  if (kAltDefaults.IsIn(params)) pair.SetDefaultsButtonTooltip(tooltip(kAltDefaults));
  if (const auto color = kDefaultFirst.Find(params)) {
    pair.SetDefaultFirstValue(MakeRef<RegularColor>(*color));
  }
  if (const auto color = kDefaultSecond.Find(params)) {
    pair.SetDefaultSecondValue(MakeRef<RegularColor>(*color));
  }
  mFirstAction = kActionFirst(params);
  mFirstActionValue = kValueFirst(params);
  mSecondAction = kActionSecond(params);
  mSecondActionValue = kValueSecond(params);

  AdapterTies& ties = GetTies();
  const auto on = [&ties, this](void (Self::*handler)()) {
    return ties.Guard([this, handler](const auto&) { (this->*handler)(); });
  };
  ties.Keep(pair.NotifyFirstSwatchClick(on(&Self::FirstSwatchClicked)));
  ties.Keep(pair.NotifySecondSwatchClick(on(&Self::SecondSwatchClicked)));
  ties.Keep(pair.NotifySwapButtonClick(on(&Self::SwapClicked)));
  ties.Keep(pair.NotifyDefaultsButtonClick(on(&Self::DefaultsClicked)));

  TakeControl(pair);
  request.View().AddToParent(request.parent, mColorSwatchSelector);
  pair.UI_Show(true);
  mEvaluatesOnSmallMode = true;
}

// The cells' state never disables the pair.
void UI_ColorSwatchPairAdapter::BindColor(const WidgetRequest& request, name_t cell,
                                          Display display,
                                          tamrel::setter_t<any_regular_t>& setter) {
  FollowCell(GetTies(), request, CellSheet::kPropertyModel, cell,
             [this, display](const any_regular_t& value) { (this->*display)(value); });
  MonitorCell(GetTies(), request, CellSheet::kPropertyModel, cell, setter);
}

void UI_ColorSwatchPairAdapter::BindFlag(const WidgetRequest& request, name_t cell,
                                         void (UI_ColorSwatchPairAdapter::*show)(bool)) {
  FollowCell<bool>(GetTies(), request, CellSheet::kPropertyModel, cell,
                   [this, show](bool on) { (this->*show)(on); });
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

const WidgetDeclaration& UI_ColorSwatchPairAdapter::Declaration() { return kDeclaration; }

ParameterList QEL_ColorSwatchPairParameters() { return kParameters; }

WidgetNode QEL_ColorSwatchPairAdapterFactory(const WidgetRequest& request) {
  return MakeDeclaredWidget<UI_ColorSwatchPairAdapter>(request);
}

}  // namespace qelvesklumo
