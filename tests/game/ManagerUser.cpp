/*
 * Loads, changes, saves and erases the player's profile through ManagerUser and compares the
 * static UserInfo with what is on the disk. Each test has a temporary data folder of its own, and
 * the file is read back through the profile decoder, not through ManagerUser, so that memory and
 * disk are checked apart. Damaged files, odd field values and a process that dies in the middle of
 * a save are fed in to see which profile the next DataLoad gives. ManagerUser is static, so it is
 * reset before and after each test.
 */
#include "core/ManagerUser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "core/Main.h"
#include "core/ProfileFile.h"
#include "engine/io/AtomicFile.h"
#include "tests/game/TempFolder.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;

namespace {

class ManagerUserTest : public test::Headless {
 protected:
  ManagerUserTest() {
    ManagerUser::Reset();
    engine->settings().dataFolder = dir.path().string();
    // Subscribed after Reset, since Reset drops listeners. Tests set the counter back to 0 after
    // DataLoad, because a first run already saves.
    ManagerUser::OnDataSave.subscribe([this] { ++saves; });
  }
  ~ManagerUserTest() override {
    ManagerUser::Reset();
    // The probe is shared by the whole process; a hook left in it would cut into the saves of
    // later tests.
    eng::io::atomicWriteProbe() = {};
  }
  fs::path file() const { return dir.path() / "Saves" / "UserInfoQuorvalen.binary"; }
  User onDisk() const {
    // A file that can't be decoded is reported as a failure here, and the caller gets a default
    // User so that the test can go on.
    core::profile::Decoded d = core::profile::readFile(file());
    EXPECT_TRUE(d.user) << d.error;
    return d.user.value_or(User{});
  }
  void writeBytes(const std::vector<std::uint8_t>& bytes) const {
    // The folder may not exist yet, and the stream would not create it.
    fs::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<fs::path> savesFolder() const {
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(file().parent_path())) names.push_back(e.path().filename());
    // The order in which a directory is listed is unspecified, so the names are sorted before
    // tests compare them.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempFolder dir;
  int saves = 0;
};

}  // namespace

TEST_F(ManagerUserTest, FirstRunTakesTheSystemLanguageAndSavesAtOnce) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // Region and encoding are cut off at "_", "-" or ".". Catalan and Basque get Spanish, Ukrainian
  // and Belarusian get Russian, and a locale without a match, such as "ja" or "C", gets English.
  const Case cases[] = {{"ca_ES", "es"}, {"eu", "es"}, {"es_MX.UTF-8", "es"}, {"ja", "en"}, {"uk_UA", "ru"}, {"be", "ru"},
                        {"pt-BR", "pt"}, {"de_AT", "de"}, {"fr", "fr"}, {"it_IT", "it"},  {"ko_KR", "ko"}, {"C", "en"}};
  int loads = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    fs::remove_all(dir.path() / "Saves");
    // This also removes the load listener of the round before; otherwise loads would reach 2 in
    // the second round.
    ManagerUser::Reset();
    engine->settings().locale = c.locale;
    loads = 0;
    ManagerUser::OnDataLoad.subscribe([&] { ++loads; });
    User& u = ManagerUser::DataLoad();
    EXPECT_EQ(&u, &ManagerUser::UserInfo);
    EXPECT_TRUE(ManagerUser::READY);
    EXPECT_EQ(loads, 1);
    User expected;
    expected.Language = c.code;
    EXPECT_EQ(u, expected) << "Name \" \", Money 0, empty lists, 40 locked flags, FirstTime";
    EXPECT_EQ(onDisk(), expected);
  }
  // Without --locale the platform's system language decides.
  fs::remove_all(dir.path() / "Saves");
  engine->settings().locale.clear();
  platform->setSystemLocale("ca_ES");
  EXPECT_EQ(ManagerUser::DataLoad().Language, "es");
}

TEST_F(ManagerUserTest, ScoreLevelKeepsTheBestScoreAndCountsWins) {
  ManagerUser::DataLoad();
  std::vector<Score*> raised;
  ManagerUser::OnScoreLevel.subscribe([&](Score* s) { raised.push_back(s); });
  saves = 0;
  for (int i = 0; i < 3; ++i) ManagerUser::ScoreLevel(1, "X");
  EXPECT_EQ(saves, 3);
  ASSERT_EQ(ManagerUser::UserInfo.Scores->size(), 1u);
  EXPECT_EQ(*ManagerUser::UserInfo.Scores->front(), Score("X", 1, 3));
  // The event passes the entry of the list itself, so three wins raise the same pointer three
  // times.
  EXPECT_EQ(raised, std::vector<Score*>(3, ManagerUser::GetScoreLevel("X")));
  EXPECT_EQ(*onDisk().Scores->front(), Score("X", 1, 3));
  EXPECT_EQ(ManagerUser::GetScoreLevel("x"), nullptr) << "scene names compare exactly";

  struct Case {
    int before, score, after;
  };
  // Score and wins move independently: 5 against 7 keeps 7, 5 against 3 becomes 5, and the wins go
  // from 2 to 3 both times.
  for (Case c : {Case{7, 5, 7}, Case{3, 5, 5}}) {
    // "Y" stands first so that the entry has to be found by its name and not by its place.
    ManagerUser::UserInfo.Scores->assign({Score("Y", 9, 9), Score("X", c.before, 2)});
    Score* s = ManagerUser::ScoreLevel(c.score, "X");
    EXPECT_EQ(*s, Score("X", c.after, 3));
    EXPECT_EQ(onDisk().Scores->back(), Score("X", c.after, 3));
  }
}

TEST_F(ManagerUserTest, ChangeLanguageSwapsNarrationsThenAnnounces) {
  ManagerUser::DataLoad();
  std::vector<std::string> order;
  ManagerUser::SwapNarrations.subscribe([&](const std::string& code) { order.push_back("swap " + code); });
  ManagerUser::OnChangeLenguage.subscribe([&] { order.push_back("changed"); });
  saves = 0;
  ManagerUser::ChangeLanguage("la");
  EXPECT_EQ(ManagerUser::UserInfo.Language, "la");
  EXPECT_EQ(onDisk().Language, "la");
  EXPECT_EQ(saves, 1);
  // The narrations are swapped before the change is announced, so a listener of the second event
  // can already play in the new language.
  EXPECT_EQ(order, (std::vector<std::string>{"swap la", "changed"}));

  for (const char* refused : {"EN", "", "english"}) {
    eng::log::clear();
    ManagerUser::ChangeLanguage(refused);
    EXPECT_EQ(eng::log::count("Not found!"), 1) << refused;
  }
  // A refused code changes nothing: no new language, no save and no event.
  EXPECT_EQ(ManagerUser::UserInfo.Language, "la");
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(ManagerUserTest, OnDataSaveListenersCanStillChangeWhatIsWritten) {
  ManagerUser::DataLoad();
  // The event is raised before the profile is encoded, so a change made by a listener still
  // reaches the file.
  ManagerUser::OnDataSave.subscribe([] { ManagerUser::UserInfo.Money = 12; });
  ManagerUser::DataSave();
  EXPECT_EQ(onDisk().Money, 12);
}

TEST_F(ManagerUserTest, DataEraseLocksTheFlagsAndDeletesTheFile) {
  int erased = 0;
  ManagerUser::OnDataErase.subscribe([&] { ++erased; });
  ManagerUser::UserInfo.puzzleLock->assign(40, true);
  // Without a file the flags are locked all the same, but OnDataErase stays silent.
  ManagerUser::DataErase();  // nothing saved yet
  EXPECT_EQ(*ManagerUser::UserInfo.puzzleLock, std::vector<bool>(40, false));
  EXPECT_EQ(erased, 0);

  ManagerUser::DataLoad();
  ManagerUser::UserInfo.Money = 30;
  ManagerUser::UserInfo.puzzleLock->assign(40, true);
  ManagerUser::DataSave();
  saves = 0;
  ManagerUser::DataErase();
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(erased, 1);
  // Erasing must not save, or the file would be back at once. Money stays in memory, as the 30
  // below shows.
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(*ManagerUser::UserInfo.puzzleLock, std::vector<bool>(40, false));
  EXPECT_EQ(ManagerUser::UserInfo.Money, 30);
}

TEST_F(ManagerUserTest, ADamagedFileIsKeptAndTheGameStartsFresh) {
  User other;
  other.Money = 5;
  // A valid profile, from which the first case takes the front half.
  std::vector<std::uint8_t> good = core::profile::encode(other);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2))},
      {"not this format", {'{', '"', 'M', 'o', 'n', 'e', 'y', '"', ':', '1', '}'}},
      {"empty", {}},
      {"root not a User", {0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0, 2, 'h', 'i', 11}},
  };
  engine->settings().locale = "it";
  bool loaded = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "Saves");
    // Each round needs a fresh start: no listener of the last round and no profile left in memory.
    ManagerUser::Reset();
    writeBytes(c.bytes);
    eng::log::clear();
    loaded = false;
    ManagerUser::OnDataLoad.subscribe([&] { loaded = true; });
    ManagerUser::DataLoad();
    EXPECT_TRUE(loaded);
    User fresh;
    fresh.Language = "it";
    EXPECT_EQ(ManagerUser::UserInfo, fresh);
    EXPECT_EQ(onDisk(), fresh);
    auto names = savesFolder();
    // Two files are expected: the fresh profile that was saved at once and the damaged one under
    // its new name.
    ASSERT_EQ(names.size(), 2u);
    const fs::path kept = names[1];  // sorted: "UserInfoQuorvalen.binary" first
    // rfind with position 0 can match only at the start, so this tests the prefix; the rest of the
    // name is left open.
    EXPECT_EQ(kept.string().rfind("UserInfoQuorvalen.damaged-", 0), 0u) << kept;
    std::ifstream in(dir.path() / "Saves" / kept, std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), c.bytes) << "the damaged file is kept as it was";
    EXPECT_EQ(eng::log::count("cannot be read"), 1);
    EXPECT_TRUE(eng::log::contains(kept.string()));
  }
}

TEST_F(ManagerUserTest, AnUnusableProfileIsRepairedOnLoad) {
  User odd;
  odd.Language = "EN";
  odd.Money = 9;
  odd.Scores.reset();
  // One flag short of the 40 a profile has. The repair keeps the 39 and adds a locked one.
  odd.puzzleLock = std::vector<bool>(39, true);
  writeBytes(core::profile::encode(odd));
  engine->settings().locale = "fr_CA";
  eng::log::clear();
  User& u = ManagerUser::DataLoad();
  EXPECT_EQ(u.Language, "fr");
  EXPECT_EQ(u.Money, 9);
  EXPECT_TRUE(u.Scores && u.Scores->empty());
  std::vector<bool> flags(39, true);
  flags.push_back(false);
  EXPECT_EQ(*u.puzzleLock, flags);
  // One line each for the language, the missing score list and the short flag list. Money was
  // usable and is kept.
  EXPECT_EQ(eng::log::count("Profile repaired"), 3);
  EXPECT_EQ(savesFolder(), std::vector<fs::path>{"UserInfoQuorvalen.binary"}) << "a repairable file is not moved aside";
  ManagerUser::ScoreLevel(1, "Labyrinth");  // works on the repaired list
  EXPECT_EQ(onDisk().Scores->size(), 1u);
}

// A save killed at every step (the data written 37 bytes at a time): the next start-up always
// finds a profile, the old one until the rename and the new one from then on.
TEST_F(ManagerUserTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewProfile) {
  ManagerUser::DataLoad();
  ManagerUser::UserInfo.Money = 1;
  ManagerUser::DataSave();
  int renamedAt = -1;
  // The loop has no upper bound. It ends when point lies past the last step, because the child
  // then finishes its save and exits with 0.
  for (int point = 0;; ++point) {
    SCOPED_TRACE(point);
    // The child works on a copy of the memory, so what it does to UserInfo never reaches the
    // parent. Just the files are shared.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int step = 0;
      // Small chunks split the write into many steps, which gives many places to stop at.
      eng::io::atomicWriteProbe().chunkBytes = 37;
      eng::io::atomicWriteProbe().onStep = [&](eng::io::AtomicStep s, std::size_t) {
        // _exit ends the child on the spot, without destructors or flushing, as a kill would; a
        // normal exit path could delete the shared temporary folder. Code 20 means the new file is
        // in place, 10 that it is not. Renamed must stay the last step reported, since a later
        // stop would give 10 and be checked against the old profile.
        if (step++ == point) ::_exit(s == eng::io::AtomicStep::Renamed ? 20 : 10);
      };
      ManagerUser::UserInfo.Money = 2;
      // ScoreLevel does the saving, so the new money and the new score go out in one write and
      // must appear together or not at all.
      ManagerUser::ScoreLevel(1, "Labyrinth");
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code to go by, so it fails here.
    ASSERT_TRUE(WIFEXITED(status));
    int code = WEXITSTATUS(status);
    if (code == 0) break;  // the save ran to its end: every step has been tried
    if (code == 20) renamedAt = point;
    eng::log::clear();
    // Stands for the next start-up: it replaces the parent's profile with what is on the disk and
    // clears away the unfinished file.
    User& u = ManagerUser::DataLoad();
    EXPECT_FALSE(eng::log::contains("cannot be read"));
    if (code == 10) {
      EXPECT_EQ(u.Money, 1);
      EXPECT_TRUE(u.Scores->empty());
    } else {
      EXPECT_EQ(u.Money, 2);
      EXPECT_EQ(*u.Scores->front(), Score("Labyrinth", 1, 1));
    }
    EXPECT_EQ(savesFolder(), std::vector<fs::path>{"UserInfoQuorvalen.binary"}) << "the unfinished save is cleared";
    // Puts the old profile back, in memory and on the disk, so that the next point starts from the
    // same state.
    ManagerUser::UserInfo.Money = 1;
    ManagerUser::UserInfo.Scores->clear();
    ManagerUser::DataSave();
  }
  // renamedAt is still -1 if no child ever got as far as the rename, so this also proves that the
  // new profile was seen.
  EXPECT_GT(renamedAt, 10) << "the save was cut at many points before its rename";
}

TEST_F(ManagerUserTest, PrintUserInfoWritesFourLines) {
  ManagerUser::UserInfo.Money = 3;
  ManagerUser::UserInfo.Scores->push_back(Score("Memory", 1, 2));
  eng::log::clear();
  ManagerUser::PrintUserInfo();
  std::vector<std::string> lines;
  for (const auto& l : eng::log::lines()) lines.push_back(l.text);
  // The default name is a single space, hence two spaces after "Name:". The games line shows the
  // score 1 and not the 2 wins.
  EXPECT_EQ(lines, (std::vector<std::string>{"Name:  ", "Language: en", "Dinero: 3", "Games: Memory: 1; "}));
  int item = -1;
  ManagerUser::OnAddItem.subscribe([&](int id) { item = id; });
  EXPECT_TRUE(ManagerUser::AddItem(4));
  EXPECT_EQ(item, 4);
}
