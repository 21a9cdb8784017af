#include <qelvesklumo/view/widget/Resources.h>

#include <qelvesklumo/view/widget/Localization.h>

namespace qelvesklumo {

using qelcore::filesupport::Dir;
using qelcore::filesupport::File;

std::vector<std::uint8_t> ProvisionResource(std::string_view name, const ResourceProvider* provider,
                                            const Dir* folder) {
  std::vector<std::uint8_t> bytes;
  if (name.empty()) return bytes;

  if (folder && folder->Exists()) {
    if (const auto text = File(*folder, qelcore::string::UTF8to16(name)).Read()) {
      bytes.assign(text->begin(), text->end());
      return bytes;
    }
  }
  if (provider) bytes = (*provider)(name_t(name));
  if (bytes.empty()) {
    ThrowLocalizedError(
        "$$$/qelvesklumo/ProvisionResource/NoResourceSupply=No way of finding a resource.");
  }
  return bytes;
}

std::optional<File> ResolveResourcePath(Dir folder, std::u16string_view path) {
  for (auto end = path.find(u'\\'); end != std::u16string_view::npos; end = path.find(u'\\')) {
    folder = Dir(folder, path.substr(0, end));
    if (!folder.Exists()) return std::nullopt;
    path.remove_prefix(end + 1);
  }
  return File(folder, path);
}

}  // namespace qelvesklumo
