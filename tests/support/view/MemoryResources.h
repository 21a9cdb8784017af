/*
 * Keeps resources in a map in memory, filled once at construction, and answers lookups by joining
 * name and type into one key. Reads return a fresh copy of the bytes.
 */
#pragma once

#include <qelui/utility/ResourceManager.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace test_support {

// A resource manager whose contents are given by "name.type". A missing resource reads as empty.
class MemoryResources final : public qelui::utility::ResourceManager {
 public:
  MemoryResources(std::initializer_list<std::pair<const std::u16string, std::string>> files)
      : mFiles(files) {}

  // Tells an empty resource from a missing one, which ReadResource cannot, as both read as no
  // bytes.
  bool HasResource(std::u16string_view name, std::u16string_view type) const override {
    return mFiles.contains(FileName(name, type));
  }

  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    const auto file = mFiles.find(FileName(name, type));
    if (file == mFiles.end()) return {};
    return {file->second.begin(), file->second.end()};
  }

 private:
  // Both lookups build their key here: u"logo" and u"svg" give u"logo.svg", which must match the
  // constructor's spelling exactly, case included.
  static std::u16string FileName(std::u16string_view name, std::u16string_view type) {
    return std::u16string(name).append(u".").append(type);
  }

  std::map<std::u16string, std::string> mFiles;
};

}  // namespace test_support
