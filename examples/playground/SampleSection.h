#pragma once

#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/dialogs/VantorPlayground_LumoSection.h>

#include <filesystem>
#include <vector>

// A playground section for a layout file. The property model of the same name beside it, if
// there is one, is its model; its pictures are found from its folder.
class SampleSection final : public qelvesklumo::uiplayground::VantorPlayground_LumoSection {
 public:
  // `name` is what the playground lists it as.
  SampleSection(const std::filesystem::path& layout, const std::string& name);

  const qelui::utility::ResourceManager* GetLocalResourceManager() const override {
    return &mFolder;
  }

 private:
  qelvesklumo::SheetSharedPtr MakePropertyModel(qelvesklumo::UI_Lumo& host) override;

  std::filesystem::path mLayout;
  qelui::utility::OS_ResourceManager mFolder;
};

// The layout files in and below `folders`, by path.
std::vector<std::filesystem::path> FindSampleLayouts(
    const std::vector<std::filesystem::path>& folders);

// Offers a section for each layout file in and below `folders` to every playground.
void OfferSampleSections(const std::vector<std::filesystem::path>& folders);
