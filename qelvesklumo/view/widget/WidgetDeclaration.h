#pragma once

#include <qelvesklumo/view/widget/Parameter.h>

#include <initializer_list>
#include <span>
#include <string_view>

// What a widget is, declared once beside its adapter: its parameters, which of the common steps it
// takes, its label, how it measures, where its entries come from and which cells it binds. The
// adapter base, the factory steps, the every-widget test, the widget reference and the fuzzing
// grammar all follow the declaration.

namespace qelvesklumo {

// The common parameters that the base applies to a widget's control, each only where the widget's
// declaration names it.
enum class CommonStep : unsigned {
  kTooltip = 1 << 0,        // "alt" becomes the control's tooltip.
  kHover = 1 << 1,          // "value_hover" is set into the cell hover under the pointer.
  kFocus = 1 << 2,          // "wants_focus" and "set_default_focus".
  kFont = 1 << 3,           // "theme_font_size" and "font_size".
  kSizeVariation = 1 << 4,  // "component_size".
  kTheme = 1 << 5,          // "theme_name".
  kScale = 1 << 6,          // "scale" enlarges the control.
  kLayoutRules = 1 << 7,    // Under the Vantor policy, "layoutChildren" and the edge bindings.
  kDefaultFocus = 1 << 8,  // "set_default_focus" alone: Tab reaches it whatever "wants_focus" says.
  kLayoutRulesAlways = 1 << 9,  // As kLayoutRules, whatever the policy.
  kWantsFocus = 1 << 10,        // "wants_focus" alone: it never claims the first focus.
};

class CommonSteps {
 public:
  constexpr CommonSteps(std::initializer_list<CommonStep> steps) {
    for (const CommonStep step : steps)
      mBits |= static_cast<unsigned>(step);
  }

  // Every step: what a widget without a declaration takes.
  static constexpr CommonSteps All() { return CommonSteps(~0u); }

  constexpr bool Has(CommonStep step) const { return (mBits & static_cast<unsigned>(step)) != 0; }
  constexpr CommonSteps Without(CommonStep step) const {
    return CommonSteps(mBits & ~static_cast<unsigned>(step));
  }
  constexpr CommonSteps With(CommonStep step) const {
    return CommonSteps(mBits | static_cast<unsigned>(step));
  }
  constexpr bool operator==(const CommonSteps&) const = default;

 private:
  constexpr explicit CommonSteps(unsigned bits) : mBits(bits) {}
  unsigned mBits = 0;
};

// The steps of a control that shows a cell and takes the keyboard.
inline constexpr CommonSteps kControlSteps{
    CommonStep::kTooltip,       CommonStep::kHover, CommonStep::kFocus, CommonStep::kFont,
    CommonStep::kSizeVariation, CommonStep::kTheme, CommonStep::kScale, CommonStep::kLayoutRules,
};

// The steps of a control that shows something and reads no keyboard, font, size or theme of the
// script's: its tooltip, the hover value, the layout's rules and the scale.
inline constexpr CommonSteps kDisplaySteps{
    CommonStep::kTooltip,
    CommonStep::kHover,
    CommonStep::kLayoutRules,
    CommonStep::kScale,
};

// The steps of a control that takes the keyboard in the toolkit's own look and size: no font,
// component size, theme or scale of the script's.
inline constexpr CommonSteps kKeyboardSteps{
    CommonStep::kTooltip,
    CommonStep::kHover,
    CommonStep::kFocus,
    CommonStep::kLayoutRules,
};

// The steps of a popup, which keeps the toolkit's font and theme.
inline constexpr CommonSteps kPopupSteps =
    kControlSteps.Without(CommonStep::kFont).Without(CommonStep::kTheme);

// Where the widget's "label" goes.
enum class LabelKind {
  kNone,              // It reads no "label".
  kPlain,             // A text at the left, shown as written: it keeps its look when the control is
                      // disabled and a click on it gives no focus.
  kPlainName,         // As kPlain, with the text of "name".
  kPlainLabelOrName,  // As kPlain, from "label", or from "name" where "label" is empty.
  kControl,  // The control's own label: it shows the control's mnemonic, passes clicks on and dims
             // with the control.
  kName,     // As kControl, from "label", or from "name" where "label" is empty.
  kControlName,  // As kControl, with the text of "name".
  kOwn,  // A text of its own, a part of its control, which it takes from other parameters than
         // "label".
};

// What the widget's measure starts from.
enum class MeasureRule {
  kPreferredSize,  // The control's preferred size.
  kLocalRect,      // The control's own rectangle, so that a control placed larger keeps that size.
  kText,           // A measure of its text, or of a count of characters.
  kOwn,            // Arithmetic of the adapter's own, which its file describes.
};

// Where the widget's control goes in the room that the layout gives it.
enum class PlaceRule {
  kFromZero,  // A negative position counts as 0.
  kAsGiven,   // At the position given, also a negative one.
};

// What becomes of the widget while its bound cell does not matter.
enum class EnableRule {
  kControl,  // Its control is disabled, and then its further parts (the adapter's EnableParts).
  kParts,    // The adapter's EnableParts alone decides, as for a control that two cells share.
  kNone,     // Nothing: its control has a cell of its own for that, or stays as it is.
};

// Where the widget's entries come from.
enum class ItemSource {
  kNone,
  kItems,     // "items": an array of dictionaries, or a cell that holds one.
  kChildren,  // The widgets nested in it.
};

// The cells that the widget's factory binds.
enum class WidgetBinding {
  kNone,      // None: its text comes from its parameters.
  kViewOnly,  // It shows the cell under "bind" and sets none.
  kFull,      // "bind", or "bind_view" and "bind_controller".
  kAction,  // It runs the action of its state, or sets its state's cell; its factory connects them.
};

// What the test over every widget holds a widget to. A widget takes each check that its steps and
// its binding imply, unless its declaration waives it and says why.
enum class WidgetCheck {
  kTooltip,       // "alt" is the tooltip of its control (with the kTooltip step).
  kHover,         // "value_hover" sets the cell hover under the pointer (with the kHover step).
  kFocus,         // "wants_focus: false" keeps Tab away (kFocus). Its waiver waives both checks.
  kDefaultFocus,  // "set_default_focus" claims the focus (kFocus or kDefaultFocus).
  kDisables,      // It is disabled while its cell does not matter (with a controller and an enable
                  // rule).
  kSilent,        // A value set by program is shown without a change message (with a view).
  kReleasable,    // Its own change message may release the whole view (with a controller).
};

struct CheckWaiver {
  WidgetCheck mCheck;
  std::string_view mReason;  // Why the check does not apply to this widget.
};

// The waiver of a widget whose control reads neither focus parameter.
inline constexpr CheckWaiver kReadsNoFocusParameter{
    WidgetCheck::kFocus, "It reads neither \"wants_focus\" nor \"set_default_focus\"."};

struct WidgetDeclaration {
  ParameterList mParameters;  // Its own, beside the common ones.
  CommonSteps mSteps = kControlSteps;
  LabelKind mLabel = LabelKind::kNone;
  MeasureRule mMeasure = MeasureRule::kPreferredSize;
  PlaceRule mPlace = PlaceRule::kFromZero;
  EnableRule mEnable = EnableRule::kControl;
  ItemSource mItems = ItemSource::kNone;
  WidgetBinding mBinding = WidgetBinding::kFull;
  // The key of the cell that a kViewOnly widget shows, or that a kFull one shows and sets (where
  // "bind_view" and "bind_controller" stand in for it).
  name_t mViewKey = "bind"_name;
  std::span<const CheckWaiver> mWaivers = {};
  // Whether the adapter base reads the common parameters ("name", "label", "theme_name" and the
  // rest). A widget that makes no adapter of its own, such as a row of standard buttons, an
  // included layout or a popup's item, reads none of them: there, one of another type is nothing.
  bool mReadsCommonParameters = true;
  // The member that keeps its control, which a report of a host's node of another class names.
  std::string_view mControlMember = "control";

  // Whether the every-widget test holds the widget to `check`.
  constexpr bool Holds(WidgetCheck check) const {
    for (const CheckWaiver& waiver : mWaivers) {
      if (waiver.mCheck == check) return false;
      if (waiver.mCheck == WidgetCheck::kFocus && check == WidgetCheck::kDefaultFocus) return false;
    }
    switch (check) {
      case WidgetCheck::kTooltip: return mSteps.Has(CommonStep::kTooltip);
      case WidgetCheck::kHover: return mSteps.Has(CommonStep::kHover);
      case WidgetCheck::kFocus:
        return mSteps.Has(CommonStep::kFocus) || mSteps.Has(CommonStep::kWantsFocus);
      case WidgetCheck::kDefaultFocus:
        return mSteps.Has(CommonStep::kFocus) || mSteps.Has(CommonStep::kDefaultFocus);
      case WidgetCheck::kDisables:
        return mBinding == WidgetBinding::kFull && mEnable != EnableRule::kNone;
      case WidgetCheck::kReleasable:
        return mBinding == WidgetBinding::kFull || mBinding == WidgetBinding::kAction;
      case WidgetCheck::kSilent:
        return mBinding == WidgetBinding::kFull || mBinding == WidgetBinding::kViewOnly;
    }
    return false;
  }
};

// The declaration of an adapter's widget: the adapter's static Declaration(). An adapter class that
// only its own file defines has no such member, and that file specializes this instead:
//   template <>
//   const WidgetDeclaration& DeclarationOf<UI_LumoKnobAdapter>() { return kKnob; }
template <typename Adapter>
const WidgetDeclaration& DeclarationOf() {
  return Adapter::Declaration();
}

}  // namespace qelvesklumo
