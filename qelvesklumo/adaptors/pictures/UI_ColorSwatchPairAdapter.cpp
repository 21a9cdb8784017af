#include <qelui/controls/UI_ColorSwatchPair.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <cstddef>

namespace qelvesklumo {

// "swatch_pair": the colours of two property-model cells, whatever values they hold, which the
// colour management turns into colours. The swap button exchanges the two cells' values and the
// defaults button sets them to "default_first" and "default_second", exactly as given. A click on
// a swatch is told to the host as "action_first" or "action_second". Its control cannot be found
// by identifier.
class UI_ColorSwatchPairAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_ColorSwatchPairAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents) const;

 private:
  static constexpr std::size_t kSideCount = 2;

  // What the adapter keeps of one swatch.
  struct SideState {
    tamrel::setter_t<any_regular_t> mSetter;  // Empty without a cell.
    name_t mAction;
    any_regular_t mActionValue;
  };

  // A view and a controller of the property-model cell of the first or second swatch.
  void BindColor(const WidgetRequest& request, name_t cell, std::size_t side);
  // A view of a property-model cell of a bool; another type throws bad_cast.
  void BindFlag(const WidgetRequest& request, name_t cell,
                void (UI_ColorSwatchPairAdapter::*show)(bool));

  void DisplayInvertDefaults(bool invert);
  // After construction, also lays the view out again.
  void DisplaySmallMode(bool small);

  void SwatchClicked(std::size_t side);
  // Both colours are read before either cell is set; a side without a cell, or whose colour did
  // not come from a value, is left alone.
  void SwapClicked();
  void DefaultsClicked();
  void SetCells(const qelui::paint::AbstractColorPtr& first,
                const qelui::paint::AbstractColorPtr& second) const;

  qelui::controls::UI_ColorSwatchPairSharedPtr mColorSwatchSelector;
  SideState mSides[kSideCount];
  bool mEvaluatesOnSmallMode = false;
  ActionHandler mActionHandler;
};

namespace {

using qelcore::utility::MakeRef;
using qelui::controls::UI_ColorSwatchPair;
using qelui::paint::AbstractColorPtr;

// What the script says of one of the two swatches, and which of the control's operations it goes
// to.
struct Side {
  Parameter<name_t> mBind;
  Parameter<std::string> mAlt;
  Parameter<any_regular_t> mDefault;
  Parameter<name_t> mAction;
  Parameter<any_regular_t> mValue;
  void (UI_ColorSwatchPair::*mShow)(AbstractColorPtr);
  void (UI_ColorSwatchPair::*mSetTooltip)(const qelcore::UTF16String&);
  void (UI_ColorSwatchPair::*mSetDefault)(AbstractColorPtr);
};

constexpr Side kSides[] = {
    {
        Parameter<name_t>{"bind_first"_name, kNoDefault, "The first colour's cell."}.Required(),
        {"alt_first"_name, kNoDefault,
         "The first swatch's tooltip, which also names it to screen readers."},
        {"default_first"_name, kNoDefault, "What the defaults button gives the first colour."},
        {"action_first"_name, kNoDefault,
         "Told to the host at a click on the first swatch, which opens no dialog."},
        {"value_first"_name, kNoDefault, "The value told with it."},
        &UI_ColorSwatchPair::SetFirstValue,
        &UI_ColorSwatchPair::SetFirstTooltip,
        &UI_ColorSwatchPair::SetDefaultFirstValue,
    },
    {
        Parameter<name_t>{"bind_second"_name, kNoDefault, "The second colour's cell."}.Required(),
        {"alt_second"_name, kNoDefault,
         "The second swatch's tooltip, which also names it to screen readers."},
        {"default_second"_name, kNoDefault, "What it gives the second."},
        {"action_second"_name, kNoDefault, "The same for the second swatch."},
        {"value_second"_name, kNoDefault, "The value told with it."},
        &UI_ColorSwatchPair::SetSecondValue,
        &UI_ColorSwatchPair::SetSecondTooltip,
        &UI_ColorSwatchPair::SetDefaultSecondValue,
    },
};
constexpr const Side& kFirst = kSides[0];
constexpr const Side& kSecond = kSides[1];

constexpr auto kBindInvertDefaults =
    Parameter<name_t>{"bind_invert_defaults"_name, kNoDefault,
                      "A cell of a boolean: while it is true, each default goes to the other."}
        .Required();
constexpr auto kBindSmallMode =
    Parameter<name_t>{"bind_small_mode"_name, kNoDefault,
                      "A cell of a boolean: a smaller pair, which has the view laid out again."}
        .Required();
constexpr Parameter<std::string> kAltSwap{
    "alt_swap"_name, kNoDefault,
    "The swap button's tooltip, which also names it to screen readers."};
constexpr Parameter<std::string> kAltDefaults{
    "alt_defaults"_name, kNoDefault,
    "The defaults button's tooltip, which also names it to screen readers."};

constexpr ParameterInfo kParameters[] = {
    kFirst.mBind,   kSecond.mBind, kBindInvertDefaults, kBindSmallMode,  kFirst.mAlt,
    kSecond.mAlt,   kAltSwap,      kAltDefaults,        kFirst.mDefault, kSecond.mDefault,
    kFirst.mAction, kFirst.mValue, kSecond.mAction,     kSecond.mValue,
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
  for (std::size_t side = 0; side < kSideCount; ++side) {
    if (const auto cell = kSides[side].mBind.Find(params)) BindColor(request, *cell, side);
  }
  if (const auto cell = kBindInvertDefaults.Find(params)) {
    BindFlag(request, *cell, &Self::DisplayInvertDefaults);
  }
  if (const auto cell = kBindSmallMode.Find(params)) {
    BindFlag(request, *cell, &Self::DisplaySmallMode);
  }

  for (const Side& side : kSides) {
    if (side.mAlt.IsIn(params)) (pair.*side.mSetTooltip)(Localized(side.mAlt(params)));
  }
  if (kAltSwap.IsIn(params)) pair.SetSwapButtonTooltip(Localized(kAltSwap(params)));
  if (kAltDefaults.IsIn(params)) pair.SetDefaultsButtonTooltip(Localized(kAltDefaults(params)));
  for (const Side& side : kSides) {
    if (const auto color = side.mDefault.Find(params)) {
      (pair.*side.mSetDefault)(MakeRef<RegularColor>(*color));
    }
  }
  for (std::size_t side = 0; side < kSideCount; ++side) {
    mSides[side].mAction = kSides[side].mAction(params);
    mSides[side].mActionValue = kSides[side].mValue(params);
  }

  AdapterTies& ties = GetTies();
  const auto on = [&ties, this](auto handler) {
    return ties.Guard([this, handler](const auto&) { handler(*this); });
  };
  ties.Keep(pair.NotifyFirstSwatchClick(on([](Self& self) { self.SwatchClicked(0); })));
  ties.Keep(pair.NotifySecondSwatchClick(on([](Self& self) { self.SwatchClicked(1); })));
  ties.Keep(pair.NotifySwapButtonClick(on([](Self& self) { self.SwapClicked(); })));
  ties.Keep(pair.NotifyDefaultsButtonClick(on([](Self& self) { self.DefaultsClicked(); })));

  TakeControl(pair);
  request.View().AddToParent(request.parent, mColorSwatchSelector);
  pair.UI_Show(true);
  mEvaluatesOnSmallMode = true;
}

// Each value is shown as a new colour, also where it equals the one before. The cells' state never
// disables the pair.
void UI_ColorSwatchPairAdapter::BindColor(const WidgetRequest& request, name_t cell,
                                          std::size_t side) {
  FollowCell(GetTies(), request, CellSheet::kPropertyModel, cell,
             [this, show = kSides[side].mShow](const any_regular_t& value) {
               ((*mColorSwatchSelector).*show)(MakeRef<RegularColor>(value));
             });
  MonitorCell(GetTies(), request, CellSheet::kPropertyModel, cell, mSides[side].mSetter);
}

void UI_ColorSwatchPairAdapter::BindFlag(const WidgetRequest& request, name_t cell,
                                         void (UI_ColorSwatchPairAdapter::*show)(bool)) {
  FollowCell<bool>(GetTies(), request, CellSheet::kPropertyModel, cell,
                   [this, show](bool on) { (this->*show)(on); });
}

void UI_ColorSwatchPairAdapter::DisplayInvertDefaults(bool invert) {
  mColorSwatchSelector->SetInvertDefaults(invert);
}

void UI_ColorSwatchPairAdapter::DisplaySmallMode(bool small) {
  mColorSwatchSelector->SetSmallMode(small);
  if (mEvaluatesOnSmallMode) ReEvaluateLumoView();
}

void UI_ColorSwatchPairAdapter::SwatchClicked(std::size_t side) {
  if (const ActionHandler handler = mActionHandler) {
    handler(mSides[side].mAction, mSides[side].mActionValue);
  }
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
  const auto firstSetter = mSides[0].mSetter;
  const auto secondSetter = mSides[1].mSetter;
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

template <>
const WidgetDeclaration& DeclarationOf<UI_ColorSwatchPairAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_ColorSwatchPairAdapter>;

}  // namespace qelvesklumo
