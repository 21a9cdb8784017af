/*
 * Checks how Dir and File spell the paths they are given, then creates and reads real files in a
 * scratch folder. A path that cannot be used leaves an object that names nothing, and operations
 * on it fail. Read yields the bytes or nothing, while Load also tells a missing file from one that
 * cannot be read.
 */
#include <qelcore/filesupport/File.h>
#include <qelcore/utility/Guid.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qelcore::filesupport {
namespace {

TEST(Dir, PathsAreAbsoluteAndNormal) {
  EXPECT_EQ(Dir(u"/a//b/../c/").FullPath(), u"/a/c");
  // A leading slash in the name does not restart at the root, as it would with the / operator of
  // std::filesystem.
  EXPECT_EQ(Dir(Dir(u"/a"), u"/b").FullPath(), u"/a/b");
  EXPECT_EQ(Dir(Dir(u"/"), u"a").FullPath(), u"/a");
  EXPECT_EQ(Dir(u"/a").Parent().Parent().FullPath(), u"/");
  EXPECT_EQ(Dir(u".").FullPath(), std::filesystem::current_path().u16string());
}

TEST(Dir, AnEmptyPathOrOneWithAZeroNamesNothing) {
  EXPECT_EQ(File(Dir(u""), u"etc/passwd").FullPath(), u"");
  EXPECT_FALSE(Dir(u"").Create());
  // The explicit length keeps the zero in the string. Cut off there, the path would be "/", which
  // exists.
  EXPECT_FALSE(Dir(UTF16String(u"/\0x", 3)).Exists());
}

TEST(File, ReadsOnlyRegularFiles) {
  // A fresh GUID as folder name keeps runs from meeting each other's files.
  const Dir scratch(Dir(string::UTF8to16(testing::TempDir())),
                    utility::Guid::CreateUnique().AsString());
  const Dir folder(scratch, u"größe");
  const File file(folder, u"a.presets");
  EXPECT_EQ(file.GetName(), u"a.presets");
  EXPECT_FALSE(file.Read());

  ASSERT_TRUE(folder.Create());
  const std::string bytes("a\0\r\n", 4);
  // The stream is a temporary, so it is flushed and closed before the next line reads the file.
  std::ofstream(string::UTF16to8(file.FullPath())) << bytes;
  EXPECT_EQ(file.Read(), bytes);
  EXPECT_FALSE(Dir(file.FullPath()).Create());
  EXPECT_FALSE(File(folder.FullPath()).Read());
  // This device never runs out of bytes, so reading it to the end would not return.
  EXPECT_FALSE(File(u"/dev/zero").Read());

  // What is missing is absent; what is there but gives no bytes is unreadable.
  using State = File::Contents::State;
  EXPECT_EQ(file.Load().state, State::kRead);
  EXPECT_EQ(File(folder, u"b.presets").Load().state, State::kAbsent);
  EXPECT_EQ(File(Dir(file.FullPath()), u"b.presets").Load().state, State::kAbsent);
  EXPECT_EQ(File(folder.FullPath()).Load().state, State::kUnreadable);
  EXPECT_EQ(File(u"/dev/zero").Load().state, State::kUnreadable);

  std::filesystem::remove_all(string::UTF16to8(scratch.FullPath()));
}

}  // namespace
}  // namespace qelcore::filesupport
