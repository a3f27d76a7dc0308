/*
 * Turns a User into an object graph and then into the bytes of a profile file, and back. Saving
 * runs through toGraph, nrbf::write and an atomic file write; loading runs through a size-limited
 * read, nrbf::read and GraphReader, which stops at the first value of the wrong shape. Decoded
 * keeps the outcomes apart: a user, a missing file, an unreadable one, or an error alone, which
 * ManagerUser treats as damage. Values that have the right shape but are of no use to the game are
 * left to repair. The member names and types in toGraph, knownMemberType and GraphReader must
 * agree, so a new field has to be added to all three.
 */
#include "core/ProfileFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "core/Main.h"
#include "engine/io/Printable.h"
#include "engine/io/ReadFile.h"
#include "engine/io/nrbf/Reader.h"
#include "engine/io/nrbf/Writer.h"

namespace core::profile {
namespace nrbf = eng::nrbf;
namespace {

// The start shared by the names of all .NET lists; listName adds the element type, and the reader
// recognises a list by this prefix.
const std::string kListPrefix = "System.Collections.Generic.List`1[[";
const std::string kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// --- writing ---------------------------------------------------------------------------

class GraphBuilder {
 public:
  nrbf::Graph graph;

  // Ids count up from 1 in the order of the calls. The id can be referred to at once, so a caller
  // may add an empty body, add the objects it points to, and fill the body in afterwards.
  std::int32_t add(nrbf::RecordType record, decltype(nrbf::Object::body) body) {
    std::int32_t id = next_++;
    nrbf::Object& o = graph.objects[id];
    o.id = id;
    o.record = record;
    o.body = std::move(body);
    return id;
  }
  // A null text becomes a null value, not an empty string, so the difference survives a save and a
  // load. Each call makes its own string object, even for equal texts.
  nrbf::Value text(const User::Text& s) {
    if (!s) return nrbf::Value::null();
    return nrbf::Value::ref(add(nrbf::RecordType::BinaryObjectString, nrbf::StringObject{*s}));
  }

 private:
  std::int32_t next_ = 1;
};

nrbf::MemberType primitiveType(nrbf::PrimitiveType p) { return {nrbf::BinaryType::Primitive, p, {}, {}}; }
nrbf::MemberType classType(std::string name) { return {nrbf::BinaryType::Class, {}, std::move(name), libraryName()}; }
nrbf::MemberType kindOnly(nrbf::BinaryType k) { return {k, {}, {}, {}}; }

// The storage a .NET list grows to: none while empty, then 4, 8, 16, ...
std::int32_t capacityFor(std::size_t n) {
  // bit_ceil rounds up to a power of two: 1 gives 4, 5 gives 8, 8 stays 8 and 9 gives 16.
  return n == 0 ? 0 : static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(n)));
}

std::string listName(const std::string& element, const std::string& library) {
  return kListPrefix + element + ", " + library + "]]";
}

nrbf::Value list(GraphBuilder& b, const std::string& element, const std::string& library, nrbf::MemberType itemsType,
                 nrbf::MemberType elementType, std::vector<nrbf::Value> values, nrbf::RecordType arrayRecord) {
  // Taken before the values are padded: five entries are stored in eight slots, the last three
  // null, with a _size of 5.
  std::int32_t size = static_cast<std::int32_t>(values.size());
  std::int32_t capacity = capacityFor(values.size());
  values.resize(std::size_t(capacity), nrbf::Value::null());
  nrbf::ArrayObject items{nrbf::ArrayKind::Single, {capacity}, {}, std::move(elementType), std::move(values)};
  // The list takes its id before its array does, so the list's number is the lower one. Its body
  // stays empty until the array's id is known.
  std::int32_t listId = b.add(nrbf::RecordType::SystemClassWithMembersAndTypes, nrbf::ClassObject{});
  std::int32_t itemsId = b.add(arrayRecord, std::move(items));
  nrbf::ClassObject c;
  c.name = listName(element, library);
  // These are the private fields of a .NET list. _version counts changes, so it is given the value
  // it would have after adding each entry once.
  c.members = {{"_items", std::move(itemsType), nrbf::Value::ref(itemsId)},
               {"_size", primitiveType(nrbf::PrimitiveType::Int32), nrbf::Value::int32(size)},
               {"_version", primitiveType(nrbf::PrimitiveType::Int32), nrbf::Value::int32(size)}};
  b.graph.objects[listId].body = std::move(c);
  return nrbf::Value::ref(listId);
}

// --- reading ---------------------------------------------------------------------------

struct Refused {
  // Thrown by GraphReader from any depth and caught in fromGraph, where the message becomes
  // Decoded::error.
  std::string message;
};

// The byte offset lets a log line point to the place in the damaged file.
std::string where(const nrbf::Object& o) { return fmt::format("offset {}, {}", o.offset, nrbf::recordName(o.record)); }

bool isClassNamed(std::string_view className, std::string_view name) {
  if (className == name) return true;
  // Allows a namespace before the name: "Game.User" passes for "User", but "SuperUser" does not,
  // as the character before the match must be a dot. The size test keeps that index from going
  // below zero.
  return className.size() > name.size() && className.ends_with(name) && className[className.size() - name.size() - 1] == '.';
}
bool isClassNamed(const nrbf::ClassObject& c, std::string_view name) { return isClassNamed(c.name, name); }

// The member types of our classes as toGraph declares them, for files written with member types
// only where needed (their class records carry none and their primitive members come raw).
std::optional<nrbf::MemberType> knownMemberType(std::string_view className, std::string_view member) {
  using B = nrbf::BinaryType;
  using P = nrbf::PrimitiveType;
  auto is = [member](std::string_view name) { return member == name; };
  // A list's name ends in "]]", even a list of Score, so the first two tests let it through to the
  // prefix test.
  if (isClassNamed(className, "User")) {
    if (is("Name") || is("Language")) return kindOnly(B::String);
    if (is("Money")) return primitiveType(P::Int32);
    if (is("UnlockedGames")) return nrbf::MemberType{B::SystemClass, {}, listName("System.String", kSystemLibrary), {}};
    if (is("Scores")) return nrbf::MemberType{B::SystemClass, {}, listName("Score", libraryName()), {}};
    if (is("puzzleLock")) return nrbf::MemberType{B::PrimitiveArray, P::Boolean, {}, {}};
    if (is("FirstTime") || is("Muted")) return primitiveType(P::Boolean);
  } else if (isClassNamed(className, "Score")) {
    if (is("level")) return kindOnly(B::String);
    if (is("score") || is("counter")) return primitiveType(P::Int32);
  } else if (className.starts_with(kListPrefix)) {
    if (is("_size") || is("_version")) return primitiveType(P::Int32);
  }
  return std::nullopt;  // a list's _items, or a member we do not know: read as the record it is
}

class GraphReader {
 public:
  explicit GraphReader(const nrbf::Graph& g) : g_(g) {}

  // Reads the record from the root down and throws Refused at the first thing that does not fit,
  // so no half-read User gets out.
  User user() {
    const nrbf::Object* root = g_.root();
    if (!root) throw Refused{fmt::format("the graph has no root object {}", g_.rootId)};
    const nrbf::ClassObject* c = root->asClass();
    // Only the class name is compared; the library the file names for it plays no part.
    if (!c || !isClassNamed(*c, "User"))
      throw Refused{fmt::format("{}: the root object is {}, not a User record", where(*root),
                                c ? "a " + c->name + " record" : root->asString() ? "a string" : "an array")};
    // Each member read below must be present, even if its value is null; a record without one of
    // them is refused as a whole.
    User u;
    u.Name = text(*root, member(*root, *c, "Name"));
    u.Language = text(*root, member(*root, *c, "Language"));
    u.Money = int32(*root, member(*root, *c, "Money"));
    u.FirstTime = boolean(*root, member(*root, *c, "FirstTime"));
    u.Muted = boolean(*root, member(*root, *c, "Muted"));
    u.UnlockedGames = listOf<User::Text>(*root, member(*root, *c, "UnlockedGames"), [&](const nrbf::Object& at, const nrbf::Value& v) {
      return text(at, {"an UnlockedGames entry", v});
    });
    auto scores = listOf<std::optional<Score>>(*root, member(*root, *c, "Scores"), [&](const nrbf::Object& at, const nrbf::Value& v) {
      return score(at, v);
    });
    // listOf builds a vector, while the profile keeps its scores in a container of its own type,
    // so the entries are copied over. A null list stays null for repair to deal with.
    if (scores) u.Scores = User::ScoreList(scores->begin(), scores->end());
    else u.Scores.reset();
    u.puzzleLock = flags(*root, member(*root, *c, "puzzleLock"));
    return u;
  }

 private:
  struct Field {
    std::string name;
    // Refers into the graph instead of copying, so a Field must not outlive the graph being read.
    // The name goes along for the error messages.
    const nrbf::Value& value;
  };

  Field member(const nrbf::Object& o, const nrbf::ClassObject& c, const char* name) {
    const nrbf::Member* m = c.find(name);
    if (!m) throw Refused{fmt::format("{}: the {} record has no member {}", where(o), c.name, name)};
    return {name, m->value};
  }

  const nrbf::Object& target(const nrbf::Object& at, const Field& f) {
    const nrbf::Object* t = g_.deref(f.value);
    // deref finds no object for a plain primitive. The readers of nullable fields test for null
    // before they come here.
    if (!t) throw Refused{fmt::format("{}: {} holds a primitive where an object belongs", where(at), f.name)};
    return *t;
  }

  User::Text text(const nrbf::Object& at, const Field& f) {
    if (f.value.isNull()) return std::nullopt;
    const nrbf::Object& t = target(at, f);
    if (!t.asString()) throw Refused{fmt::format("{}: {} should be a string", where(t), f.name)};
    return t.asString()->value;
  }

  std::int32_t int32(const nrbf::Object& at, const Field& f) {
    auto v = f.value.asInt32();
    if (!v) throw Refused{fmt::format("{}: {} should be a 32-bit integer", where(at), f.name)};
    return *v;
  }

  bool boolean(const nrbf::Object& at, const Field& f) {
    auto v = f.value.asBool();
    if (!v) throw Refused{fmt::format("{}: {} should be a boolean", where(at), f.name)};
    return *v;
  }

  std::optional<Score> score(const nrbf::Object& at, const nrbf::Value& v) {
    // A null entry is legal in a .NET list and is kept as an empty optional; repair drops it
    // later.
    if (v.isNull()) return std::nullopt;
    const nrbf::Object& t = target(at, {"a Scores entry", v});
    const nrbf::ClassObject* c = t.asClass();
    if (!c || !isClassNamed(*c, "Score")) throw Refused{fmt::format("{}: a Scores entry should be a Score record", where(t))};
    Score s;
    s.level = text(t, member(t, *c, "level"));
    s.score = int32(t, member(t, *c, "score"));
    s.counter = int32(t, member(t, *c, "counter"));
    return s;
  }

  template <class T, class F>
  std::optional<std::vector<T>> listOf(const nrbf::Object& at, const Field& f, F entry) {
    if (f.value.isNull()) return std::nullopt;
    const nrbf::Object& l = target(at, f);
    const nrbf::ClassObject* c = l.asClass();
    // The element type inside the name is not compared; entry checks each element as it is read.
    if (!c || !c->name.starts_with(kListPrefix)) throw Refused{fmt::format("{}: {} should be a list", where(l), f.name)};
    std::int32_t size = int32(l, member(l, *c, "_size"));
    Field items = member(l, *c, "_items");
    // Missing storage is accepted and counts as zero slots, which fits only a _size of 0.
    const nrbf::ArrayObject* a = nullptr;
    if (!items.value.isNull()) {
      const nrbf::Object& arr = target(l, items);
      a = arr.asArray();
      if (!a || a->lengths.size() != 1) throw Refused{fmt::format("{}: the _items of {} should be an array", where(arr), f.name)};
    }
    std::size_t stored = a ? a->values.size() : 0;
    // The storage may be larger than the count: a _size of 5 over eight slots reads the first five
    // and ignores the spare nulls. A _size of 9 over the same eight is refused, as it would read
    // past the end.
    if (size < 0 || std::size_t(size) > stored)
      throw Refused{fmt::format("{}: {} counts {} entries but stores {}", where(l), f.name, size, stored)};
    std::vector<T> out;
    out.reserve(std::size_t(size));
    // The array pointer can be null only when size is 0, and then the loop does not run.
    for (std::int32_t i = 0; i < size; ++i) out.push_back(entry(l, a->values[std::size_t(i)]));
    return out;
  }

  // Checks the element type but not the length; repair brings the count to the one the game uses.
  std::optional<std::vector<bool>> flags(const nrbf::Object& at, const Field& f) {
    if (f.value.isNull()) return std::nullopt;
    const nrbf::Object& t = target(at, f);
    const nrbf::ArrayObject* a = t.asArray();
    if (!a || a->element.kind != nrbf::BinaryType::Primitive || a->element.primitive != nrbf::PrimitiveType::Boolean)
      throw Refused{fmt::format("{}: puzzleLock should be an array of booleans", where(t))};
    std::vector<bool> out;
    out.reserve(a->values.size());
    // An element without a boolean value counts as locked.
    for (const auto& v : a->values) out.push_back(v.asBool().value_or(false));
    return out;
  }

  const nrbf::Graph& g_;
};

}  // namespace

// Names the assembly that User and Score belong to. toGraph and knownMemberType both take it from
// here, so the two keep to the same text.
std::string libraryName() { return Main::GameName + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"; }

std::string fileName() { return "UserInfo" + Main::GameName + ".binary"; }

// Only composes the path; ManagerUser creates the folder before it reads or writes.
std::filesystem::path pathIn(const std::filesystem::path& dataFolder) { return dataFolder / "Saves" / fileName(); }

nrbf::Graph toGraph(const User& u) {
  GraphBuilder b;
  // The User is added first and so gets id 1, but its body is set last, when the ids of all it
  // refers to are known. With Name and Language set and both lists empty, the ids run: User 1,
  // Name 2, Language 3, the UnlockedGames list 4 and its array 5, the Scores list 6 and its array
  // 7, puzzleLock 8.
  std::int32_t userId = b.add(nrbf::RecordType::ClassWithMembersAndTypes, nrbf::ClassObject{});
  nrbf::ClassObject c;
  c.name = "User";
  c.library = libraryName();
  // Members are stored in the order of these calls, so moving a line changes the layout of the
  // file.
  auto member = [&](const char* name, nrbf::MemberType t, nrbf::Value v) { c.members.push_back({name, std::move(t), std::move(v)}); };
  member("Name", kindOnly(nrbf::BinaryType::String), b.text(u.Name));
  member("Language", kindOnly(nrbf::BinaryType::String), b.text(u.Language));
  member("Money", primitiveType(nrbf::PrimitiveType::Int32), nrbf::Value::int32(u.Money));

  const std::string stringList = listName("System.String", kSystemLibrary);
  nrbf::Value games = nrbf::Value::null();
  if (u.UnlockedGames) {
    std::vector<nrbf::Value> values;
    for (const auto& g : *u.UnlockedGames) values.push_back(b.text(g));
    games = list(b, "System.String", kSystemLibrary, kindOnly(nrbf::BinaryType::StringArray), kindOnly(nrbf::BinaryType::String),
                 std::move(values), nrbf::RecordType::ArraySingleString);
  }
  member("UnlockedGames", {nrbf::BinaryType::SystemClass, {}, stringList, {}}, games);

  const std::string scoreList = listName("Score", libraryName());
  nrbf::Value scores = nrbf::Value::null();
  if (u.Scores) {
    std::vector<nrbf::Value> values;
    for (const auto& s : *u.Scores) {
      if (!s) {
        values.push_back(nrbf::Value::null());
        continue;
      }
      // The score takes its id before its level text, and like the User it is filled in
      // afterwards.
      std::int32_t id = b.add(nrbf::RecordType::ClassWithMembersAndTypes, nrbf::ClassObject{});
      nrbf::ClassObject sc{"Score", libraryName(), {}};
      sc.members = {{"level", kindOnly(nrbf::BinaryType::String), b.text(s->level)},
                    {"score", primitiveType(nrbf::PrimitiveType::Int32), nrbf::Value::int32(s->score)},
                    {"counter", primitiveType(nrbf::PrimitiveType::Int32), nrbf::Value::int32(s->counter)}};
      b.graph.objects[id].body = std::move(sc);
      values.push_back(nrbf::Value::ref(id));
    }
    // Strings have an array record of their own; an array of Score objects needs the general one,
    // which names its element class.
    scores = list(b, "Score", libraryName(), classType("Score[]"), classType("Score"), std::move(values), nrbf::RecordType::BinaryArray);
  }
  member("Scores", {nrbf::BinaryType::SystemClass, {}, scoreList, {}}, scores);

  nrbf::Value flags = nrbf::Value::null();
  if (u.puzzleLock) {
    // The length is the one the profile holds, not a fixed count, so an odd number of flags is
    // written as it is.
    nrbf::ArrayObject a{nrbf::ArrayKind::Single, {static_cast<std::int32_t>(u.puzzleLock->size())}, {},
                        primitiveType(nrbf::PrimitiveType::Boolean), {}};
    for (bool f : *u.puzzleLock) a.values.push_back(nrbf::Value::boolean(f));
    flags = nrbf::Value::ref(b.add(nrbf::RecordType::ArraySinglePrimitive, std::move(a)));
  }
  member("puzzleLock", {nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Boolean, {}, {}}, flags);
  member("FirstTime", primitiveType(nrbf::PrimitiveType::Boolean), nrbf::Value::boolean(u.FirstTime));
  member("Muted", primitiveType(nrbf::PrimitiveType::Boolean), nrbf::Value::boolean(u.Muted));
  b.graph.objects[userId].body = std::move(c);
  b.graph.rootId = userId;
  // b.graph is a member of a local object, which return would copy; the move avoids duplicating
  // the whole graph.
  return std::move(b.graph);
}

Decoded fromGraph(const nrbf::Graph& graph) {
  Decoded d;
  try {
    // The assignment happens only when user() returns, so after a refusal d holds the message and
    // no user.
    d.user = GraphReader(graph).user();
  } catch (const Refused& r) {
    d.error = r.message;
  }
  return d;
}

std::vector<std::uint8_t> encode(const User& user) { return nrbf::write(toGraph(user)).bytes; }

Decoded decode(std::span<const std::uint8_t> bytes) {
  // knownMemberType is handed over for files whose class records carry no member types; without it
  // the reader could not tell how many bytes a raw primitive takes.
  nrbf::ReadResult r = nrbf::read(bytes, {}, knownMemberType);
  // Neither missing nor unreadable is set here, so DataLoad treats bytes that do not decode as a
  // damaged file and moves it aside.
  if (!r.ok()) return {std::nullopt, r.error};
  return fromGraph(*r.graph);
}

Decoded readFile(const std::filesystem::path& path) {
  eng::io::FileRead file = eng::io::readRegularFile(path, kLargestFile);
  Decoded d;
  switch (file.failure) {
    case eng::io::ReadFailure::None: return decode(file.bytes);
    // Only the error is set, so an oversized file also counts as damaged and is renamed.
    case eng::io::ReadFailure::TooLarge: d.error = file.error + ", larger than any profile"; break;
    case eng::io::ReadFailure::Missing: d.missing = true; d.error = file.error; break;
    // A folder or device at the path shares the unreadable outcome: DataLoad leaves it in place
    // and switches saving off.
    case eng::io::ReadFailure::NotRegular:
    case eng::io::ReadFailure::Unreadable: d.unreadable = true; d.error = file.error; break;
  }
  return d;
}

eng::io::AtomicWrite write(const std::filesystem::path& path, const User& user) {
  nrbf::WriteResult w = nrbf::write(toGraph(user));
  // A graph that cannot be encoded is reported as neither written nor durable, and the file on
  // disk is not touched.
  if (!w.ok()) return {false, false, w.error};
  return eng::io::writeFileAtomically(path, w.bytes);
}

// error is set only on failure and otherwise keeps its old text. A write that is not known to be
// durable still counts as success.
bool writeFile(const std::filesystem::path& path, const User& user, std::string& error) {
  eng::io::AtomicWrite w = write(path, user);
  if (!w.written) error = w.error;
  return w.written;
}

// Changes the record in place and returns one line for each kind of repair, or one per score for
// the counters; an empty result means nothing was changed. The scores have to be put in order
// before the counter loop at the end, which relies on a list without null entries.
std::vector<std::string> repair(User& u, const std::string& fallbackLanguage) {
  std::vector<std::string> done;
  if (!u.UnlockedGames) {
    u.UnlockedGames.emplace();
    done.push_back("Profile repaired: UnlockedGames was null, now an empty list");
  }
  if (!u.Scores) {
    u.Scores.emplace();
    done.push_back("Profile repaired: Scores was null, now an empty list");
  } else if (std::erase_if(*u.Scores, [](const auto& s) { return !s.has_value(); }) > 0) {
    done.push_back("Profile repaired: dropped the null entries of Scores");
  }
  if (!u.puzzleLock) {
    u.puzzleLock.emplace(User::PuzzleFlags, false);
    done.push_back("Profile repaired: puzzleLock was null, now 40 locked flags");
  } else if (u.puzzleLock->size() != User::PuzzleFlags) {
    // The message is made before the resize, while the old count is still there. Flags already
    // present keep their value: 38 gain two locked ones, and 45 lose the last five.
    done.push_back(fmt::format("Profile repaired: puzzleLock had {} flags, now 40", u.puzzleLock->size()));
    u.puzzleLock->resize(User::PuzzleFlags, false);
  }
  // A null language and a code the game does not list are handled alike; the fallback is taken
  // over unchecked, so the caller must pass a valid one.
  bool known = u.Language && Main::IsLanguage(*u.Language);
  if (!known) {
    done.push_back(fmt::format("Profile repaired: Language {} is not one of the game's languages, now \"{}\"",
                               u.Language ? "\"" + eng::io::printable(*u.Language) + "\"" : std::string("null"), fallbackLanguage));
    u.Language = fallbackLanguage;
  }
  // A negative amount becomes 0, and one above the maximum becomes the maximum; a changed result
  // is what marks the repair.
  const std::int32_t coins = std::clamp<std::int32_t>(u.Money, 0, Main::MaximumMoney);
  if (coins != u.Money) {
    done.push_back(fmt::format("Profile repaired: Money {} is outside 0 to {}, now {}", u.Money, Main::MaximumMoney, coins));
    u.Money = coins;
  }
  for (auto& s : *u.Scores) {
    // Only negative counters are reset; a score's points are left as they are.
    if (s->counter >= 0) continue;
    done.push_back(fmt::format("Profile repaired: the win counter of \"{}\" was {}, now 0",
                               eng::io::printable(s->level.value_or("")), s->counter));
    s->counter = 0;
  }
  return done;
}

// Gives four lines even for an empty profile: null texts print as empty and null scores are
// skipped. Two scores print as "Games: A: 3; B: 5; ".
std::vector<std::string> infoLines(const User& u) {
  std::string games = "Games: ";
  if (u.Scores)
    for (const auto& s : *u.Scores)
      if (s) games += fmt::format("{}: {}; ", eng::io::printable(s->level.value_or("")), s->score);
  return {"Name: " + eng::io::printable(u.Name.value_or("")), "Language: " + eng::io::printable(u.Language.value_or("")),
          fmt::format("Dinero: {}", u.Money), games};
}

}  // namespace core::profile
