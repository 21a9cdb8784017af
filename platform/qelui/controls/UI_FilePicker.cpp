#include <qelui/controls/UI_FilePicker.h>

#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_TextEdit.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;

constexpr int kMostCharacters = 10'000;
constexpr float kGap = 6;

// Where the dialog starts for `path`, which is taken apart as text alone: nothing is looked up.
struct DialogStart {
  UTF16String folder;
  UTF16String name;
};

DialogStart GetDialogStart(const UTF16String& path, FilePickMode mode) {
  if (path.empty()) return {};
  if (mode == FilePickMode::kFolder) return {path, {}};
  const QString text = qt::ToQt(path);
  const qsizetype slash = text.lastIndexOf(u'/');
  if (slash < 0) return {{}, path};
  return {text.left(std::max<qsizetype>(slash, 1)).toStdU16String(),
          text.mid(slash + 1).toStdU16String()};
}

std::unique_ptr<dialogs::OS_FileDialog> MakeDialog(
    FilePickMode mode, const ui::UI_Node* parent,
    const std::vector<dialogs::FileDialogFilterInfo>& filters, const DialogStart& start) {
  switch (mode) {
    case FilePickMode::kFolder: return std::make_unique<dialogs::OS_FolderDialog>(parent);
    case FilePickMode::kSaveFile:
      return std::make_unique<dialogs::OS_FileSaveAsDialog>(parent, filters, 0, start.name);
    case FilePickMode::kOpenFile: break;
  }
  return std::make_unique<dialogs::OS_FileOpenDialog>(parent, filters);
}

}  // namespace

UI_FilePicker::UI_FilePicker(UTF16String buttonText, int characters)
    : mField(new UI_TextEdit),
      mButton(new UI_TextButton),
      mCharacters(std::clamp(characters, 0, kMostCharacters)) {
  mButton->SetText(buttonText.empty() ? u"Choose…" : std::move(buttonText));
  ChildPushBack(mField);
  ChildPushBack(mButton);
  mField->UI_Show(true);
  mButton->UI_Show(true);
  qt::PeerOf(*this).setFocusProxy(mField->UI_GetPlatformView());
  UI_SetAccessibleRole(ui::AccessibleRole::kGrouping);
  mFieldListener = mField->NotifyWhenChanged([this](const auto&) { FieldEdited(); });
  mButtonListener = mButton->NotifyWhenChanged([this](const auto&) { Pick(); });
  UI_FilePicker::SetWantsKeyboardFocus(true);
}

UI_FilePicker::~UI_FilePicker() = default;

void UI_FilePicker::SetValue(const UTF16String& path) {
  mPath = path;
  mField->SetValue(path);
}

void UI_FilePicker::SetWantsKeyboardFocus(bool wantsFocus) {
  UI_ControlView::SetWantsKeyboardFocus(wantsFocus);
  mField->SetWantsKeyboardFocus(wantsFocus);
  mButton->SetWantsKeyboardFocus(wantsFocus);
}

void UI_FilePicker::Pick() {
  const auto self = UI_Retain();
  const DialogStart start = GetDialogStart(mPath, mMode);
  const std::unique_ptr<dialogs::OS_FileDialog> dialog = MakeDialog(
      mMode, this, mMode == FilePickMode::kFolder ? decltype(mFilters)() : mFilters, start);
  if (!mTitle.empty()) dialog->SetTitle(mTitle);
  if (!start.folder.empty()) dialog->SetDirectory(start.folder);
  if (dialog->RunModal() == ui::DialogResponse::kOk) Choose(dialog->GetFile());
}

void UI_FilePicker::FieldEdited() {
  if (mField->GetValue() != mPath) Choose(mField->GetValue());
}

void UI_FilePicker::Choose(UTF16String path) {
  SetValue(path);
  SendValueChangedMessage();
}

float UI_FilePicker::GetFieldHeight() const { return mField->GetDefaultSize().y; }

PointF32 UI_FilePicker::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  const PointF32 field = mField->GetDefaultSize();
  const float fieldWidth =
      mCharacters == 0 ? field.x
                       : std::max(field.x, std::ceil(GetFont().GetWidth(UTF16String(
                                               static_cast<std::size_t>(mCharacters), u'0'))));
  const PointF32 button = mButton->UI_GetPreferredSize(supplier);
  return {fieldWidth + kGap + button.x, std::max(field.y, button.y)};
}

std::optional<float> UI_FilePicker::UI_GetBaseline(float height) const {
  const float fieldHeight = std::min(GetFieldHeight(), height);
  const std::optional<float> baseline = mField->UI_GetBaseline(fieldHeight);
  if (!baseline) return std::nullopt;
  return std::floor((height - fieldHeight) / 2) + *baseline;
}

void UI_FilePicker::FontChanged() {
  mField->SetFontSize(GetFontSize());
  mButton->SetFontSize(GetFontSize());
}

void UI_FilePicker::UI_SizeChanged(const RectF32& area) {
  const float buttonWidth = std::min(mButton->UI_GetPreferredSize().x, area.width);
  const float fieldWidth = std::max(area.width - buttonWidth - kGap, 0.0F);
  const float fieldHeight = std::min(GetFieldHeight(), area.height);
  mField->UI_SetLocalRectF(
      {0, std::floor((area.height - fieldHeight) / 2), fieldWidth, fieldHeight});
  mButton->UI_SetLocalRectF({area.width - buttonWidth, 0, buttonWidth, area.height});
}

}  // namespace qelui::controls
