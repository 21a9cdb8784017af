#pragma once

#include <qelui/controls/UI_TitledButton.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoButtonAdapter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <vector>

namespace qelui::controls {
class UI_TextButton;
}

namespace qelvesklumo {

// The base of the push buttons that show their name. They leave room for the name of every state,
// so that a modifier key never changes their size.
class UI_LumoTitledButtonAdapter : public UI_LumoButtonAdapter {
 public:
  // The style of the name, which GetFontStyleName reads.
  static constexpr auto kBold = shared::kBold;
  static constexpr auto kItalic = shared::kItalic;

 protected:
  explicit UI_LumoTitledButtonAdapter(const DeclaredRequest& request);

  qelui::controls::UI_TitledButton& GetControl() const override = 0;
  void ShowState(const ButtonState& state) override;

  // `title` may mark a mnemonic.
  void ShowTitle(std::u16string_view title) const;

  // Configures and installs the control, for the kinds that draw a panel around their title.
  void InstallTextButton(const DeclaredRequest& request, qelui::controls::UI_TextButton& button);

  // The localized names of the states that have one.
  std::vector<qelcore::UTF16String> GetStateNames() const;

  // For the same kinds: the size for the present title, widened for the other states, where
  // `sizeFor` gives that for one title. With `holdsCommitSize`, it is at least a commit button's.
  using TitleMeasure = std::function<qelui::PointF32(std::u16string_view title)>;
  qelui::PointF32 GetTextButtonSize(const TitleMeasure& sizeFor, bool holdsCommitSize) const;

 private:
  void BecomeCancelButton() const;

  const bool mNameFollowsCell;
};

}  // namespace qelvesklumo
