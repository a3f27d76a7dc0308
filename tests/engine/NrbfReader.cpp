/*
 * Feeds the reader hand-built streams and files from the corpus folder, then checks the graph or
 * the error text that comes back. Good input is followed from ids to objects through find and
 * deref; bad input must give a result that is not ok and a message naming the trouble. The writer
 * tests close the loop: a graph is written, read again and compared object by object. A graph is
 * dereferenced only after its result passed an ok check, so a refusal stops the test with its
 * message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/nrbf/Reader.h"
#include "engine/io/nrbf/Writer.h"
#include "tests/engine/NrbfBytes.h"

using namespace eng::nrbf;
using test::NrbfBytes;

namespace {

// Gives a marker text when the value leads to no object, or to one that is not a string, so a
// failed comparison prints something instead of crashing.
std::string stringAt(const Graph& g, const Value& v) {
  const Object* o = g.deref(v);
  return o && o->asString() ? o->asString()->value : "<not a string>";
}

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // The braces pick the iterator-range constructor, since stream iterators do not convert to
  // bytes. A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path corpus() { return std::filesystem::path(QV_SOURCE_DIR) / "tests/fuzz/nrbf-corpus"; }

}  // namespace

TEST(NrbfReader, ForwardReferencesAndStringsReferencedLater) {
  // The box's member refers to a string defined after it; a second box reuses the first's
  // layout by id and refers back to the same string; an inline library precedes the second box.
  NrbfBytes s;
  s.header().library(2).box(1, 2).ref(9);
  s.string(9, "shared");
  // The library record inside the array takes up no slot: the two entries are object 5 and the
  // null. Object 5 carries its own id and that of object 1, whose name and member list it reuses.
  // The array is not the root, so it is looked up by its id 3.
  s.u8(16).i32(3).i32(2).library(4, "Other").u8(1).i32(5).i32(1).ref(9).null();  // [ClassWithId box, null]
  s.end();
  ReadResult r = read(s.b);
  ASSERT_TRUE(r.ok()) << r.error;
  const Graph& g = *r.graph;
  const ClassObject* first = g.root()->asClass();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "Box");
  EXPECT_EQ(first->library, "Lib, Version=0.0.0.0");
  EXPECT_EQ(stringAt(g, first->members[0].value), "shared");
  const ArrayObject* arr = g.find(3)->asArray();
  ASSERT_TRUE(arr);
  ASSERT_EQ(arr->values.size(), 2u);
  const ClassObject* second = g.deref(arr->values[0])->asClass();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->name, "Box");
  EXPECT_EQ(stringAt(g, second->members[0].value), "shared");
  EXPECT_TRUE(arr->values[1].isNull());
}

TEST(NrbfReader, NullRunsFillObjectArrays) {
  NrbfBytes s;
  s.header().u8(16).i32(1).i32(600);
  // 3 + 1 + 595 + 1 fills the 600 slots. The short run record holds its count in one byte, so 595
  // needs the form with a four-byte count.
  s.u8(13).u8(3).string(2, "x").u8(14).i32(595).null().end();
  ReadResult r = read(s.b);
  ASSERT_TRUE(r.ok()) << r.error;
  const ArrayObject* a = r.graph->root()->asArray();
  ASSERT_EQ(a->values.size(), 600u);
  for (std::size_t i = 0; i < 600; ++i) EXPECT_EQ(a->values[i].isNull(), i != 3) << i;
  EXPECT_EQ(stringAt(*r.graph, a->values[3]), "x");
}

TEST(NrbfReader, EveryArrayRecordKind) {
  NrbfBytes s;
  // Root: untyped class whose members are records: boxed primitives and references.
  s.header().u8(2).i32(1).str("Holder").i32(6).str("a").str("b").str("c").str("d").str("e").str("f");
  s.u8(8).u8(8).i32(-7);                               // a: boxed Int32
  s.u8(8).u8(3).u8(0xc3).u8(0xb1);                     // b: boxed Char "ñ" (two UTF-8 bytes)
  s.ref(10).ref(11).ref(12).ref(13);                   // c..f: arrays below
  s.u8(15).i32(10).i32(3).u8(8).i32(1).i32(2).i32(3);  // int[3]
  s.u8(17).i32(11).i32(2).string(20, "p").ref(20);     // string[2], second entry refers to the first
  s.u8(7).i32(12).u8(2).i32(2).i32(2).i32(3).u8(0).u8(7);  // short[2,3], rectangular
  // Each short is two bytes, low byte first, so cell i holds the value i.
  for (int i = 0; i < 6; ++i) s.u8(std::uint8_t(i)).u8(0);
  s.u8(7).i32(13).u8(3).i32(1).i32(2).i32(5).u8(0).u8(5);  // decimal[] with lower bound 5
  // Decimals travel as length-prefixed text, hence str and not raw bytes.
  s.str("1.5").str("-2");
  s.end();
  ReadResult r = read(s.b);
  ASSERT_TRUE(r.ok()) << r.error;
  const Graph& g = *r.graph;
  const ClassObject* root = g.root()->asClass();
  EXPECT_EQ(root->find("a")->value.asInt32(), -7);
  EXPECT_EQ(root->find("b")->value.asPrimitive()->text, "ñ");
  const ArrayObject* ints = g.find(10)->asArray();
  EXPECT_EQ(ints->values[2].asInt32(), 3);
  const ArrayObject* strings = g.find(11)->asArray();
  EXPECT_EQ(stringAt(g, strings->values[1]), "p");
  const ArrayObject* grid = g.find(12)->asArray();
  EXPECT_EQ(grid->kind, ArrayKind::Rectangular);
  EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
  ASSERT_EQ(grid->values.size(), 6u);
  // The cells lie in one flat vector in stream order. With the last index running fastest, cell
  // [1,2] sits at 1 * 3 + 2 = 5.
  EXPECT_EQ(grid->values[5].asPrimitive()->bits, 5u);
  const ArrayObject* decimals = g.find(13)->asArray();
  // The lower bound is kept beside the values and does not shift them: the element with index 5 is
  // values[0].
  EXPECT_EQ(decimals->lowerBounds, (std::vector<std::int32_t>{5}));
  EXPECT_EQ(decimals->values[0].asPrimitive()->text, "1.5");
}

// Each error is matched as a fragment, so a case pins only the words it quotes. Offsets count from
// the start of the stream to the start of the record: in the duplicate id case the header takes 17
// bytes and the first string 7, which gives 24.
TEST(NrbfReader, RefusesBadDataNamingOffsetAndRecord) {
  struct Case {
    const char* name;
    NrbfBytes bytes;
    const char* error;
  };
  // The return by value matters: header() gives a reference to a temporary, and the plain auto
  // return type copies it before the temporary dies.
  auto h = [] { return NrbfBytes{}.header(); };
  NrbfBytes deep = h();
  // Each array's single entry is the next array, so the 200 records nest 200 deep against a limit
  // of 64.
  for (int i = 0; i < 200; ++i) deep.u8(16).i32(i + 1).i32(1);
  // Several cases declare sizes that the data cannot back. 65536 * 65536 * 65536 is 2^48, which
  // wraps to 0 in 32 bits and would then pass for an empty array. A million Int32 values are
  // declared with one byte left to read. In the case of a class in a string's place, header and
  // library take 43 bytes and the first box 20, so the box at fault starts at 63.
  std::vector<Case> cases = {
      {"empty", NrbfBytes{}, "offset 0, SerializedStreamHeader: needs 1 more bytes"},
      {"not a stream", NrbfBytes{}.u8(5).i32(1), "does not start with a SerializedStreamHeader"},
      {"version", NrbfBytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0), "unsupported format version 2.0"},
      {"string past end", h().u8(6).i32(1).u8(0x7f).u8('a'), "offset 17, BinaryObjectString: a string of 127 bytes"},
      {"length of six bytes", h().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x87).u8(1), "does not fit in 31 bits"},
      {"huge array", h().u8(16).i32(1).i32(0x7fffffff).end(), "offset 17, ArraySingleObject: declares 2147483647 entries, past the limit"},
      {"primitives past end", h().u8(15).i32(1).i32(1000000).u8(8).end(), "more than the 1 bytes left"},
      {"rectangular overflow", h().u8(7).i32(1).u8(2).i32(3).i32(65536).i32(65536).i32(65536).u8(0).u8(1), "past the limit"},
      {"duplicate id", h().string(1, "a").string(1, "b").end(), "offset 24, BinaryObjectString: object id 1 is defined twice"},
      {"dangling reference", h().u8(16).i32(1).i32(1).ref(9).end(), "offset 26, MemberReference: refers to object id 9"},
      {"unknown layout", h().u8(1).i32(1).i32(7).end(), "ClassWithId: refers to class metadata id 7"},
      {"unknown library", h().box(1, 3).null().end(), "names library id 3"},
      {"null run too long", h().u8(16).i32(1).i32(4).u8(13).u8(5).end(), "ArraySingleObject: a run of 5 nulls passes the 4 entries left"},
      {"zero nulls", h().u8(16).i32(1).i32(4).u8(13).u8(0).end(), "a run of zero nulls"},
      {"nested too deep", deep, "nested deeper than 64"},
      {"class where a string belongs", h().library(2).box(1, 2).box(3, 2).end(), "offset 63, ClassWithMembersAndTypes: this record cannot hold a value here"},
      {"null at top level", h().null().end(), "offset 17, ObjectNull: this record cannot stand at the top level"},
      {"remoting", h().u8(21), "MethodCall: remoting messages are not object graphs"},
      {"root missing", NrbfBytes{}.header(4).string(1, "a").end(), "the root object id 4 is not defined"},
      {"unknown record", h().u8(99), "offset 17, unknown record type 99"},
      {"bad primitive type", h().u8(15).i32(1).i32(1).u8(4).end(), "4 is not a primitive type"},
      {"no message end", h().string(1, "a"), "needs 1 more bytes"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReadResult r = read(c.bytes.b);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(NrbfReader, ReusedClassLayoutsCannotBlowUpMemory) {
  // Each 10-byte ClassWithId would copy a 60 kB member name: 80 kB of data asking for 120 MB.
  NrbfBytes s;
  s.header().library(2).u8(5).i32(1).str("Big").i32(1).str(std::string(60000, 'm')).u8(1).i32(2).null();
  // Ids start at 10 to stay clear of the class (1) and the library (2). The copied names alone
  // would pass 67108864 bytes at the 1,119th copy, well before the 2000 are done.
  for (int i = 0; i < 2000; ++i) s.u8(1).i32(i + 10).i32(1).null();
  s.end();
  ReadResult r = read(s.b);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("ClassWithId: the graph would take more than 67108864 bytes of memory"), std::string::npos) << r.error;
  ReadLimits roomy;
  roomy.maxMemory = std::size_t(1) << 30;
  EXPECT_TRUE(read(s.b, roomy).ok()) << "the same data within a larger budget is legal";
}

TEST(NrbfReader, ClassRecordsWithoutMemberTypesTakeThemFromTheCaller) {
  // A ClassWithMembers "Point" as the formatter writes it with types only where needed: no
  // member types, the two Int32 members raw, the string member a record.
  NrbfBytes s;
  s.header().library(2).u8(3).i32(1).str("Point").i32(3).str("x").str("label").str("y").i32(2);
  // The raw -7 starts with the byte f9, which is no record type. That is why the read without a
  // callback, at the end of this test, cannot take x for a record.
  s.i32(-7).string(3, "here").i32(40).end();
  // Answers for x and y alone. No answer means that the member is read as a record, which is how
  // label gets its string.
  MemberTypeOf known = [](std::string_view cls, std::string_view member) -> std::optional<MemberType> {
    if (cls == "Point" && (member == "x" || member == "y")) return MemberType{BinaryType::Primitive, PrimitiveType::Int32, {}, {}};
    return std::nullopt;
  };
  ReadResult r = read(s.b, {}, known);
  ASSERT_TRUE(r.ok()) << r.error;
  const ClassObject* p = r.graph->root()->asClass();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->find("x")->value.asInt32(), -7);
  EXPECT_EQ(p->find("y")->value.asInt32(), 40);
  EXPECT_EQ(p->find("x")->type.kind, BinaryType::Primitive);
  EXPECT_EQ(stringAt(*r.graph, p->find("label")->value), "here");
  // Written back it carries its member types, and reads the same without any knowledge.
  WriteResult w = write(*r.graph);
  ASSERT_TRUE(w.ok()) << w.error;
  ReadResult again = read(w.bytes);
  ASSERT_TRUE(again.ok()) << again.error;
  EXPECT_EQ(again.graph->root()->body, r.graph->root()->body);

  // Offset 43 in the error is the start of the class record, after 17 bytes of header and 26 of
  // library, and not the position of the raw value.
  ReadResult blind = read(s.b);
  EXPECT_FALSE(blind.ok());
  EXPECT_NE(blind.error.find("offset 43, ClassWithMembers: member x of Point has no declared type and holds no record"),
            std::string::npos)
      << blind.error;
}

TEST(NrbfReader, EveryCutOfARealFileIsRefused) {
  auto bytes = fileBytes(corpus() / "mono-played.binary");
  // A missing file comes back from fileBytes as an empty vector; this check reports that plainly
  // before the read does.
  ASSERT_GT(bytes.size(), 100u);
  ASSERT_TRUE(read(bytes).ok());
  for (std::size_t n = 0; n + 1 < bytes.size(); ++n) {
    ReadResult r = read(std::span(bytes).first(n));
    ASSERT_FALSE(r.ok()) << "a file cut at " << n << " bytes was accepted";
    // With a start position of 0, rfind can match only at the front, so this tests that the
    // message begins with the offset.
    EXPECT_EQ(r.error.rfind("offset ", 0), 0u) << r.error;
  }
}

TEST(NrbfWriter, WhatItWritesReadsBackAsTheSameGraph) {
  for (const char* name : {"mono-played.binary", "mono-odd.binary", "mono-nulls.binary"}) {
    SCOPED_TRACE(name);
    ReadResult first = read(fileBytes(corpus() / name));
    ASSERT_TRUE(first.ok()) << first.error;
    WriteResult w = write(*first.graph);
    ASSERT_TRUE(w.ok()) << w.error;
    ReadResult second = read(w.bytes);
    ASSERT_TRUE(second.ok()) << second.error;
    // The loop below looks up just the first graph's ids, so without this count an extra object in
    // the second graph would go unnoticed.
    ASSERT_EQ(second.graph->objects.size(), first.graph->objects.size());
    for (const auto& [id, o] : first.graph->objects) {
      const Object* again = second.graph->find(id);
      ASSERT_TRUE(again) << id;
      EXPECT_TRUE(again->body == o.body) << "object " << id << " changed";
    }
    // Written again, the bytes do not change: the layout is stable.
    EXPECT_EQ(write(*second.graph).bytes, w.bytes);
  }
}

TEST(NrbfWriter, ACycleIsReadAndWrittenOnce) {
  // An object array holding itself and (inline) a box whose member points back at the array.
  NrbfBytes s;
  // Slot 0 refers to the array itself and slot 1 is object 3. Its member is typed as an object
  // (2), since box() would type it as a string (1) and an array cannot stand there.
  s.header().u8(16).i32(1).i32(2).ref(1).library(2).u8(5).i32(3).str("Back").i32(1).str("v").u8(2).i32(2).ref(1).end();
  ReadResult r = read(s.b);
  ASSERT_TRUE(r.ok()) << r.error;
  WriteResult w = write(*r.graph);
  ASSERT_TRUE(w.ok()) << w.error;
  ReadResult again = read(w.bytes);
  ASSERT_TRUE(again.ok()) << again.error;
  // The inline box has become a reference by id, just like the array's entry for itself, so an
  // object's place in the stream leaves no trace in the values.
  EXPECT_EQ(again.graph->root()->asArray()->values, (std::vector<Value>{Value::ref(1), Value::ref(3)}));
  EXPECT_EQ(again.graph->find(3)->asClass()->members[0].value, Value::ref(1));
  // The array and the box; the library does not count as an object.
  EXPECT_EQ(again.graph->objects.size(), 2u);
}

TEST(NrbfWriter, RefusesADanglingReference) {
  // Built by hand, because the reader refuses a stream with a dangling reference and so could not
  // supply this graph.
  Graph g;
  Object o;
  o.id = 1;
  o.body = ArrayObject{ArrayKind::Single, {1}, {}, MemberType{}, {Value::ref(5)}};
  g.objects[1] = o;
  WriteResult w = write(g);
  EXPECT_FALSE(w.ok());
  EXPECT_EQ(w.error, "object id 5 is referenced but not in the graph");
}

TEST(NrbfCorpus, EverySeedReadsWithoutHarm) {
  // The fuzz target's corpus, replayed in every build: each input is refused with a message,
  // or read, written back and read again as the same graph.
  int files = 0;
  // A missing folder makes the iterator throw, while an empty one would run no checks at all,
  // which the count at the end catches. Entries come in no fixed order, so the trace names the
  // file.
  for (const auto& entry : std::filesystem::directory_iterator(corpus())) {
    SCOPED_TRACE(entry.path().filename().string());
    auto bytes = fileBytes(entry.path());
    ReadResult r = read(bytes);
    if (r.ok()) {
      WriteResult w = write(*r.graph);
      ASSERT_TRUE(w.ok()) << w.error;
      ReadResult again = read(w.bytes);
      ASSERT_TRUE(again.ok()) << again.error;
      EXPECT_EQ(again.graph->objects.size(), r.graph->objects.size());
      for (const auto& [id, o] : r.graph->objects) {
        const Object* same = again.graph->find(id);
        // The null test comes first, so a lost id fails here instead of being dereferenced.
        EXPECT_TRUE(same && same->body == o.body) << "object " << id;
      }
    } else {
      EXPECT_FALSE(r.error.empty());
    }
    ++files;
  }
  EXPECT_GT(files, 0) << "the corpus folder is empty";
}
