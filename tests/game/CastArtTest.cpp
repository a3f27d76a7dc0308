// The cast's art as committed: every rig loads through the engine in the one rig format with the
// animations the games play, every picture stays inside the rasteriser's subset and its
// character's palette from the code's table. The second half
// shows on small fixtures that the checks catch the faults they are there for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/RigData.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "presentation/CharacterLooks.h"
#include "tests/game/CastArtCheck.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path artRoot() { return eng::resources::sourceRoot() / "art"; }

// Opens in binary mode so the bytes arrive unchanged on every platform. The stream is not tested:
// a file that cannot be opened gives an empty string, so callers that need the file to exist check
// that first or expect something in the text.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One character's expectations: folder is its directory under art/cast and also the name its rig
// must carry, and animations is handed to checkRig as the required list.
struct Member {
  std::string folder;
  Characters look;  // its row in the palette table
  std::vector<std::string> animations;
};

std::string hex(eng::Color c) {
  // Rounds instead of truncating, because a channel stored as 47/255 may come back as 46.99999 and
  // would then print as 2E instead of 2F. Channels have to lie in 0 to 1, since the format pads to
  // two digits but does not cut longer values.
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  // Upper-case digits matter: these strings are compared exactly with the upper-case sets and
  // table cells that castcheck returns.
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// A look's clothes colours in the code's palette table as #RRGGBB: main, light, dark, accent.
std::vector<std::string> clothes(Characters who) {
  const CharacterLook& l = characterLook(who);
  return {hex(l.main), hex(l.light), hex(l.dark), hex(l.accent)};
}

// A look's whole row of the code's palette table, as the README copies it: the clothes, then the skin.
std::vector<std::string> paletteRow(Characters who) {
  auto row = clothes(who);
  // Skin goes last because the row is compared with the README's cells by position.
  row.push_back(hex(characterLook(who).skin));
  return row;
}

// The names are the row keys expected in the README's table. Extra is listed too, although no
// entry of cast() uses it as its own look.
const std::vector<std::pair<const char*, Characters>> kLooks = {{"Nilo", Characters::Nilo}, {"Brax", Characters::Brax},
                                                               {"Keld", Characters::Keld}, {"Suvi", Characters::Suvi},
                                                               {"Heli", Characters::Heli}, {"Extra", Characters::Extra}};

const std::vector<std::string> kEveryone = {"idle", "ok", "wrong", "talk"};

std::vector<Member> cast() {
  // Appends to a copy, so kEveryone stays as it is for the others. Suvi ends up with seven names:
  // idle, ok, wrong, talk, sleep, falling_sleep, wake.
  auto with = [](std::vector<std::string> extra) {
    auto all = kEveryone;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  };
  return {{"nilo", Characters::Nilo, kEveryone},
          {"brax", Characters::Brax, kEveryone},
          {"keld", Characters::Keld, kEveryone},
          {"suvi", Characters::Suvi, with({"sleep", "falling_sleep", "wake"})},  // the bedtime game plays all three
          {"heli", Characters::Heli, kEveryone}};
}

// Collects the pictures at any depth below dir. The order is whatever the file system gives, so
// callers must treat each file on its own. The extension is matched with its case, and a dir that
// does not exist makes the iterator throw.
std::vector<fs::path> svgsUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  }
  return files;
}

TEST(CastArt, EveryCharacterHasARigWithItsAnimationsAndAPortrait) {
  for (const auto& m : cast()) {
    const fs::path dir = artRoot() / "cast" / m.folder;
    const fs::path rigFile = dir / "rig.json";
    // An ASSERT, as the rest of the pass reads this file. It ends the whole test, so characters
    // later in the list are not looked at until this one is mended.
    ASSERT_TRUE(fs::is_regular_file(rigFile)) << rigFile;
    EXPECT_TRUE(fs::is_regular_file(dir / "portrait.svg")) << m.folder << " has no portrait";
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next line can report with the file's name.
    const json rig = json::parse(readFile(rigFile), nullptr, false);
    ASSERT_FALSE(rig.is_discarded()) << rigFile << " is not valid JSON";
    EXPECT_EQ(rig.value("name", ""), m.folder) << rigFile;
    const auto problems = castcheck::checkRig(rig, rigFile.string(), artRoot(), m.animations);
    EXPECT_TRUE(problems.empty()) << castcheck::joined(problems);

    // the parts every game may move, and the pictures the face swaps between
    std::set<std::string> parts;
    // A rig without "parts" falls back to an empty array, so the loop below reports each expected
    // part by name instead of an exception ending the test.
    for (const auto& p : rig.value("parts", json::array())) parts.insert(p.value("name", ""));
    for (const char* part : {"body", "head", "eyes", "mouth", "arm_left", "arm_right", "hat"}) {
      EXPECT_TRUE(parts.count(part)) << m.folder << " has no part '" << part << "'";
    }
    // These are looked up as files and not as parts, because a face part shows one sprite at a
    // time and the others are only reached through sprite timelines.
    for (const char* swap : {"eyes_open", "eyes_closed", "mouth_neutral", "mouth_open"}) {
      EXPECT_TRUE(fs::is_regular_file(dir / (std::string(swap) + ".svg"))) << m.folder << " has no " << swap;
    }
  }
}

// Finds rigs by walking the art folder instead of using cast(), so a new rig.json is covered
// without touching this test. Each one passes through both readers: checkRig for the format and
// RigData::load for the engine.
TEST(CastArt, RigsAddedLaterFollowTheFormatToo) {
  int rigs = 0;
  for (const auto& e : fs::recursive_directory_iterator(artRoot())) {
    if (e.path().filename() != "rig.json") continue;
    ++rigs;
    const json rig = json::parse(readFile(e.path()), nullptr, false);
    ASSERT_FALSE(rig.is_discarded()) << e.path() << " is not valid JSON";
    // The required list is empty because nothing is known about which animations a new rig should
    // have; the ones it does have are still checked.
    const auto problems = castcheck::checkRig(rig, e.path().string(), artRoot(), {});
    EXPECT_TRUE(problems.empty()) << castcheck::joined(problems);
    // Empties the log before each load, so that a line found afterwards belongs to this rig and
    // not to an earlier one.
    eng::log::clear();
    // The engine loads a rig by its folder relative to art, with forward slashes on every
    // platform: art/cast/nilo/rig.json becomes "cast/nilo".
    const std::string name = fs::relative(e.path().parent_path(), artRoot()).generic_string();
    EXPECT_TRUE(eng::RigData::load(name)) << name;
    // The message after << is only evaluated when the expectation fails, so front() is never
    // called on an empty log.
    EXPECT_TRUE(eng::log::lines().empty()) << eng::log::lines().front().text;
  }
  // A lower bound, so adding rigs does not break it, while a walk that finds too few files still
  // fails.
  EXPECT_GE(rigs, 6) << "the five characters and the test rig";
}

TEST(CastArt, TheArtReadmesPaletteCopyMatchesTheCodeTable) {
  const auto table = castcheck::readPaletteTable(readFile(artRoot() / "README.md"));
  for (const auto& [name, look] : kLooks) {
    // Has to come before at(), which throws for a missing key.
    ASSERT_TRUE(table.count(name)) << "the art README's palette table has no row for " << name;
    // Compares whole vectors: a missing cell, an extra one or two swapped columns all count as a
    // mismatch.
    EXPECT_EQ(table.at(name), paletteRow(look)) << name << ": presentation/CharacterLooks is the source; mend the README";
  }
}

TEST(CastArt, EveryPictureUsesOnlyItsCharactersPalette) {
  for (const auto& m : cast()) {
    // Black and white are open to every character on top of the palette rows added below.
    std::set<std::string> allowed = {"#000000", "#FFFFFF"};
    // Extra's clothes are shared by the whole cast, but Extra's skin is left out: a character may
    // use only its own skin tone. That makes at most 2 + 5 + 4 = 11 colours, fewer where rows
    // repeat one.
    for (const auto& row : {paletteRow(m.look), clothes(Characters::Extra)}) allowed.insert(row.begin(), row.end());
    for (const auto& f : svgsUnder(artRoot() / "cast" / m.folder)) {
      const auto problems = castcheck::checkSvgColours(readFile(f), f.string(), allowed);
      EXPECT_TRUE(problems.empty()) << castcheck::joined(problems);
    }
  }
}

// Faces and hands are people's, not clothes: drawn in the skin tone, never in the light colour
// (which once gave the shopkeeper a green face and the plumber a blue one).
TEST(CastArt, FacesAndHandsAreInTheSkinTone) {
  for (const auto& m : cast()) {
    const CharacterLook& look = characterLook(m.look);
    // The first three are both part names and file names; the portrait is a picture of its own
    // beside the rig.
    for (const char* part : {"head", "arm_left", "arm_right", "portrait"}) {
      const fs::path f = artRoot() / "cast" / m.folder / (std::string(part) + ".svg");
      const auto used = castcheck::coloursUsed(readFile(f));
      EXPECT_TRUE(used.count(hex(look.skin))) << f << " does not use the skin tone " << hex(look.skin);
      // The portrait is exempt from the second half, so the light colour may appear in it. For the
      // other three both halves hold at once, which means a look's skin and light must never be
      // the same #RRGGBB.
      if (std::string(part) != "portrait") {
        EXPECT_FALSE(used.count(hex(look.light))) << f << " draws skin in the light colour " << hex(look.light);
      }
    }
  }
}

// Covers everything under art, not just the cast folders, unlike the palette test above.
TEST(CastArt, EveryPictureStaysInsideTheRasterisersSubset) {
  for (const auto& f : svgsUnder(artRoot())) {
    const auto problems = castcheck::checkSvgSubset(readFile(f), f.string());
    EXPECT_TRUE(problems.empty()) << castcheck::joined(problems);
  }
}

// ---- the checks themselves, on small fixtures ----

json tinyRig() {
  // A rig that passes every check, for the cases below to break. Its sprites name real files of
  // nilo, because checkRig looks them up under the art root. The cases reach into it by index, so
  // body must stay parts[0] and head parts[1], and the key order matters too. The idle rotation
  // runs 0, 3, 0 to satisfy the rule that a loop ends where it starts, and "ok" carries the event
  // a one-shot needs.
  return json::parse(R"({
    "name": "tiny", "pixelsPerUnit": 100,
    "parts": [
      {"name": "body", "sprite": "cast/nilo/body", "parent": null, "position": [0, 0], "rotation": 0,
       "scale": [1, 1], "pivot": [0.5, 0], "order": 0},
      {"name": "head", "sprite": "cast/nilo/head", "parent": "body", "position": [0, 1.5], "rotation": 0,
       "scale": [1, 1], "pivot": [0.5, 0.1], "order": 1}
    ],
    "animations": {
      "idle": {"duration": 2, "loop": true, "events": [],
               "timelines": {"head": {"rotation": [{"time": 0, "value": 0, "curve": "smooth"}, {"time": 1, "value": 3}, {"time": 2, "value": 0}]}}},
      "ok": {"duration": 1, "loop": false, "events": [{"time": 0.5, "name": "cheer"}],
             "timelines": {"body": {"position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 0.3]}]},
                           "head": {"sprite": [{"time": 0, "value": "cast/nilo/head"}]}}}
    }
  })");
}

TEST(CastArtCheck, FindsTheFaultsOfABrokenRig) {
  const std::vector<std::string> required = {"idle", "ok"};
  // The unbroken rig must give no problem at all; otherwise a case below could find its text in a
  // fault that was there from the start.
  ASSERT_TRUE(castcheck::checkRig(tinyRig(), "tiny", artRoot(), required).empty())
      << castcheck::joined(castcheck::checkRig(tinyRig(), "tiny", artRoot(), required));

  // One fault: a label for the failure message, the edit that causes it, and a fragment the report
  // must contain.
  struct Case {
    const char* fault;
    std::function<void(json&)> breakIt;
    const char* expected;
  };
  // Each edit aims at one rule, sometimes at its edge. Setting the second rotation key to time 0
  // gives 0, 0, 2, so equal times count as out of order. The duplicate part also loses its parent,
  // since a part renamed to "body" under "body" would otherwise be its own parent. Making head the
  // parent of body closes the loop body, head, body.
  const std::vector<Case> cases = {
      {"missing sprite file", [](json& r) { r["parts"][1]["sprite"] = "cast/nilo/nope"; }, "'cast/nilo/nope.svg' does not exist"},
      {"sprite leaving the art folder", [](json& r) { r["parts"][1]["sprite"] = "../../etc/passwd"; }, "not a plain path"},
      {"unknown parent", [](json& r) { r["parts"][1]["parent"] = "neck"; }, "parent 'neck' does not exist"},
      {"parents in a cycle", [](json& r) { r["parts"][0]["parent"] = "head"; }, "form a cycle"},
      {"duplicate part", [](json& r) { r["parts"][1]["name"] = "body"; r["parts"][1]["parent"] = nullptr; }, "name used twice"},
      {"pivot not a pair", [](json& r) { r["parts"][0]["pivot"] = {0.5}; }, "'pivot' is not [x, y]"},
      {"required animation missing", [](json& r) { r["animations"].erase("ok"); }, "animation 'ok' is missing"},
      {"key after the end", [](json& r) { r["animations"]["ok"]["timelines"]["body"]["position"][1]["time"] = 1.5; },
       "time 1.5 outside 0 to duration 1"},
      {"keys out of order", [](json& r) { r["animations"]["idle"]["timelines"]["head"]["rotation"][1]["time"] = 0; },
       "does not come after"},
      {"event after the end", [](json& r) { r["animations"]["ok"]["events"][0]["time"] = 2; }, "event 'cheer': time 2 outside"},
      {"one-shot without event", [](json& r) { r["animations"]["ok"]["events"] = json::array(); }, "names no event"},
      {"loop that jumps", [](json& r) { r["animations"]["idle"]["timelines"]["head"]["rotation"][2]["value"] = 5; },
       "must end where it starts"},
      {"timeline of a missing part", [](json& r) { r["animations"]["ok"]["timelines"]["tail"] = {{"rotation", json::array()}}; },
       "unknown part 'tail'"},
      {"swap to a missing sprite", [](json& r) { r["animations"]["ok"]["timelines"]["head"]["sprite"][0]["value"] = "cast/nilo/zzz"; },
       "'cast/nilo/zzz.svg' does not exist"},
      {"rotation given as a pair", [](json& r) { r["animations"]["idle"]["timelines"]["head"]["rotation"][1]["value"] = {1, 2}; },
       "value is not a number"},
      {"swap of another size", [](json& r) { r["animations"]["ok"]["timelines"]["head"]["sprite"][0]["value"] = "cast/nilo/body"; },
       "a swap must match its size"},
      {"parent listed after its child", [](json& r) { std::swap(r["parts"][0], r["parts"][1]); }, "parent 'body' is listed after it"},
      {"unknown curve", [](json& r) { r["animations"]["idle"]["timelines"]["head"]["rotation"][0]["curve"] = "bouncy"; },
       "unknown curve"},
  };
  for (const auto& c : cases) {
    // A fresh rig for every case, so that edits do not pile up.
    json rig = tinyRig();
    c.breakIt(rig);
    const auto problems = castcheck::checkRig(rig, "tiny", artRoot(), required);
    // Searches the joined text for a fragment, because one edit can cause several problems:
    // renaming head also leaves its timelines without a part.
    EXPECT_NE(castcheck::joined(problems).find(c.expected), std::string::npos)
        << c.fault << ": expected '" << c.expected << "' among:\n" << castcheck::joined(problems);
  }
}

TEST(CastArtCheck, NamesFileAndColourOutsideThePalette) {
  const std::set<std::string> allowed = {"#2F7DE1", "#2E3A46", "#FFFFFF"};
  struct Case {
    const char* svg;
    const char* expected;  // nullptr: no problem
  };
  // The clean cases show what is normalised or skipped: lower-case digits, the short form #fff
  // read as #FFFFFF, "none", and stroke-width, which is no colour. #2F7DE2 is one step from an
  // allowed blue and still fails, so there is no tolerance. The ~ in the raw strings is needed
  // because a )" inside the SVG, as after rgb(1,2,3), would end a plain one.
  const std::vector<Case> cases = {
      {R"~(<path fill="#2f7de1" stroke="#2E3A46" stroke-width="6"/>)~", nullptr},
      {R"~(<circle fill="#fff" stroke="none"/>)~", nullptr},
      {R"~(<path fill="#2F7DE2"/>)~", "a.svg: fill #2F7DE2 is not in the character's palette"},
      {R"~(<path style="stroke:#E4572E;fill:#FFFFFF"/>)~", "a.svg: stroke #E4572E is not in the character's palette"},
      {R"~(<rect fill='red'/>)~", "a.svg: fill 'red' is not a #RRGGBB palette colour"},
      {R"~(<rect stroke="rgb(1,2,3)"/>)~", "stroke 'rgb(1,2,3)' is not a #RRGGBB"},
  };
  for (const auto& c : cases) {
    const auto problems = castcheck::checkSvgColours(c.svg, "a.svg", allowed);
    // The two kinds are split because searching a string for a null pointer is undefined.
    if (!c.expected) {
      EXPECT_TRUE(problems.empty()) << c.svg << "\n" << castcheck::joined(problems);
    } else {
      EXPECT_NE(castcheck::joined(problems).find(c.expected), std::string::npos) << c.svg << "\n" << castcheck::joined(problems);
    }
  }
}

TEST(CastArtCheck, FindsFeaturesTheRasteriserCannotDraw) {
  // Carries a width and a height, so the cases built on it do not also report a missing size.
  const std::string head = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)~";
  // The control: the same opening with a plain path must give no problem.
  EXPECT_TRUE(castcheck::checkSvgSubset(head + R"~(<path d="M0 0 L5 5" fill="#FFFFFF"/></svg>)~", "ok.svg").empty());
  // Each fragment names the offending tag, attribute or value. The last case does without head: it
  // keeps the viewBox but drops width and height, showing that a viewBox alone does not count as a
  // size.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {head + R"~(<linearGradient id="g"/><rect fill="url(#g)"/></svg>)~", "<linearGradient>"},
      {head + R"~(<rect fill="url(#g)"/></svg>)~", "url(...)"},
      {head + R"~(<text x="1">Hi</text></svg>)~", "<text>"},
      {head + R"~(<g clip-path="url(#c)"/></svg>)~", "'clip-path'"},
      {head + R"~(<g mask="url(#m)"/></svg>)~", "'mask'"},
      {head + R"~(<style>.a{fill:red}</style></svg>)~", "<style>"},
      {R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"></svg>)~", "needs a width and a height"},
  };
  for (const auto& [svg, expected] : cases) {
    const auto problems = castcheck::checkSvgSubset(svg, "x.svg");
    EXPECT_NE(castcheck::joined(problems).find(expected), std::string::npos) << svg << "\n" << castcheck::joined(problems);
  }
}

}  // namespace
