#include <qelvesklumo/adaptors/text/UI_LumoFilePickerAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;
using qelui::dialogs::FileDialogFilterInfo;

constexpr Parameter<int> kCharacters{"characters"_name, 30,
                                     "The width of the field, up to 10,000."};
constexpr Parameter<qelcore::UTF16String> kPickName{"pick_name"_name, kNoDefault,
                                                    "The text of the button."};
constexpr Parameter<int> kPickType{"pick_type"_name, 0,
                                   "0 opens a file, 1 chooses a folder, 2 saves a file."};
constexpr Parameter<qelcore::UTF16String> kPickTitle{"pick_title"_name, kNoDefault,
                                                     "The title of the dialog."};
constexpr Parameter<array_t> kFilters{"filters"_name, kNoDefault,
                                      "The types of file that the dialog offers, or a cell of the "
                                      "property model that holds them."};

constexpr ParameterInfo kParameters[] = {kCharacters, kPickName, kPickType, kPickTitle, kFilters};

FilePickMode ReadPickMode(const dictionary_t& params) {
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

UI_LumoFilePickerAdapter::UI_LumoFilePickerAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request) {
  const dictionary_t& params = request.params;
  mFilePicker =
      AdoptOrCreate<UI_FilePicker>(request, Localized(kPickName(params)), kCharacters(params));
  if (const auto title = kPickTitle.Find(params)) mFilePicker->SetPickTitle(Localized(*title));
  mFilePicker->SetPickMode(ReadPickMode(params));
  if (mFilePicker->GetPickMode() != FilePickMode::kFolder) {
    FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kFilters.mName,
                             [this](const auto& filters) { SetFilters(filters); });
  }

  Listen(*mFilePicker, &UI_LumoFilePickerAdapter::ChangeNotifier);
  mLabelString = mLabelString.empty() ? mName : Localized(mLabelString);
  InitControlLabel(request, mLabelString, *mFilePicker);
  Install(request, *mFilePicker);
}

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

void UI_LumoFilePickerAdapter::display(const std::string& path) {
  Remember(path);
  Show(path);
}

void UI_LumoFilePickerAdapter::Show(const std::string& path) {
  mFilePicker->SetValue(UTF8to16(path));
}

// The path is taken as agreed only once the sheet has shown it.
void UI_LumoFilePickerAdapter::ChangeNotifier() {
  std::string path = UTF16to8(mFilePicker->GetValue());
  if (SetsCell() && !IsLastValue(path)) SendForAnswer(std::move(path));
}

void UI_LumoFilePickerAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mFilePicker->UI_GetPreferredSize(GetDrawSupplier()),
                 UI_ControlView::DefaultTextSize());
}

ParameterList QEL_FilePickerParameters() { return kParameters; }

WidgetNode QEL_FilePickerAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoFilePickerAdapter>(request);
}

}  // namespace qelvesklumo
