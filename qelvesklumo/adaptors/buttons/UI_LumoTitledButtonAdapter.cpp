#include <qelvesklumo/adaptors/buttons/UI_LumoTitledButtonAdapter.h>

#include <qelui/controls/UI_TextButton.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::PointF32;
using namespace qelui::controls;

constexpr PointF32 kCommitButtonSize{92, 26};
constexpr float kBorderHeight = 4;

// The common "name", where it names a cell.
constexpr Parameter<name_t> kNameCell{"name"_name, kNoDefault, "A cell that the name follows."};

}  // namespace

UI_LumoTitledButtonAdapter::UI_LumoTitledButtonAdapter(const DeclaredRequest& request)
    : UI_LumoButtonAdapter(request),
      mNameFollowsCell(kNameCell.Find(request.arguments).has_value()) {}

void UI_LumoTitledButtonAdapter::ShowState(const ButtonState& state) {
  ShowTitle(state.mName.empty() && mNameFollowsCell ? mName : Localized(state.mName));
  UI_LumoButtonAdapter::ShowState(state);
}

void UI_LumoTitledButtonAdapter::ShowTitle(std::u16string_view title) const {
  UI_TitledButton& button = GetControl();
  button.SetText(button.UI_ProcessStringAndSetMnemonic(title));
}

void UI_LumoTitledButtonAdapter::InstallTextButton(const DeclaredRequest& request,
                                                   UI_TextButton& button) {
  const ParsedParameters& params = request.arguments;
  button.SetFontStyleName(qelcore::UTF16String(GetFontStyleName(params)));
  ShowTitle(mName);
  RegisterItems(params, [&button](qelui::utility::ModKeys keys, const dictionary_t& item) {
    button.InsertModifiedName(keys, ReadLocalizedText(item, kStateName.mName));
  });

  if (!kShowBorder.Find(params).value_or(true)) button.SetDisplayBorderNever(true);
  button.SetCommitAppearance(HasCommitAppearance());
  ApplyButtonChrome(params, button, HasCommitAppearance());
  button.SetNotificationOnMouseUp(mIsMenuItem);
  if (mTabWeight != 0) button.SetTabWeight(mTabWeight);

  InstallButton(request);
  if (mIsDefault) GetViewHolder().SetFocusedNodeDefault(&button, /*isDefault=*/true);
  if (mIsCancel) BecomeCancelButton();
}

void UI_LumoTitledButtonAdapter::BecomeCancelButton() const {
  if (const auto dialog = GetDialog()) {
    dialog->SetCancelButton(&GetControl());
  } else if (UI_QELLumoRoot* root = GetViewHolder().GetQELLumoRoot()) {
    const auto container =
        boost::dynamic_pointer_cast<qelui::ui::UI_DialogViewContainer>(root->GetRootContainer());
    if (container) container->SetCancelButton(&GetControl());
  }
}

std::vector<qelcore::UTF16String> UI_LumoTitledButtonAdapter::GetStateNames() const {
  std::vector<qelcore::UTF16String> names;
  for (const ButtonState& state : GetStates()) {
    if (auto name = Localized(state.mName); !name.empty()) names.push_back(std::move(name));
  }
  return names;
}

PointF32 UI_LumoTitledButtonAdapter::GetTextButtonSize(const TitleMeasure& sizeFor,
                                                       bool holdsCommitSize) const {
  const UI_TitledButton& button = GetControl();
  PointF32 size = sizeFor(button.GetText().empty() ? mName : button.GetText());
  for (const qelcore::UTF16String& name : GetStateNames()) {
    size.x = std::max(size.x, sizeFor(name).x);
  }
  if (button.ShouldDisplayBorderNever()) size.y -= kBorderHeight;
  if (holdsCommitSize) {
    size = {std::max(size.x, kCommitButtonSize.x), std::max(size.y, kCommitButtonSize.y)};
  }
  return AtLeastRequested(size);
}

}  // namespace qelvesklumo
