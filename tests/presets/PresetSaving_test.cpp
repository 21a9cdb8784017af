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

array_t Set(const char* text) { return evaluate_serialization(text).cast<array_t>(); }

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

  array_t Store(const std::string& name, PresetFileSystem& fileSystem = DefaultPresetFileSystem()) {
    return StoreUserPreset(
        UserFile(), Preset(name), "Mine", [this] { ++mFailures; }, fileSystem);
  }

  fs::path mFolder = fs::temp_directory_path() / ("preset_saving_test_" + std::to_string(getpid()));
  std::error_code mError;
  int mFailures = 0;
};

// Reads the files named `unreadable` as a disk with a bad block would.
class UnreadableFileSystem : public PresetFileSystem {
 public:
  explicit UnreadableFileSystem(std::string unreadable) : mUnreadable(std::move(unreadable)) {}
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
    if (fileSystem != &failingRead) fs::permissions(mFolder / "user.presets", fs::perms::none);
    mFailures = 0;

    Store("Dinner", *fileSystem);
    EXPECT_EQ(mFailures, 1);
    bool failed = false;
    EXPECT_FALSE(WritePresetFile(
        UserFile(), Set("[{name: 'Mine'}]"), [&] { failed = true; }, *fileSystem));
    EXPECT_TRUE(failed);

    fs::permissions(mFolder / "user.presets", fs::perms::owner_all);
    EXPECT_EQ(Bytes("user.presets"), saved);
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
      close(start[1]);
      char go;
      (void)!read(start[0], &go, 1);  // both start when the pipe closes
      for (int i = 0; i < kEach; ++i)
        Store("Process " + std::to_string(process) + " preset " + std::to_string(i));
      _exit(mFailures == 0 ? 0 : 1);
    }
  }
  close(start[0]);
  close(start[1]);
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }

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
  ASSERT_EQ(flock(other, LOCK_EX), 0);

  PresetFileSystem impatient(std::chrono::milliseconds(100));
  EXPECT_EQ(UserPresetItems(Store("Dinner", impatient)).size(), 1u);
  EXPECT_EQ(mFailures, 1);
  EXPECT_EQ(Bytes("user.presets"), before);

  close(other);
  Store("Dinner", impatient);
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
  EXPECT_EQ(mFailures, 1);
}

// Is killed in the middle of writing the new file, as a user ending the host would kill it.
class KilledFileSystem : public PresetFileSystem {
 public:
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
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  // Each killed save removed the temporary of the one before, and left its own.
  std::vector<std::string> files = Files();
  EXPECT_EQ(files.size(), others.size() + 3);

  Store("Dinner");
  EXPECT_EQ(mFailures, 0);
  files = others;
  files.insert(files.end(), {"user.presets", "user.presets.lock"});
  std::sort(files.begin(), files.end());
  EXPECT_EQ(Files(), files);
  for (const std::string& name : others)
    EXPECT_EQ(Bytes(name), "kept") << name;
  EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Lunch", "Dinner"}));
}

}  // namespace
}  // namespace qelvesklumo::presets
