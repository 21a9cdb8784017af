/*
 * Turns folder paths into one normal form as they are made, so that the other methods can rely on
 * it. The standard folders come from the environment first, then from the user's home.
 */
#include <qelcore/filesupport/Dir.h>

#include <qelcore/config/Client.h>
#include <qelcore/filesupport/detail/NativePath.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace qelcore::filesupport {
namespace {

std::optional<Dir> gPrefDir;

UTF16String Normalize(std::u16string_view path) {
  std::error_code error;
  auto full = std::filesystem::absolute(detail::NativePath(path), error).lexically_normal();
  // "/a/./b/../c/" becomes "/a/c/", whose file name is empty, and so "/a/c". The root is its own
  // parent and stays "/". All this works on the text, so ".." after a symbolic link does not
  // follow the link.
  if (!full.has_filename()) full = full.parent_path();
  return string::UTF8to16(full.native());
}

std::optional<Dir> DirFromEnvironment(const char* variable) {
  const char* const path = std::getenv(variable);
  // A relative value counts as unset, since its meaning would change with the current folder.
  if (!path || *path != '/') return std::nullopt;
  return Dir(string::UTF8to16(path));
}

Dir HomeDir() {
  if (const auto home = DirFromEnvironment("HOME")) return *home;
  const passwd* const user = getpwuid(getuid());
  return Dir(string::UTF8to16(user ? user->pw_dir : ""));
}

}  // namespace

Dir Dir::GlobalPrefDir() {
  if (gPrefDir) return *gPrefDir;
  const config::ClientIdentity& client = config::GetClientIdentity();
  return Dir(DirFromEnvironment("XDG_CONFIG_HOME").value_or(Dir(HomeDir(), u".config")),
             string::UTF8to16(client.companyName + '/' + client.clientName));
}

void Dir::SetGlobalPrefDir(std::optional<Dir> folder) { gPrefDir = std::move(folder); }

Dir Dir::UserDocumentsDir() {
  if (const auto documents = DirFromEnvironment("XDG_DOCUMENTS_DIR")) return *documents;
  const Dir home = HomeDir();
  const Dir documents(home, u"Documents");
  return documents.Exists() ? documents : home;
}

Dir::Dir(std::u16string_view path) : mPath(Normalize(path)) {}

Dir::Dir(const Dir& parent, std::u16string_view name) {
  // Joined as text, so "/b" below "/a" gives "/a/b", where the path's own "/" operator would yield
  // "/b". Without the test, a child of an empty parent would land at the root.
  if (!parent.mPath.empty()) mPath = Normalize((parent.mPath + u"/./").append(name));
}

bool Dir::Exists() const {
  std::error_code error;
  return std::filesystem::is_directory(detail::NativePath(mPath), error);
}

bool Dir::Create() const {
  std::error_code error;
  std::filesystem::create_directories(detail::NativePath(mPath), error);
  // create_directories returns false for a folder that was there already, so its result cannot be
  // the answer.
  return Exists();
}

}  // namespace qelcore::filesupport
