// The parents' corner, played with a finger: in through the side menu and the parental gate,
// the progress shown with the games' own pictures, the sound and menu settings kept in the
// settings file, erasing with a second question and a backup, the notice of a profile that
// could not be saved, and the .NET reader still reading the profile after every action.
#include <fstream>
#include <iterator>

#include "audio/ManagerSound.h"
#include "core/ManagerUser.h"
#include "core/ParentSettings.h"
#include "core/ProfileFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/Text.h"
#include "menus/MenuStyleSwitch.h"
#include "menus/ParentalControl.h"
#include "menus/ParentsCorner.h"
#include "tests/game/MonoHarness.h"
#include "tests/game/NavigationFixture.h"

namespace fs = std::filesystem;

namespace {

/// A profile as a child who has played a while leaves it: the first game won three times,
/// the eighth once, and their pictures open.
User played() {
  User u;
  u.Language = "fr";
  u.Muted = false;
  u.Scores->push_back(Score("Labyrinth", 1, 3));
  u.Scores->push_back(Score("Directions", 1, 1));
  for (std::size_t f : {0u, 1u, 14u}) (*u.puzzleLock)[f] = true;
  return u;
}

class ParentsCornerPlay : public test::Navigation {
 protected:
  /// The real profile manager on a data folder of its own, started with `onDisk` there when set.
  void start(std::optional<User> onDisk = std::nullopt, const std::string& scene = "Menu") {
    ManagerUser::Reset();
    seams::profile() = seams::ProfileSeam{};
    if (onDisk) {
      fs::create_directories(profileFile().parent_path());
      std::string error;
      ASSERT_TRUE(core::profile::writeFile(profileFile(), *onDisk, error)) << error;
    }
    startAt(scene);
  }
  ~ParentsCornerPlay() override {
    ManagerUser::Reset();
    eng::io::atomicWriteProbe() = {};
    ParentalControl::solutionCallback = nullptr;
  }
  fs::path profileFile() const { return core::profile::pathIn(dataFolder); }
  fs::path settingsFile() const { return profileFile().parent_path() / "Settings.json"; }
  std::vector<fs::path> filesLike(const std::string& part) const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(profileFile().parent_path(), ec))
      if (e.path().filename().string().find(part) != std::string::npos) out.push_back(e.path());
    return out;
  }
  static std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static User read(const fs::path& p) {
    core::profile::Decoded d = core::profile::readFile(p);
    EXPECT_TRUE(d.user) << d.error;
    return d.user.value_or(User{});
  }
  /// The .NET formatter reads the file, field for field as we do.
  void expectDotNetReads(const fs::path& p) {
    ASSERT_TRUE(mono.available()) << "mono and mcs were not found when the build was configured; run scripts/setup.sh";
    test::ProgramResult r = mono.read(p);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, test::fields(read(p)));
  }

  /// Unfolds the side menu's options and taps the parents' button.
  void tapParentsButton() {
    // The options come back folded a moment after a scene loads; unfold them once they have.
    ASSERT_TRUE(framesUntil([] { return !Desplegable2::Instance()->showMenuPending(); }, 60));
    if (!Desplegable2::Instance()->collapsed) return tapParents();
    tap("Desplegable/Options");
    seconds(0.5);
    tapParents();
  }
  void tapParents() {
    ASSERT_TRUE(shown("Desplegable/Parents"));
    tap("Desplegable/Parents");
    ASSERT_TRUE(framesUntil([&] { return shown("ParentalControl/Board"); }, 10));
    frames(1);
  }
  int gateNumber(const char* which) {
    return std::stoi(find(std::string("ParentalControl/Board/") + which + "/Label")->get<eng::Text>()->text);
  }
  void answerGate(int answer) {
    for (char d : std::to_string(answer)) tap(std::string("ParentalControl/Board/Key") + d);
    tap("ParentalControl/Board/Check");
  }
  /// In through the side menu and the gate, as a parent does.
  void openCorner() {
    tapParentsButton();
    answerGate(gateNumber("First") * gateNumber("Second"));
    ASSERT_TRUE(framesUntil([&] { return shown("ParentsCorner/Board"); }, 60));
    frames(2);
  }
  void backKey() {
    engine->input().tapKey(eng::Key::Escape);
    frames(3);
  }
  eng::Object* board(const std::string& path) { return find("ParentsCorner/Board/" + path); }
  std::string text(const std::string& path) { return board(path + "/Label")->get<eng::Text>()->text; }
  bool bright(const std::string& path) { return board(path)->get<eng::Image>()->color == eng::Color::white(); }

  test::MonoHarness mono;
};

}  // namespace

TEST_F(ParentsCornerPlay, OnlyTheGateLeadsInAndOnceInsideNothingAsksAgain) {
  start();
  tapParentsButton();
  EXPECT_FALSE(find("ParentsCorner"));
  // A wrong answer asks again; the close key leaves without the corner.
  answerGate(gateNumber("First") * gateNumber("Second") + 1);
  frames(40);
  EXPECT_TRUE(shown("ParentalControl/Board"));
  EXPECT_FALSE(find("ParentsCorner"));
  tap("ParentalControl/Board/Close");
  frames(40);
  EXPECT_FALSE(find("ParentalControl"));
  EXPECT_FALSE(find("ParentsCorner"));

  openCorner();
  EXPECT_FALSE(find("ParentalControl"));
  tap("ParentsCorner/Board/Louder0");
  tap("ParentsCorner/Board/SideMenu");
  EXPECT_FALSE(find("ParentalControl")) << "the gate is asked once a visit, not once an action";
  // The shade takes presses meant for the menu under it.
  tapAt({5, 5});
  EXPECT_EQ(activeName(), "Menu");
  EXPECT_TRUE(shown("ParentsCorner/Board"));

  // The back key closes the corner and nothing else.
  backKey();
  EXPECT_FALSE(find("ParentsCorner"));
  EXPECT_FALSE(ParentsCorner::shown);
  EXPECT_EQ(activeName(), "Menu");
}

TEST_F(ParentsCornerPlay, TheBackKeyOnTheTitleScreenClosesTheCornerWithoutQuitting) {
  start(std::nullopt, "Lobby");
  ASSERT_TRUE(find("Desplegable/Options")) << "the title screen has no side menu";
  openCorner();
  backKey();
  EXPECT_FALSE(find("ParentsCorner"));
  EXPECT_FALSE(engine->quitRequested());
  openCorner();  // again, to quit from it
  tap("ParentsCorner/Board/Quit");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(ParentsCornerPlay, ProgressShowsEveryGameWonWithItsWinsAndEveryPictureOpen) {
  start(played());
  openCorner();
  struct Game {
    int id;
    bool won;
    const char* wins;
  };
  for (Game g : {Game{0, true, "×3"}, Game{7, true, "×1"}, Game{1, false, ""}, Game{19, false, ""}}) {
    SCOPED_TRACE(g.id);
    const std::string cell = "Game" + std::to_string(g.id);
    EXPECT_EQ(bright(cell + "/Picture"), g.won);
    EXPECT_EQ(board(cell + "/Picture")->get<eng::Image>()->sprite, "menus/games/game_" + std::to_string(g.id));
    EXPECT_EQ(text(cell + "/Wins"), g.wins);
  }
  for (int p = 0; p < 40; ++p) EXPECT_EQ(bright("Jigsaw" + std::to_string(p)), p == 0 || p == 1 || p == 14) << p;
  EXPECT_EQ(text("Language"), "FR");
  EXPECT_EQ(text("Title"), "Coin des parents");
}

TEST_F(ParentsCornerPlay, VolumesMuteAndMenuStyleAreKeptAndComeBackAtTheNextStart) {
  start(played());
  EXPECT_FALSE(fs::exists(settingsFile())) << "nothing is written before a parent changes something";
  openCorner();
  EXPECT_EQ(text("Volume0"), "100 %");
  tap("ParentsCorner/Board/Louder0");  // already at the top
  tap("ParentsCorner/Board/Quieter0");
  tap("ParentsCorner/Board/Quieter0");
  tap("ParentsCorner/Board/Quieter2");
  EXPECT_EQ(text("Volume0"), "80 %");
  EXPECT_EQ(text("Volume2"), "90 %");
  EXPECT_FLOAT_EQ(ManagerSound::MAX_BACKGROUND, 0.8f);
  EXPECT_FLOAT_EQ(ManagerSound::MAX_NARRATIONS, 0.9f);
  expectDotNetReads(profileFile());

  tap("ParentsCorner/Board/Mute");
  EXPECT_TRUE(muted);
  EXPECT_EQ(board("Mute")->get<eng::Image>()->sprite, "menus/sound_off");
  EXPECT_TRUE(read(profileFile()).Muted);
  expectDotNetReads(profileFile());

  tap("ParentsCorner/Board/TopMenu");
  EXPECT_EQ(root().menuStyle, MenuStyle::DropDown);
  EXPECT_TRUE(framesUntil([] { return menus::MenuStyleInUse() == std::optional<MenuStyle>(MenuStyle::DropDown); }, 30))
      << "the panel along the top takes over at once";
  EXPECT_TRUE(shown("ParentsCorner/Board/TopMenu/Tick"));
  EXPECT_FALSE(shown("ParentsCorner/Board/SideMenu/Tick"));
  expectDotNetReads(profileFile());

  // What the next start reads.
  ParentSettings::current() = ParentSettings{};
  ParentSettings::Load(settingsFile());
  EXPECT_EQ(ParentSettings::current(), (ParentSettings{0.8f, 1.f, 0.9f, MenuStyle::DropDown}));
  EXPECT_TRUE(filesLike(".damaged-").empty());
}

TEST_F(ParentsCornerPlay, EraseAsksTwiceThenKeepsOneDatedBackupAndTheLanguageAndMute) {
  User before = played();
  before.Muted = true;
  start(before);
  openCorner();
  tap("ParentsCorner/Board/Erase");
  EXPECT_TRUE(shown("ParentsCornerConfirm"));
  tap("ParentsCornerConfirm/Panel/No");
  EXPECT_FALSE(shown("ParentsCornerConfirm"));
  EXPECT_EQ(read(profileFile()), before) << "keeping erases nothing";
  EXPECT_TRUE(filesLike(".backup-").empty());

  tap("ParentsCorner/Board/Erase");
  tap("ParentsCornerConfirm/Panel/Yes");
  EXPECT_FALSE(shown("ParentsCornerConfirm"));
  const User after = read(profileFile());
  EXPECT_EQ(*after.puzzleLock, std::vector<bool>(40, false));
  EXPECT_TRUE(after.Scores->empty());
  EXPECT_EQ(after.Language, "fr");
  EXPECT_TRUE(after.Muted);
  expectDotNetReads(profileFile());
  std::vector<fs::path> backups = filesLike(".backup-");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(read(backups[0]), before);
  expectDotNetReads(backups[0]);
  // What the corner shows now: nothing won, no picture open.
  EXPECT_FALSE(bright("Game0/Picture"));
  EXPECT_EQ(text("Game0/Wins"), "");
  EXPECT_FALSE(bright("Jigsaw0"));
  EXPECT_FALSE(shown("ParentsCorner/Board/Notice"));

  // A second erase replaces the backup: one at most, and it is the newest profile.
  tap("ParentsCorner/Board/Erase");
  tap("ParentsCornerConfirm/Panel/Yes");
  backups = filesLike(".backup-");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(read(backups[0]), after);
}

TEST_F(ParentsCornerPlay, TheNoticeShowsWhileTheProfileCannotBeSavedAndGoesOnceItIs) {
  start(played());
  openCorner();
  EXPECT_FALSE(shown("ParentsCorner/Board/Notice"));
  eng::io::atomicWriteProbe().flushFolder = [](const fs::path&) { return false; };
  tap("ParentsCorner/Board/Mute");  // saved, but not safely on the disk
  EXPECT_TRUE(shown("ParentsCorner/Board/Notice"));
  EXPECT_EQ(text("Notice/Text"), cornerText(CornerText::NotSaved, "fr"));
  EXPECT_NE(text("Notice/Reason").find("flush"), std::string::npos) << "and why, for whoever looks into it";
  EXPECT_FALSE(shown("ParentsCorner/Board/Title")) << "the notice lies over the title";
  eng::io::atomicWriteProbe().flushFolder = nullptr;
  tap("ParentsCorner/Board/Mute");
  EXPECT_FALSE(shown("ParentsCorner/Board/Notice"));
  EXPECT_TRUE(shown("ParentsCorner/Board/Title"));
  expectDotNetReads(profileFile());
}

TEST_F(ParentsCornerPlay, ADamagedSettingsFileIsKeptAsideAndTheDefaultsAreUsed) {
  const char* damaged[] = {"{ not json", "[1, 2]", R"({"music": 7})", R"({"voices": "loud"})", R"({"menuStyle": "sideways"})"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    fs::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile()) << text;
    ParentSettings::current().music = 0.3f;
    ParentSettings::Load(settingsFile());
    EXPECT_EQ(ParentSettings::current(), ParentSettings{});
    EXPECT_FALSE(fs::exists(settingsFile()));
    std::vector<fs::path> kept = filesLike("Settings.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(contents(kept[0]), text);
    fs::remove(kept[0]);
  }
  // In play: the game starts with the defaults, and the next change writes a good file.
  std::ofstream(settingsFile()) << R"({"music": 0.5, "menuStyle": "drop)";
  start();
  EXPECT_EQ(root().menuStyle, MenuStyle::Side);
  EXPECT_EQ(filesLike("Settings.damaged-").size(), 1u);
  openCorner();
  EXPECT_EQ(text("Volume0"), "100 %");
  tap("ParentsCorner/Board/Quieter1");
  ParentSettings::Load(settingsFile());
  EXPECT_FLOAT_EQ(ParentSettings::current().effects, 0.9f);
  EXPECT_EQ(filesLike("Settings.damaged-").size(), 1u);
}

TEST_F(ParentsCornerPlay, TheLanguagePanelOverTheCornerChangesTheProfileAndTheCornerSpeaksIt) {
  start(played());
  openCorner();
  tap("ParentsCorner/Board/Language");
  ASSERT_TRUE(framesUntil([&] { return shown("Lenguage/Board"); }, 30));
  frames(2);
  backKey();  // the back key is not the corner's while the panel lies over it
  EXPECT_TRUE(shown("ParentsCorner/Board"));
  // A new language takes the game back to the chapter menu, as it always does; that ends the
  // visit, and the next one asks the gate again and speaks the new language.
  tap("Lenguage/Board/Language_de");
  ASSERT_TRUE(framesUntil([&] { return !find("Lenguage") && !find("ParentsCorner"); }, 120));
  ASSERT_TRUE(waitScene("Menu"));
  EXPECT_EQ(read(profileFile()).Language, "de");
  expectDotNetReads(profileFile());
  openCorner();
  EXPECT_EQ(text("Title"), "Für Eltern");
  EXPECT_EQ(text("Language"), "DE");
}
