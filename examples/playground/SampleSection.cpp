/*
 * Offers layout files to the playground as sections. OfferSampleSections registers a factory that
 * searches the folders whenever it runs and adds one SampleSection per layout found. A section
 * keeps its layout's path, and reads the property model from disk only when MakePropertyModel is
 * called.
 */
#include "SampleSection.h"

#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/dialogs/hosts/SectionRegistry.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

SampleSection::SampleSection(const fs::path& layout, const std::string& name)
    : VantorPlayground_LumoSection(qelcore::utility::ImmutableString(layout.stem().string())),
      mLayout(layout),
      mFolder(layout.parent_path().u16string()) {
  SetSectionName(qelcore::string::UTF8to16(name));
}

qelvesklumo::SheetSharedPtr SampleSection::MakePropertyModel(qelvesklumo::UI_Lumo& host) {
  fs::path modelPath = mLayout;
  modelPath.replace_extension(".vsk");
  std::ifstream model(modelPath);
  // A layout without a readable model beside it has no sheet, which is not an error.
  if (!model) return nullptr;
  const auto sheet = host.ParseVeskScript(model, nullptr, modelPath.filename().string());
  sheet->update();
  return sheet;
}

std::vector<fs::path> FindSampleLayouts(const std::vector<fs::path>& folders) {
  std::vector<fs::path> layouts;
  for (const fs::path& folder : folders) {
    // The iterator would throw on a missing folder.
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().extension() == ".lumo") {
        layouts.push_back(entry.path());
      }
    }
  }
  // Directory iteration has no specified order, so sorting keeps the list stable between runs.
  std::sort(layouts.begin(), layouts.end());
  return layouts;
}

void OfferSampleSections(const std::vector<fs::path>& folders) {
  using qelui::uiplayground::SectionRegistry;
  // The factory holds its own copy of the folders, as it may run after this call returns.
  SectionRegistry::Get().AddModelFactory(std::make_shared<SectionRegistry::ModelFactory>(
      [folders](qelui::uiplayground::HierarchyModelSharedPtr model) {
        for (const fs::path& folder : folders) {
          for (const fs::path& layout : FindSampleLayouts({folder})) {
            // The name starts with the folder's own: for "demo/forms", the layout
            // "demo/forms/a/b.lumo" becomes "forms/a/b".
            const fs::path name = fs::relative(layout, folder.parent_path()).replace_extension();
            model->AddSection(new SampleSection(layout, name.generic_string()));
          }
        }
      }));
}
