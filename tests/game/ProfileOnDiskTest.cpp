// The profile against what a file system can put at its path: folders, pipes, devices, links,
// files it may not read, and saves that fail. None may crash or hang the game, and none may
// cost the child the progress already on disk.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

#include "core/ManagerUser.h"
#include "core/ProfileFile.h"
#include "core/seams/Profile.h"
#include "engine/io/AtomicFile.h"
#include "tests/game/TempFolder.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

namespace {

class ProfileOnDisk : public test::Headless {
 protected:
  ProfileOnDisk() {
    ManagerUser::Reset();
    engine->settings().dataFolder = dir.path().string();
    engine->settings().locale = "de_DE";
    fs::create_directories(saves());
  }
  ~ProfileOnDisk() override {
    ManagerUser::Reset();
    eng::io::atomicWriteProbe() = {};
  }
  fs::path saves() const { return dir.path() / "Saves"; }
  fs::path file() const { return saves() / "UserInfoQuorvalen.binary"; }
  static std::vector<std::uint8_t> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void put(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<std::string> names(const fs::path& folder) const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  User onDisk(const fs::path& p) const {
    core::profile::Decoded d = core::profile::readFile(p);
    EXPECT_TRUE(d.user) << d.error;
    return d.user.value_or(User{});
  }
  /// A profile with a win, as a child who has played leaves it.
  static User played() {
    User u;
    u.Language = "fr";
    u.Money = 7;
    u.Scores->push_back(Score("Labyrinth", 1, 3));
    (*u.puzzleLock)[0] = (*u.puzzleLock)[1] = true;
    return u;
  }

  test::TempFolder dir;
};

}  // namespace

// Each of these used to end the game with an uncaught stream exception, hang it, or read until
// memory ran out, at every launch.
TEST_F(ProfileOnDisk, WhatIsNotARegularFileIsLeftAloneAndTheGamePlaysWithoutSaving) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& at, const fs::path& folder);
    fs::file_type type;  // what is at the path afterwards (links followed)
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, fs::file_type::directory},
      {"a link to a folder", [](const fs::path& at, const fs::path& folder) {
         fs::create_directory(folder / "elsewhere");
         fs::create_symlink(folder / "elsewhere", at);
       }, fs::file_type::directory},
      {"a named pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, fs::file_type::fifo},
      {"a link to /dev/zero", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); },
       fs::file_type::character},
      {"a link to /dev/urandom", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/urandom", at); },
       fs::file_type::character},
      {"a link to /proc/self/mem (reads fail with EIO)", [](const fs::path& at, const fs::path&) {
         fs::create_symlink("/proc/self/mem", at);
       }, fs::file_type::regular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(saves());
    fs::create_directories(saves());
    c.make(file(), dir.path());
    const auto before = names(saves());
    ManagerUser::Reset();
    eng::log::clear();
    User& u = ManagerUser::DataLoad();
    User fresh;
    fresh.Language = "de";
    EXPECT_EQ(u, fresh) << "the run plays with a new profile";
    EXPECT_EQ(eng::log::count("cannot be read"), 1);
    EXPECT_EQ(eng::log::count("it is left as it is"), 1);
    EXPECT_TRUE(ManagerUser::CouldNotSave());
    EXPECT_EQ(seams::profile().SaveProblem().value_or(""), ManagerUser::SaveProblem());
    EXPECT_NE(ManagerUser::SaveProblem().find("cannot be read"), std::string::npos) << ManagerUser::SaveProblem();

    ManagerUser::ScoreLevel(1, "Labyrinth");  // a save point: nothing is written, nothing more logged
    EXPECT_EQ(eng::log::count("cannot be read"), 1);
    EXPECT_FALSE(eng::log::contains("Profile not saved"));
    EXPECT_EQ(names(saves()), before) << "nothing moved aside, nothing saved beside it";
    EXPECT_EQ(fs::status(file()).type(), c.type);
  }
}

// The worst of them: a good profile the game may not read was moved aside as damaged and a new
// one saved in its place, so the child's progress was gone. Permission bits do not stop root,
// so as root the game runs as "nobody" in a child process.
TEST_F(ProfileOnDisk, AProfileWithoutReadPermissionKeepsTheChildsProgress) {
  const std::vector<std::uint8_t> good = core::profile::encode(played());
  put(file(), good);
  ASSERT_EQ(::chmod(file().c_str(), 0), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(saves(), fs::perms::all);
  }
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
    eng::log::clear();
    User& u = ManagerUser::DataLoad();
    ManagerUser::ScoreLevel(1, "Labyrinth");
    const bool fresh = u.Scores->size() == 1 && u.Language == "de";
    ::_exit(fresh && ManagerUser::CouldNotSave() && eng::log::count("cannot be read") == 1 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "running as root without the right to become another user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a new profile in memory, one line, and no save";
  EXPECT_EQ(names(saves()), std::vector<std::string>{"UserInfoQuorvalen.binary"}) << "not moved aside";
  ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
  EXPECT_EQ(bytesOf(file()), good) << "the child's progress is still there, byte for byte";
}

// A link used to be replaced by a regular file at the first save, so the link's target kept
// the old progress and the two silently went apart.
TEST_F(ProfileOnDisk, AProfileThatIsALinkIsSavedThroughIt) {
  const fs::path elsewhere = dir.path() / "synced";
  fs::create_directories(elsewhere);
  put(elsewhere / "profile.binary", core::profile::encode(played()));
  fs::create_symlink("../synced/profile.binary", file());  // relative, from the link's own folder
  eng::log::clear();
  EXPECT_EQ(ManagerUser::DataLoad(), played());
  ManagerUser::ScoreLevel(1, "Labyrinth");
  ManagerUser::ChangeLanguage("ko");
  EXPECT_TRUE(fs::is_symlink(file())) << "the link stays a link";
  User expected = played();
  expected.Scores->front()->counter = 4;
  expected.Language = "ko";
  EXPECT_EQ(onDisk(elsewhere / "profile.binary"), expected);
  EXPECT_EQ(names(elsewhere), std::vector<std::string>{"profile.binary"}) << "no temporary file left beside the target";
  EXPECT_EQ(eng::log::count("is a link to"), 1) << "said once, not at every save";
  EXPECT_FALSE(ManagerUser::CouldNotSave());
}

// A save that fails (here the "Saves" folder has become a file, which stops root as well as
// anyone; a full or read-only disk fails the same way) used to be forgotten: the win was not
// on disk and nothing tried again.
TEST_F(ProfileOnDisk, ASaveThatFailsIsKeptAndTriedAgain) {
  put(file(), core::profile::encode(played()));
  ManagerUser::DataLoad();
  const fs::path away = dir.path() / "Saves.away";
  auto breakSaves = [&] {
    fs::rename(saves(), away);
    put(saves(), {'x'});
  };
  auto mendSaves = [&] {
    fs::remove(saves());
    fs::rename(away, saves());
  };

  breakSaves();
  eng::log::clear();
  ManagerUser::ScoreLevel(1, "Labyrinth");
  EXPECT_EQ(eng::log::count("Profile not saved"), 1);
  EXPECT_TRUE(ManagerUser::CouldNotSave());
  EXPECT_FALSE(ManagerUser::SaveProblem().empty());
  EXPECT_EQ(seams::profile().SaveProblem(), std::optional<std::string>(ManagerUser::SaveProblem()));
  EXPECT_EQ(ManagerUser::GetScoreLevel("Labyrinth")->counter, 4) << "the win is kept in memory";
  mendSaves();
  EXPECT_EQ(onDisk(file()), played()) << "the old profile is intact";

  ManagerUser::ChangeLanguage("it");  // the next save point writes the win too
  EXPECT_FALSE(ManagerUser::CouldNotSave());
  EXPECT_EQ(seams::profile().SaveProblem(), std::nullopt);
  EXPECT_EQ(onDisk(file()).Scores->front()->counter, 4);
  EXPECT_EQ(eng::log::count("Profile saved to"), 1) << "the recovery is logged";

  // A win whose save failed, and no save point after it before the game quits.
  breakSaves();
  ManagerUser::ScoreLevel(1, "Labyrinth");
  mendSaves();
  engine->quit();
  engine->run(0);
  EXPECT_EQ(onDisk(file()).Scores->front()->counter, 5) << "tried again when the game quits";
  EXPECT_FALSE(ManagerUser::CouldNotSave());
}

// A folder whose entries cannot be flushed after the rename used to count as saved: a power cut
// could still bring back the old file. Such a save is logged and written again at the next save.
TEST_F(ProfileOnDisk, ASaveWhoseFolderCannotBeFlushedIsNotDurable) {
  ManagerUser::DataLoad();
  int flushes = 0;
  eng::io::atomicWriteProbe().flushFolder = [&](const fs::path& folder) {
    EXPECT_EQ(folder, saves());
    ++flushes;
    return false;
  };
  eng::log::clear();
  ManagerUser::ScoreLevel(1, "Labyrinth");
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(eng::log::count("is not yet safe on the disk"), 1);
  EXPECT_EQ(onDisk(file()).Scores->size(), 1u) << "written, only not durable";
  EXPECT_TRUE(ManagerUser::CouldNotSave());
  eng::io::atomicWriteProbe().flushFolder = nullptr;
  ManagerUser::DataSave();
  EXPECT_FALSE(ManagerUser::CouldNotSave());

  // The real failure without the stand-in: a folder that may be written but not opened for
  // reading (permission bits that do not stop root).
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(saves().c_str(), 0300), 0);
    eng::log::clear();
    ManagerUser::DataSave();
    ASSERT_EQ(::chmod(saves().c_str(), 0755), 0);
    EXPECT_EQ(eng::log::count("cannot open the folder"), 1);
    EXPECT_TRUE(ManagerUser::CouldNotSave());
  }
}

// Of every single-byte change to a saved profile, those the reader accepts must come out of
// the load usable: coins within the purse, win counters not negative, 40 flags, a known
// language, and each repair said in a line that is safe to print.
TEST_F(ProfileOnDisk, EveryByteFlipThatLoadsIsRepairedIntoRange) {
  User u = played();
  u.Money = 99;
  u.Scores->push_back(Score("Tracing", 1, std::numeric_limits<std::int32_t>::max()));
  const std::vector<std::uint8_t> good = core::profile::encode(u);
  int accepted = 0, repaired = 0;
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
      std::vector<std::uint8_t> bytes = good;
      bytes[at] ^= mask;
      core::profile::Decoded d = core::profile::decode(bytes);
      if (!d.user) continue;
      ++accepted;
      const auto lines = core::profile::repair(*d.user, "en");
      repaired += !lines.empty();
      SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << int(mask));
      EXPECT_GE(d.user->Money, 0);
      EXPECT_LE(d.user->Money, 99);
      for (const auto& s : *d.user->Scores) EXPECT_GE(s->counter, 0);
      EXPECT_EQ(d.user->puzzleLock->size(), 40u);
      for (const auto& line : lines)
        for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20 && ch != 0x7F) << line;
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(repaired, 0);
}

// The win counter at its top used to overflow to -2,147,483,648 at the next win.
TEST_F(ProfileOnDisk, AWinCounterAtTheTopStaysThere) {
  User u = played();
  u.Scores->front()->counter = std::numeric_limits<std::int32_t>::max();
  u.Money = std::numeric_limits<std::int32_t>::min();
  put(file(), core::profile::encode(u));
  eng::log::clear();
  ManagerUser::DataLoad();
  EXPECT_EQ(eng::log::count("Profile repaired: Money -2147483648 is outside 0 to 99, now 0"), 1);
  EXPECT_EQ(ManagerUser::ScoreLevel(1, "Labyrinth")->counter, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(onDisk(file()).Scores->front()->counter, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(onDisk(file()).Money, 0);
}
