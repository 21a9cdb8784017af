/*
 * Keeps texts in a map keyed by name and type together and hands them out as bytes through the
 * toolkit's resource interface.
 */
#pragma once

// Resources that a host program holds in memory, by name and type.

#include <qelui/utility/ResourceManager.h>

#include <map>
#include <string>
#include <utility>

class MemoryResources final : public qelui::utility::ResourceManager {
 public:
  // A second text for the same name and type replaces the first.
  void Add(std::u16string name, std::u16string type, std::string text) {
    mTexts[{std::move(name), std::move(type)}] = std::move(text);
  }
  bool HasResource(std::u16string_view name, std::u16string_view type) const override {
    return mTexts.count({std::u16string(name), std::u16string(type)}) != 0;
  }
  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    const auto found = mTexts.find({std::u16string(name), std::u16string(type)});
    // Missing and empty resources both read as no bytes; HasResource tells them apart.
    if (found == mTexts.end()) return {};
    return {found->second.begin(), found->second.end()};
  }

 private:
  std::map<std::pair<std::u16string, std::u16string>, std::string> mTexts;
};
