#pragma once

#include <qelcore/filesupport/File.h>
#include <qelvesklumo/view/HostSettings.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qelvesklumo {

// The bytes of the file `name` in `folder`, even none, or, if there is no such file, those that
// `provider` gives. Either may be null. An empty name gives no bytes; otherwise a missing file that
// the provider does not give either throws std::runtime_error.
std::vector<std::uint8_t> ProvisionResource(std::string_view name, const ResourceProvider* provider,
                                            const qelcore::filesupport::Dir* folder);

// The file at `path`, whose parts are separated by backslashes, below `folder`; ".." leads up, and
// may leave it. Nothing if a folder on the way is missing. The file itself need not exist.
std::optional<qelcore::filesupport::File> ResolveResourcePath(qelcore::filesupport::Dir folder,
                                                              std::u16string_view path);

}  // namespace qelvesklumo
