#pragma once

#include <qelui/controls/UI_Button.h>
#include <qelvesklumo/view/widget/ButtonState.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/binding/key_handler.hpp>

#include <string_view>

namespace qelui::ui {
class UI_Dialog;
}

namespace qelvesklumo {

// The base of the push buttons. A button has one state per element of "items", each inheriting from
// the widget's own parameters, or else the one that those describe. The modifier keys choose the
// state that is shown, and that a click runs.
class UI_LumoButtonAdapter : public UI_LumoNodeAdapterBase {
 public:
  static constexpr Parameter<bool> kIsCancel{"cancel"_name, false, "Escape presses the button."};
  static constexpr auto kIsMenuItem = shared::kMenuItem;
  static constexpr Parameter<bool> kInvariantImmune{"invariant_immune"_name, false,
                                                    "Keeps a bound button enabled."};
  static constexpr auto kShowBorder = shared::kShowBorder.WithDefault(
      kNoDefault, "`false` never draws the border; `true` always draws that of a picture.");
  static constexpr auto kItems =
      shared::kItems.WithMeaning("What the button is while modifier keys are held; see below.");

  // Gives each state its action. A state with a "bind" follows that cell of the property model, and
  // has the button follow its invariants unless "invariant_immune" is set.
  void ConnectButtonStates(const FactoryToken& token);

  virtual void measure(tamrel::extents_t& extents) = 0;

  // Any key shows the state for `modifiers`. Return and Enter run it if the button is the "default"
  // one, and Escape if it is the "cancel" one; neither does while it is disabled.
  bool handle_key(tamrel::key_code_t key, bool pressed, tamrel::modifiers_t modifiers);
  any_regular_t handler_target() const { return any_regular_t(&GetControl()); }

 protected:
  explicit UI_LumoButtonAdapter(const DeclaredRequest& request);

  // The declaration of a kind of "button", which takes the steps `steps` and measures by `measure`.
  static WidgetDeclaration DeclareButton(CommonSteps steps, MeasureRule measure,
                                         std::string_view controlMember);

  virtual qelui::controls::UI_Button& GetControl() const = 0;
  virtual void ShowState(const ButtonState& state);

  // Installs the control, with its clicks and its focus.
  void InstallButton(const DeclaredRequest& request);

  // Tells the control of each element of "items" for the element's own "modifiers", so that it can
  // follow those keys by itself: its tooltip, and whatever `more` adds. Throws bad_cast if "items"
  // is no array.
  using ItemVisitor = std::function<void(qelui::utility::ModKeys keys, const dictionary_t& item)>;
  void RegisterItems(const ParsedParameters& params, const ItemVisitor& more = {}) const;

  // Answers with a picture of the state for the message's modifier keys.
  void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const override;

  // `size`, raised to the widget's "width" and "height".
  qelui::PointF32 AtLeastRequested(qelui::PointF32 size) const;

  // Null unless the view's root is a dialog.
  boost::intrusive_ptr<qelui::ui::UI_Dialog> GetDialog() const;

  const ButtonStates& GetStates() const { return mStates; }
  bool HasCommitAppearance() const { return mCommitButton || mCommitAppearance; }

  const bool mIsDefault;
  const bool mIsCancel;
  const bool mIsMenuItem;

 private:
  void ConnectButtonState(ButtonState& state, const FactoryToken& token);
  const ButtonState& StateFor(tamrel::modifiers_t modifiers) const;
  bool AnswersTo(tamrel::key_code_t key) const;
  void ChangeNotifier(const qelui::controls::UI_ButtonChangedMessage& message);

  const bool mInvariantImmune;
  ButtonStates mStates;  // Never empty and never resized: monitors refer to the elements.
  tamrel::modifiers_t mModifierUnion = tamrel::modifiers_t::none;
};

}  // namespace qelvesklumo
