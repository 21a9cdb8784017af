/*
 * Drives StoreUserPreset and WritePresetFile against real files, and passes in file systems
 * derived from PresetFileSystem where a read, a write or a permission has to fail. After a save
 * the tests look at the failure count, the presets or bytes in the file, and the folder's listing,
 * which shows leftover temporaries and locks. Some tests fork children that save into the same
 * folder, and the parent judges them by their wait status. Since a file's mode does not bind root,
 * tests that rely on it check the effective user first.
 */
#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/presets/PresetMerge.h>
#include <qelvesklumo/utility/VirtualMachineUtilities.h>

#include <qelcore/string/Strings.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

// Saves into the user file as several processes make them, with real files: what another save,
// a file that cannot be read or a killed save leaves is never lost or left.
namespace qelvesklumo::presets {
namespace {

namespace fs = std::filesystem;
using qelcore::string::UTF8to16;

array_t Set(const char* text) { return evaluate_serialization(text).cast<array_t>(); }

// The value is the same for each preset, so tests tell presets apart by name alone.
dictionary_t Preset(const std::string& name) {
  return dictionary_t{{"name"_name, string_t(name)},
                      {"value"_name, dictionary_t{{"tip"_name, 15.0}}}};
}

class PresetSavingTest : public testing::Test {
 protected:
  PresetSavingTest() {
    fs::remove_all(mFolder);
    fs::create_directories(mFolder);
  }
  ~PresetSavingTest() override {
    // The file may be missing by now. The overload that fills mError is used because an exception
    // leaving a destructor would end the process.
    fs::permissions(mFolder / "user.presets", fs::perms::owner_all, fs::perm_options::add, mError);
    fs::remove_all(mFolder);
  }

  std::string PathOf(const std::string& name) const { return (mFolder / name).string(); }
  std::u16string UserFile() const { return qelcore::string::UTF8to16(PathOf("user.presets")); }
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(mFolder / name, std::ios::binary) << text;
  }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(mFolder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Sorted, because a directory is listed in no given order; lists compared with it have to be in
  // order too. Subfolders appear by name, without their contents.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(mFolder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> SavedNames() const {
    std::vector<std::string> names;
    for (const any_regular_t& item : UserPresetItems(ReadPresetFile(UserFile())))
      names.emplace_back(value_or(item.cast<dictionary_t>(), "name"_name, string_t()).view());
    return names;
  }

  // In a forked child the count goes up in the child's own copy, so the parent can learn of it
  // only through the exit status.
  array_t Store(const std::string& name, PresetFileSystem& fileSystem = DefaultPresetFileSystem()) {
    return StoreUserPreset(
        UserFile(), Preset(name), "Mine", [this] { ++mFailures; }, fileSystem);
  }

  // Worked out once, in the process that makes the fixture. A forked child keeps the value and not
  // its own id, and so saves into the same folder.
  fs::path mFolder = fs::temp_directory_path() / ("preset_saving_test_" + std::to_string(getpid()));
  std::error_code mError;
  int mFailures = 0;
};

// Reads the files named `unreadable` as a disk with a bad block would.
class UnreadableFileSystem : public PresetFileSystem {
 public:
  explicit UnreadableFileSystem(std::string unreadable) : mUnreadable(std::move(unreadable)) {}
  // Compares the last part of the path only, and leaves other files, such as the lock, to the real
  // file system.
  qelcore::filesupport::File::Contents Read(const std::string& path) override {
    if (fs::path(path).filename() != mUnreadable) return PresetFileSystem::Read(path);
    return {.state = qelcore::filesupport::File::Contents::State::kUnreadable, .error = EIO};
  }

 private:
  std::string mUnreadable;
};

TEST_F(PresetSavingTest, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string saved = "[{name: 'Mine', items: [{name: 'Lunch', value: {tip: 10}}]}]";
  UnreadableFileSystem failingRead("user.presets");
  // Where the tests run as root, a file's mode does not keep them from reading it.
  const bool byMode = geteuid() != 0;
  std::vector<PresetFileSystem*> ways{&failingRead};
  if (byMode) ways.push_back(&DefaultPresetFileSystem());
  for (PresetFileSystem* fileSystem : ways) {
    SCOPED_TRACE(fileSystem == &failingRead ? "an I/O error" : "no permission");
    Put("user.presets", saved);
    // The injected error needs no mode; the default file system does, to be refused by the system
    // itself.
    if (fileSystem != &failingRead) fs::permissions(mFolder / "user.presets", fs::perms::none);
    mFailures = 0;

    Store("Dinner", *fileSystem);
    EXPECT_EQ(mFailures, 1);
    bool failed = false;
    // Writing a whole set is refused as well as adding one preset.
    EXPECT_FALSE(WritePresetFile(
        UserFile(), Set("[{name: 'Mine'}]"), [&] { failed = true; }, *fileSystem));
    EXPECT_TRUE(failed);

    // The mode has to be given back first, or Bytes could not open the file and would return an
    // empty string.
    fs::permissions(mFolder / "user.presets", fs::perms::owner_all);
    EXPECT_EQ(Bytes("user.presets"), saved);
    // The lock file stays after a save, failed or not. No temporary and no backup may be beside
    // it.
    EXPECT_EQ(Files(), (std::vector<std::string>{"user.presets", "user.presets.lock"}));
  }

  // Once it can be read again, the next save keeps what it held.
  mFailures = 0;
  Store("Dinner");
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
  EXPECT_EQ(mFailures, 0);
}

TEST_F(PresetSavingTest, TwoProcessesSavingAtOnceLoseNothing) {
  constexpr int kEach = 200;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t children[2];
  for (int process = 0; process < 2; ++process) {
    children[process] = fork();
    ASSERT_GE(children[process], 0);
    if (children[process] == 0) {
      // A read sees the end of the pipe only when no writer is left, so a child that kept its own
      // write end would wait for ever.
      close(start[1]);
      char go;
      (void)!read(start[0], &go, 1);  // both start when the pipe closes
      for (int i = 0; i < kEach; ++i)
        Store("Process " + std::to_string(process) + " preset " + std::to_string(i));
      // Leaves without running destructors: the child's copy of the fixture would otherwise delete
      // the folder while the other process still saves there. The exit status carries the child's
      // failure count to the parent.
      _exit(mFailures == 0 ? 0 : 1);
    }
  }
  close(start[0]);
  // Closes the last write end, which releases both children at once.
  close(start[1]);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }

  // Read only after both children are done. Two saves that read the same set and wrote one after
  // the other would lose a preset, and the total would fall below 400.
  const std::vector<std::string> names = SavedNames();
  EXPECT_EQ(names.size(), 2u * kEach);
  for (int process = 0; process < 2; ++process) {
    for (int i = 0; i < kEach; ++i) {
      const std::string name =
          "Process " + std::to_string(process) + " preset " + std::to_string(i);
      EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
  }
}

TEST_F(PresetSavingTest, ASaveThatCannotGetTheLockFailsAndChangesNothing) {
  Put("user.presets", "[{name: 'Mine', items: [{name: 'Lunch', value: {tip: 10}}]}]");
  const std::string before = Bytes("user.presets");
  // Another process's save, as the lock sees it: a lock on a description of its own.
  const int other = open(PathOf("user.presets.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  // An flock lock belongs to an open file description, so this one blocks the save although both
  // are in one process.
  ASSERT_EQ(flock(other, LOCK_EX), 0);

  PresetFileSystem impatient(std::chrono::milliseconds(100));
  // The failed save returns what the file holds, Lunch alone, and not the set it meant to write.
  EXPECT_EQ(UserPresetItems(Store("Dinner", impatient)).size(), 1u);
  EXPECT_EQ(mFailures, 1);
  EXPECT_EQ(Bytes("user.presets"), before);

  // Closing the only descriptor drops the lock. The same save then succeeds, and the failure count
  // stays at 1.
  close(other);
  Store("Dinner", impatient);
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
  EXPECT_EQ(mFailures, 1);
}

// Is killed in the middle of writing the new file, as a user ending the host would kill it.
class KilledFileSystem : public PresetFileSystem {
 public:
  // Half the bytes are written so that a cut-off file is left behind. SIGKILL cannot be caught, so
  // no cleanup runs and the return is never reached; the system itself drops the dead process's
  // lock.
  bool Write(int file, std::string_view bytes) override {
    PresetFileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
    raise(SIGKILL);
    return false;
  }
};

TEST_F(PresetSavingTest, TheNextSaveRemovesWhatKilledSavesLeft) {
  Put("user.presets", "[{name: 'Mine', items: [{name: 'Lunch', value: {tip: 10}}]}]");
  // Names like those of the temporaries, which are no temporaries of this file.
  const std::vector<std::string> others{"other.presets.saving-Ab12Cd",
                                        "user.presets.backup",
                                        "user.presets.bak100",
                                        "user.presets.saving-Ab12Cd.txt",
                                        "user.presets.saving-Ab1",
                                        "user.presets.saving-Ab_2Cd",
                                        "user.presets.bak"};
  // Among these are another file's temporary, one with a further extension, one with three
  // characters after the dash instead of six, and one with an underscore among them. A looser
  // match in the cleanup would delete them.
  for (const std::string& name : others)
    Put(name, "kept");

  for (int kill = 0; kill < 3; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KilledFileSystem killed;
      Store("Dinner", killed);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the child died inside Write; a save that never got there would have left through
    // _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  // Each killed save removed the temporary of the one before, and left its own.
  std::vector<std::string> files = Files();
  // The three are the user file, its lock and a single temporary. Without the cleanup at the start
  // of each save there would be three temporaries, and five files more than the others.
  EXPECT_EQ(files.size(), others.size() + 3);

  Store("Dinner");
  EXPECT_EQ(mFailures, 0);
  files = others;
  files.insert(files.end(), {"user.presets", "user.presets.lock"});
  std::sort(files.begin(), files.end());
  EXPECT_EQ(Files(), files);
  // This covers user.presets.bak too, the name under which a save sets aside a file that holds no
  // set: an ordinary save leaves an older backup alone.
  for (const std::string& name : others)
    EXPECT_EQ(Bytes(name), "kept") << name;
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
}

TEST_F(PresetSavingTest, ASaveThroughALinkReplacesTheFileThatItNames) {
  const std::string saved = "[{name: 'Mine', items: [{name: 'Lunch', value: {tip: 10}}]}]";
  for (const bool symbolic : {true, false}) {
    SCOPED_TRACE(symbolic ? "a symbolic link" : "a hard link");
    fs::create_directories(mFolder / "shared");
    Put("shared/store.presets", saved);
    if (symbolic) {
      // A relative target is resolved from the link's own folder, so it does not depend on the
      // current one.
      fs::create_symlink("shared/store.presets", mFolder / "user.presets");
    } else {
      fs::create_hard_link(mFolder / "shared/store.presets", mFolder / "user.presets");
    }

    Store("Dinner");
    EXPECT_EQ(mFailures, 0);
    // Renaming a new file over user.presets would turn the symbolic link into a plain file and
    // leave the shared file without Dinner.
    EXPECT_EQ(fs::is_symlink(mFolder / "user.presets"), symbolic);
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
    EXPECT_EQ(Bytes("shared/store.presets"), Bytes("user.presets"));
    if (!symbolic) {
      // Both names must still lead to one file. Replacing it by a rename would leave each name
      // with a file of its own, and a count of 1.
      EXPECT_EQ(fs::hard_link_count(mFolder / "user.presets"), 2u);
    }
    // Nothing is left beside either name but the lock, which lies beside the file that a symbolic
    // link names, and beside the name that saves use of a file of several names.
    using Names = std::vector<std::string>;
    const Names top = symbolic ? Names{"shared", "user.presets"}
                               : Names{"shared", "user.presets", "user.presets.lock"};
    EXPECT_EQ(Files(), top);
    Names beside;
    for (const auto& entry : fs::directory_iterator(mFolder / "shared"))
      beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    const Names shared =
        symbolic ? Names{"store.presets", "store.presets.lock"} : Names{"store.presets"};
    EXPECT_EQ(beside, shared);
    // Both names and the lock go before the next round, as creating a link fails where its name
    // exists.
    fs::remove(mFolder / "user.presets");
    fs::remove(mFolder / "user.presets.lock");
    fs::remove_all(mFolder / "shared");
  }
}

TEST_F(PresetSavingTest, ASaveKeepsTheModeOfTheFile) {
  // The umask belongs to the whole process, so it is put back below for later tests. With 022, a
  // file asked for with 0666 gets 0644.
  const mode_t before = umask(022);
  // The mode of a file that the save makes is the one that the process gives new files.
  Store("Lunch");
  EXPECT_EQ(fs::status(mFolder / "user.presets").permissions(), fs::perms(0644));
  for (const unsigned mode : {0600u, 0640u, 0604u, 0664u, 0444u}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    fs::permissions(mFolder / "user.presets", fs::perms(mode));
    // Only a privileged process may write a file of mode 0444; others are refused.
    if ((mode & 0200) == 0 && geteuid() != 0) continue;
    // The mode, in decimal, makes each name new: 0600 gives Dinner 384. With 0664 the mode must be
    // set explicitly, since the umask would take the group's write bit from a newly made file.
    Store("Dinner " + std::to_string(mode));
    EXPECT_EQ(fs::status(mFolder / "user.presets").permissions(), fs::perms(mode));
  }
  umask(before);
  EXPECT_EQ(mFailures, 0);

  // A save by an administrator leaves the file to its owner.
  if (geteuid() == 0) {
    // Only root may give a file away, hence the check above. The ids need no accounts behind them.
    ASSERT_EQ(chown(PathOf("user.presets").c_str(), 4321, 4322), 0);
    fs::permissions(mFolder / "user.presets", fs::perms(0600));
    Store("Late");
    struct stat status {};
    ASSERT_EQ(stat(PathOf("user.presets").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
    // The mask takes in the set-id and sticky bits as well, so one set by mistake would show.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
  }
}

// Tells the process that it may not write the file named `readOnly`, as its mode would.
class ReadOnlyFileSystem : public PresetFileSystem {
 public:
  explicit ReadOnlyFileSystem(std::string readOnly) : mReadOnly(std::move(readOnly)) {}
  // Only ever turns a yes into a no: other files get the real answer. This lets the test below run
  // as root too, whom a mode of 0444 does not stop.
  bool MayChange(const std::string& path) override {
    return fs::path(path).filename() != mReadOnly && PresetFileSystem::MayChange(path);
  }

 private:
  std::string mReadOnly;
};

TEST_F(PresetSavingTest, AFileThatMayNotBeWrittenIsNeverReplaced) {
  const std::string saved = "[{name: 'Mine', items: [{name: 'Lunch', value: {tip: 10}}]}]";
  ReadOnlyFileSystem readOnly("user.presets");
  std::vector<PresetFileSystem*> ways{&readOnly};
  if (geteuid() != 0) ways.push_back(&DefaultPresetFileSystem());
  for (PresetFileSystem* fileSystem : ways) {
    SCOPED_TRACE(fileSystem == &readOnly ? "told so" : "by its mode");
    Put("user.presets", saved);
    fs::permissions(mFolder / "user.presets", fs::perms(0444));
    mFailures = 0;

    // The returned set is the one in the file, without Dinner.
    EXPECT_EQ(UserPresetItems(Store("Dinner", *fileSystem)).size(), 1u);
    EXPECT_EQ(mFailures, 1);
    bool failed = false;
    EXPECT_FALSE(WritePresetFile(
        UserFile(), Set("[{name: 'Mine'}]"), [&] { failed = true; }, *fileSystem));
    EXPECT_TRUE(failed);

    // Checked before the next line changes it: a refused save may not loosen the mode in order to
    // write.
    EXPECT_EQ(fs::status(mFolder / "user.presets").permissions(), fs::perms(0444));
    // Lets Put write the file again in the next round, which an ordinary user could not do at
    // 0444.
    fs::permissions(mFolder / "user.presets", fs::perms(0644));
    EXPECT_EQ(Bytes("user.presets"), saved);
    EXPECT_EQ(Files(), (std::vector<std::string>{"user.presets", "user.presets.lock"}));
  }
}

TEST_F(PresetSavingTest, AFileThatBeginsWithAByteOrderMarkKeepsItsPresets) {
  // The three bytes are the UTF-8 byte order mark. The bracket is no hexadecimal digit, so it ends
  // the last escape.
  Put("user.presets", "\xEF\xBB\xBF[{name: 'Mine', items: [{name: 'Lunch', value: {tip: 10}}]}]");
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"Lunch"});
  Store("Dinner");
  EXPECT_EQ(mFailures, 0);
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
  // No user.presets.bak is listed, so the save read the file as a set and did not set it aside.
  EXPECT_EQ(Files(), (std::vector<std::string>{"user.presets", "user.presets.lock"}));
}

TEST_F(PresetSavingTest, FilesOfLongAndOfBareNamesAreSavedAndCleanedUp) {
  // A bare name is one in the current folder, which is given back however the test ends.
  struct InFolder {
    explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(before); }
    // Initialised before the constructor's body changes the folder, so it holds the old one.
    const fs::path before = fs::current_path();
  };
  // Destroyed before the fixture, so the process has left the folder by the time it is deleted.
  const InFolder here(mFolder);
  for (const std::size_t length : {12u, 241u, 250u, 251u, 255u}) {
    for (const bool bare : {true, false}) {
      SCOPED_TRACE(testing::Message() << length << " bytes, " << (bare ? "bare" : "a full path"));
      // Names that differ only past where a temporary's name is cut share no temporaries.
      const std::string name = std::string(length - 9, 'n') + ".presets";
      // As long as the name itself and different in one character, the underscore in place of the
      // dot.
      const std::string sibling = std::string(length - 9, 'n') + "_presets";
      const std::string path = bare ? name : PathOf(name);
      const auto store = [&](const std::string& file, const std::string& preset,
                             PresetFileSystem& fileSystem) {
        return StoreUserPreset(
            qelcore::string::UTF8to16(file), Preset(preset), "Mine", [this] { ++mFailures; },
            fileSystem);
      };
      mFailures = 0;
      store(sibling, "Other", DefaultPresetFileSystem());
      // The sibling's files, taken before the kills. They must all be there at the end, so
      // cleaning up for one name may not touch the other's.
      const std::vector<std::string> siblingFiles = Files();

      for (int kill = 0; kill < 2; ++kill) {
        // Two kills in a row, so that the second save meets the temporary of the first and the
        // last save that of the second.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          KilledFileSystem killed;
          store(path, "Dinner", killed);
          _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
      }
      store(path, "Dinner", DefaultPresetFileSystem());
      EXPECT_EQ(mFailures, 0);
      // Read through the full path even for a bare name, which shows that the bare one was saved
      // in this folder. One preset means that neither killed save got through.
      EXPECT_EQ(UserPresetItems(ReadPresetFile(qelcore::string::UTF8to16(PathOf(name)))).size(),
                1u);
      std::vector<std::string> files = siblingFiles;
      files.push_back(name);
      // Simply adding .lock to the longest names here would exceed what a file name may hold, so
      // the lock's name comes from SiblingName.
      files.push_back(SiblingName(name, ".lock"));
      std::sort(files.begin(), files.end());
      EXPECT_EQ(Files(), files);
      for (const std::string& file : Files())
        EXPECT_LE(file.size(), kMaximumNameLength);
      for (const auto& entry : fs::directory_iterator(mFolder))
        fs::remove(entry.path());
    }
  }
}

TEST_F(PresetSavingTest, AFileFarLargerThanAnySetIsNoSetAndIsKept) {
  // A well-formed set, and one that any size would let through.
  const std::string large = "[{name: 'Mine', items: [{name: '" +
                            std::string(kMaximumPresetFileSize, 'a') + "', value: {tip: 10}}]}]";
  // The preset's name alone is as long as the limit, so the file as a whole is over it.
  Put("user.presets", large);
  EXPECT_EQ(ReadPresetFile(UserFile()), array_t());
  // The limit holds for text and for resources too, not only where a file is opened.
  EXPECT_EQ(ParsePresetText(large), std::nullopt);
  const ResourceProvider provider = [&](name_t) {
    return std::vector<std::uint8_t>(large.begin(), large.end());
  };
  EXPECT_EQ(ReadResourcePresets(provider, "user"_name), array_t());

  bool refused = false;
  // The large file is the source here, and the target does not exist. The refusal is reported as a
  // failed load, and no target is made.
  AppendPresetFile(
      UTF8to16(PathOf("mine.presets")), UserFile(), "Mine", [&] { refused = true; },
      [this] { ++mFailures; });
  EXPECT_TRUE(refused);
  EXPECT_FALSE(fs::exists(mFolder / "mine.presets"));

  // Unlike a file that cannot be read, which makes the save fail, this one can be read but is no
  // set. Its bytes move whole to the .bak file, and the save starts a new set with Dinner alone.
  Store("Dinner");
  EXPECT_EQ(mFailures, 0);
  EXPECT_EQ(SavedNames(), std::vector<std::string>{"Dinner"});
  EXPECT_EQ(Bytes("user.presets.bak"), large);
}

}  // namespace
}  // namespace qelvesklumo::presets
