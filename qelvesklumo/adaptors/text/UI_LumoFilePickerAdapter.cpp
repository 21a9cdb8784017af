/*
 * Joins a cell that holds a path in UTF-8 with a control that shows it and asks for another in a
 * dialog. The constructor makes the control, sets it up from the declared parameters and only then
 * listens to it. Paths come in through display and Show, which turn them into UTF-16, and a path
 * that the user picks goes out through ChangeNotifier, which turns it back. Both directions share
 * the last value that the base remembers, so that a path already known is not sent again.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/text/UI_LumoFilePickerAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;
using qelui::dialogs::FileDialogFilterInfo;

constexpr auto kCharacters =
    shared::kCharacters.WithDefault(30, "The width of the field, in characters, up to 10,000.");
constexpr Parameter<qelcore::UTF16String> kPickName{
    "pick_name"_name, kNoDefault, "The text of the button; without it \"Choose\u2026\"."};
constexpr Parameter<int> kPickType{
    "pick_type"_name, 0,
    "What the dialog asks for: 0 a file to open, 1 a folder, 2 where to save a file."};
constexpr Parameter<qelcore::UTF16String> kPickTitle{"pick_title"_name, kNoDefault,
                                                     "The title of the dialog."};
constexpr Parameter<array_t> kFilters{
    "filters"_name, kNoDefault,
    "`{ file_filter_description: ..., file_filter_name: ... }` for "
    "each type of file that the dialog offers, the first one "
    "chosen: a text and an extension without its dot, or an "
    "empty one for any file. Or a cell of the property model "
    "that holds them."};

constexpr ParameterInfo kParameters[] = {kCharacters, kPickName, kPickType, kPickTitle, kFilters};

// Its label is a plain one, it reads neither "theme_font_size" nor "font_size", and the script
// cannot give it the focus first.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kWantsFocus,
               CommonStep::kScale},
    .mLabel = LabelKind::kPlainLabelOrName,
    .mMeasure = MeasureRule::kPreferredSize,
    .mControlMember = "mFilePicker",
};

// Any number but 1 and 2, such as 0, 7 or -1, means a file to open, so a "pick_type" out of range
// is no error.
FilePickMode ReadPickMode(const ParsedParameters& params) {
  switch (kPickType(params)) {
    case 1: return FilePickMode::kFolder;
    case 2: return FilePickMode::kSaveFile;
    default: return FilePickMode::kOpenFile;
  }
}

// A missing key throws bad_cast, as a value that is no string does.
qelcore::UTF16String TextAt(const dictionary_t& filter, name_t key) {
  const any_regular_t* value = find_value(filter, key);
  return UTF8to16(value ? value->cast<std::string>() : any_regular_t().cast<std::string>());
}

}  // namespace

UI_LumoFilePickerAdapter::UI_LumoFilePickerAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request) {
  const ParsedParameters& params = request.arguments;
  mFilePicker =
      AdoptOrCreate<UI_FilePicker>(request, Localized(kPickName(params)), kCharacters(params));
  // Without "pick_title" the control keeps the title that it has.
  if (const auto title = kPickTitle.Find(params)) mFilePicker->SetPickTitle(Localized(*title));
  mFilePicker->SetPickMode(ReadPickMode(params));
  // The mode is read back from the control, so it must be set before this test. For a folder
  // "filters" is not looked at here.
  if (mFilePicker->GetPickMode() != FilePickMode::kFolder) {
    FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kFilters,
                             [this](const auto& filters) { SetFilters(filters); });
  }

  // Connected after the set-up above, so that none of those calls can arrive in ChangeNotifier as
  // a choice of the user.
  Listen(*mFilePicker, &UI_LumoFilePickerAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mFilePicker);
  Install(request, *mFilePicker);
}

// The list is finished before the control is touched. If the second of two dictionaries lacks
// "file_filter_name", the cast throws in the second round and SetFilter is not reached. The
// description is localized, but the extension is passed on as it was written.
void UI_LumoFilePickerAdapter::SetFilters(const array_t& filters) {
  std::vector<FileDialogFilterInfo> list;
  list.reserve(filters.size());
  for (const any_regular_t& element : filters) {
    const auto& filter = element.cast<dictionary_t>();
    list.push_back({.description = Localized(TextAt(filter, "file_filter_description"_name)),
                    .extension = TextAt(filter, "file_filter_name"_name)});
  }
  mFilePicker->SetFilter(std::move(list));
}

// Remembers first: if setting the control raises a change, ChangeNotifier finds the path equal to
// the last one and sends nothing back.
void UI_LumoFilePickerAdapter::display(const std::string& path) {
  Remember(path);
  Show(path);
}

void UI_LumoFilePickerAdapter::Show(const std::string& path) {
  mFilePicker->SetValue(UTF8to16(path));
}

// The path is taken as agreed only once the sheet has shown it: until then the path last shown
// stays the one to differ from.
void UI_LumoFilePickerAdapter::ChangeNotifier() {
  // With "/a" as the last value, picking "/b" sends it, and picking "/a" again sends nothing.
  std::string path = UTF16to8(mFilePicker->GetValue());
  if (SetsCell() && !IsLastValue(path)) SendKeepingShown(std::move(path));
}

// The widget reads no font size of its own, so the default one goes with the control's preferred
// size.
void UI_LumoFilePickerAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mFilePicker->UI_GetPreferredSize(GetDrawSupplier()),
                 UI_ControlView::DefaultTextSize());
}

const WidgetDeclaration& UI_LumoFilePickerAdapter::Declaration() { return kDeclaration; }

template struct DeclaredWidget<UI_LumoFilePickerAdapter>;

}  // namespace qelvesklumo
