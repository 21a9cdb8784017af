#pragma once

// Paths of folders, which are values: any thread may use its own. A failure of the file system is
// an answer, never an exception.

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>

#include <optional>

namespace qelcore::filesupport {

// The path of a folder, which need not exist. Failures of the file system are answers, never
// exceptions.
class QELVESKLUMO_API Dir {
 public:
  // The user's preferences folder for this host: below $XDG_CONFIG_HOME, named after the client
  // identity, unless the host has set another. Setting no folder restores that default.
  static Dir GlobalPrefDir();
  static void SetGlobalPrefDir(std::optional<Dir> folder);
  // The user's documents: $XDG_DOCUMENTS_DIR, else "Documents" in the home folder if there is
  // one, else the home folder.
  static Dir UserDocumentsDir();

  // A relative `path` starts at the current folder. An empty one names nothing, and stays empty.
  explicit Dir(std::u16string_view path);

  // `name` may have several components, ".." among them; a leading "/" does not make it absolute.
  Dir(const Dir& parent, std::u16string_view name);

  // Absolute, and free of ".", ".." and a trailing separator.
  const UTF16String& FullPath() const { return mPath; }

  // The root is its own parent.
  Dir Parent() const { return Dir(*this, u".."); }

  bool Exists() const;

  // Also creates missing parents. Answers whether the folder exists afterwards.
  bool Create() const;

 private:
  UTF16String mPath;
};

}  // namespace qelcore::filesupport
