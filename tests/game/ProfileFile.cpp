/*
 * Tests the profile format in memory, without files, from a User to bytes and back. Two kinds of
 * damage are kept apart: decode refuses a graph whose structure is not a profile, while repair
 * takes a User that has the right structure and replaces values the game cannot use. Most cases
 * start from the same played profile, spoil one thing in it, and compare the message that results.
 */
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "engine/io/nrbf/Writer.h"

namespace nrbf = eng::nrbf;

namespace {

// The null entries and the flags set at both ends, 0 and 39, are there to catch losses at the
// edges. Other tests count on these values: three Scores entries, the null at index 1, and the
// language "fr".
User played() {
  User u;
  u.Name = "Ana";
  u.Language = "fr";
  u.Money = 42;
  u.UnlockedGames = std::vector<User::Text>{"Labyrinth", std::nullopt};
  u.Scores = User::ScoreList{Score("Labyrinth", 1, 2), std::nullopt, Score("Racing", 3, 1)};
  (*u.puzzleLock)[0] = (*u.puzzleLock)[39] = true;
  u.FirstTime = false;
  u.Muted = true;
  return u;
}

// Returns a reference into the graph, so assigning to it spoils the graph in place. A wrong id, an
// object that is not a class record or an unknown name throws, so a mistyped case cannot pass
// unnoticed.
nrbf::Member& member(nrbf::Graph& g, std::int32_t id, const char* name) {
  auto& c = std::get<nrbf::ClassObject>(g.objects.at(id).body);
  for (auto& m : c.members)
    if (m.name == name) return m;
  throw std::logic_error(name);
}

// Only for members that hold a reference: the result of asRef is used without a check.
std::int32_t refOf(nrbf::Graph& g, std::int32_t id, const char* name) { return member(g, id, name).value.asRef()->id; }

}  // namespace

TEST(ProfileFile, RoundTripKeepsEveryFieldAndEveryNull) {
  User u = played();
  core::profile::Decoded d = core::profile::decode(core::profile::encode(u));
  ASSERT_TRUE(d.user) << d.error;
  EXPECT_EQ(*d.user, u);

  // Every field that can be null is null at once; comparing with the original proves that null
  // does not come back as an empty string or list.
  User nulls;
  nulls.Name.reset();
  nulls.Language.reset();
  nulls.UnlockedGames.reset();
  nulls.Scores.reset();
  nulls.puzzleLock.reset();
  d = core::profile::decode(core::profile::encode(nulls));
  ASSERT_TRUE(d.user) << d.error;
  EXPECT_EQ(*d.user, nulls);
}

TEST(ProfileFile, RefusesGraphsThatAreNotAProfile) {
  struct Case {
    const char* name;
    void (*spoil)(nrbf::Graph&);
    const char* error;
  };
  // Object 1 is the User record. Its three Scores sit in an array of four slots, so a _size of 9
  // counts past the storage and the message names 4, not 3.
  std::vector<Case> cases = {
      {"root of another class", [](nrbf::Graph& g) { std::get<nrbf::ClassObject>(g.objects.at(1).body).name = "Player"; },
       "ClassWithMembersAndTypes: the root object is a Player record, not a User record"},
      {"root is a string", [](nrbf::Graph& g) { g.rootId = refOf(g, 1, "Name"); }, "BinaryObjectString: the root object is a string"},
      {"size past the storage", [](nrbf::Graph& g) { member(g, refOf(g, 1, "Scores"), "_size").value = nrbf::Value::int32(9); },
       "SystemClassWithMembersAndTypes: Scores counts 9 entries but stores 4"},
      {"list whose storage is itself", [](nrbf::Graph& g) {
         std::int32_t list = refOf(g, 1, "UnlockedGames");
         // The reference is valid but points back at the list, so following it must end in an
         // error, not in a loop.
         member(g, list, "_items").value = nrbf::Value::ref(list);
       }, "the _items of UnlockedGames should be an array"},
      {"money of another type", [](nrbf::Graph& g) {
         // Type and value change together, so the written stream agrees with itself and the
         // refusal comes from the profile's own check of Money.
         auto& m = member(g, 1, "Money");
         m.type.primitive = nrbf::PrimitiveType::Int64;
         m.value = nrbf::Value{nrbf::Primitive{nrbf::PrimitiveType::Int64, 3, {}}};
       }, "Money should be a 32-bit integer"},
      {"a score entry that is a string", [](nrbf::Graph& g) {
         std::int32_t items = refOf(g, refOf(g, 1, "Scores"), "_items");
         // The element type is widened to Object first, because a string does not fit an array
         // declared to hold Score records.
         std::get<nrbf::ArrayObject>(g.objects.at(items).body).element = {nrbf::BinaryType::Object, {}, {}, {}};
         std::get<nrbf::ArrayObject>(g.objects.at(items).body).values[0] = nrbf::Value::ref(refOf(g, 1, "Name"));
       }, "a Scores entry should be a Score record"},
      {"a missing member", [](nrbf::Graph& g) { std::get<nrbf::ClassObject>(g.objects.at(1).body).members.pop_back(); },
       "the User record has no member Muted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nrbf::Graph g = core::profile::toGraph(played());
    c.spoil(g);
    nrbf::WriteResult w = nrbf::write(g);
    // The writer must accept the spoiled graph; otherwise decode would not be what is tested.
    ASSERT_TRUE(w.ok()) << w.error;
    core::profile::Decoded d = core::profile::decode(w.bytes);
    EXPECT_FALSE(d.user);
    EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
    // rfind from position 0 matches only at the start, so this checks that the message begins with
    // the offset. The number itself is left open.
    EXPECT_EQ(d.error.rfind("offset ", 0), 0u) << d.error;
  }
}

TEST(ProfileFile, RepairsWhatTheGameCannotUse) {
  struct Case {
    const char* name;
    void (*spoil)(User&);
    std::vector<std::string> lines;
  };
  std::vector<Case> cases = {
      {"nothing wrong", [](User&) {}, {}},
      {"null lists", [](User& u) { u.UnlockedGames.reset(); u.Scores.reset(); },
       {"Profile repaired: UnlockedGames was null, now an empty list", "Profile repaired: Scores was null, now an empty list"}},
      {"null win record", [](User& u) { u.Scores->push_back(std::nullopt); }, {"Profile repaired: dropped the null entries of Scores"}},
      {"flags null", [](User& u) { u.puzzleLock.reset(); }, {"Profile repaired: puzzleLock was null, now 40 locked flags"}},
      {"39 flags", [](User& u) { u.puzzleLock->pop_back(); }, {"Profile repaired: puzzleLock had 39 flags, now 40"}},
      {"41 flags", [](User& u) { u.puzzleLock->push_back(true); }, {"Profile repaired: puzzleLock had 41 flags, now 40"}},
      {"upper-case language", [](User& u) { u.Language = "EN"; },
       {"Profile repaired: Language \"EN\" is not one of the game's languages, now \"de\""}},
      {"null language", [](User& u) { u.Language.reset(); },
       {"Profile repaired: Language null is not one of the game's languages, now \"de\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    User u = played();
    // Removes the null win record of played(), which would otherwise add a repair line to the
    // cases. The null in UnlockedGames stays, and the first case shows that it is not reported.
    u.Scores->erase(u.Scores->begin() + 1);
    (*u.puzzleLock)[38] = true;
    c.spoil(u);
    // Read before the repair, which fills in missing flags. Flag 38 exists in the lists of 39, 40
    // and 41, so it must survive padding and cutting; only a null list gives 40 locked flags, and
    // then false is expected.
    bool hadFlags = u.puzzleLock.has_value();
    // "de" is the fallback language: it replaces "EN" and null, while the "fr" of the other cases
    // draws no line.
    EXPECT_EQ(core::profile::repair(u, "de"), c.lines);
    EXPECT_TRUE(u.UnlockedGames && u.Scores && u.puzzleLock);
    EXPECT_EQ(u.puzzleLock->size(), 40u);
    EXPECT_EQ((*u.puzzleLock)[38], hadFlags) << "a flag that was set is kept";
    for (const auto& s : *u.Scores) EXPECT_TRUE(s.has_value());
    EXPECT_NE(std::find(Main::Languages.begin(), Main::Languages.end(), *u.Language), Main::Languages.end());
  }
}

// The null between the two win records is skipped without leaving a gap, and the numbers are the
// scores 1 and 3, not the counters 2 and 1.
TEST(ProfileFile, InfoLinesListEveryWinRecord) {
  EXPECT_EQ(core::profile::infoLines(played()),
            (std::vector<std::string>{"Name: Ana", "Language: fr", "Dinero: 42", "Games: Labyrinth: 1; Racing: 3; "}));
}
