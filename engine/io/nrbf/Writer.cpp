/*
 * Encodes a graph as a binary stream that the reader can take back. The emitter writes the header,
 * then the root, then objects in the order their references queued them, and last those the root
 * does not reach. Objects come from a queue and not by recursion, apart from strings that can
 * stand inline. Libraries and class layouts are written in full on first use and named by id
 * afterwards. A failure is thrown, and write() turns it into an error with no bytes.
 */
#include "engine/io/nrbf/Writer.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <set>
#include <tuple>

namespace eng::nrbf {
namespace {

struct Failure {
  std::string message;
};

// Single-use, and holds a reference to the graph, which must outlive it. Each object must be
// stored under its own id, since written_ goes by Object::id.
class Emitter {
 public:
  explicit Emitter(const Graph& g) : g_(g) {}

  std::vector<std::uint8_t> run() {
    const Object* root = g_.root();
    if (!root) throw Failure{fmt::format("the root object id {} is not in the graph", g_.rootId)};
    // The header: type 0, the root id, a header id the reader skips, and version 1.0, which it
    // insists on.
    u8(0);
    i32(g_.rootId);
    i32(-1);
    i32(1);
    i32(0);
    reach(g_.rootId);
    drain();
    // Objects the root does not reach are part of the graph too: they follow, in id order.
    for (const auto& [id, o] : g_.objects) {
      if (written_.count(id)) continue;
      object(o);
      drain();
    }
    u8(11);
    return std::move(out_);
  }

 private:
  // The queue holds only ids that reach() found in the graph, so find() cannot return nullptr
  // here. A queued string may have gone out inline in the meantime, hence the test.
  void drain() {
    while (!queue_.empty()) {
      std::int32_t id = queue_.front();
      queue_.pop_front();
      if (!written_.count(id)) object(*g_.find(id));
    }
  }
  void u8(std::uint8_t b) { out_.push_back(b); }
  void uN(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { uN(static_cast<std::uint32_t>(v), 4); }
  void text(const std::string& s) {
    std::uint64_t n = s.size();
    // The loop body runs at least once, so an empty string still writes its length byte 0. For 300
    // the low seven bits are 44, written as 0xAC with the continuation bit, then 0x02.
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      u8(n ? b | 0x80 : b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // Queues an object for writing after the current record.
  void reach(std::int32_t id) {
    if (!g_.find(id)) throw Failure{fmt::format("object id {} is referenced but not in the graph", id)};
    // insert() tells whether the id is new, so an object referenced many times, or from within a
    // cycle, is queued once.
    if (queued_.insert(id).second) queue_.push_back(id);
  }

  // May write a BinaryLibrary record on the spot, so it must be called before the first byte of
  // the record that needs the id.
  std::int32_t libraryId(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    while (g_.find(nextLibraryId_)) ++nextLibraryId_;  // library ids kept apart from object ids
    std::int32_t id = nextLibraryId_++;
    libraries_.emplace(name, id);
    u8(12);
    i32(id);
    text(name);
    return id;
  }

  static bool sized(PrimitiveType t) { return t != PrimitiveType::Null && t != PrimitiveType::String; }

  void primitive(const Primitive& p, PrimitiveType declared) {
    // A raw value carries no type tag, so a mismatch would make a reader take the wrong number of
    // bytes and lose its place.
    if (p.type != declared || !sized(p.type))
      throw Failure{fmt::format("a primitive of type {} where type {} is declared", int(p.type), int(declared))};
    switch (p.type) {
      case PrimitiveType::Boolean: u8(p.bits ? 1 : 0); break;
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: uN(p.bits, 1); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: uN(p.bits, 2); break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: uN(p.bits, 4); break;
      case PrimitiveType::Decimal: text(p.text); break;
      case PrimitiveType::Char:
        if (p.text.empty()) throw Failure{"a Char value without a character"};
        out_.insert(out_.end(), p.text.begin(), p.text.end());
        break;
      default: uN(p.bits, 8); break;
    }
  }

  // A value held in a record of its own: null, a boxed primitive, an inline string (where the
  // declared type lets a string record stand) or a reference.
  void recordValue(const Value& v, BinaryType declared) {
    if (v.isNull()) {
      u8(10);
    } else if (const Primitive* p = v.asPrimitive()) {
      u8(8);
      u8(static_cast<std::uint8_t>(p->type));
      primitive(*p, p->type);
    } else {
      std::int32_t id = v.asRef()->id;
      const Object* o = g_.find(id);
      if (!o) throw Failure{fmt::format("object id {} is referenced but not in the graph", id)};
      // A string goes out in place at its first mention and as a reference after that. Classes and
      // arrays always get a reference, and reach() queues them.
      bool inlineString = declared == BinaryType::String || declared == BinaryType::Object;
      if (o->asString() && inlineString && !written_.count(id)) {
        object(*o);
      } else {
        u8(9);
        i32(id);
        reach(id);
      }
    }
  }

  void typeInfo(const MemberType& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: text(t.className); break;
      case BinaryType::Class:
        text(t.className);
        // at() counts on classObject and arrayObject having passed this library to libraryId()
        // before the record began.
        i32(libraries_.at(t.library));
        break;
      default: break;
    }
  }

  void object(const Object& o) {
    // Marked before the content is written, so an object that refers to itself is not queued
    // again.
    written_.insert(o.id);
    queued_.insert(o.id);
    if (const StringObject* s = o.asString()) {
      u8(6);
      i32(o.id);
      text(s->value);
    } else if (const ClassObject* c = o.asClass()) {
      classObject(o.id, *c);
    } else {
      arrayObject(o.id, *o.asArray());
    }
  }

  void classObject(std::int32_t id, const ClassObject& c) {
    std::vector<std::string> names;
    std::vector<MemberType> types;
    for (const auto& m : c.members) {
      names.push_back(m.name);
      types.push_back(m.type);
    }
    // Instances with the same class name, library, member names and types share a layout: the
    // first writes it in full, the others a ClassWithId record naming the first one's id.
    auto key = std::make_tuple(c.name, c.library, names, types);
    auto known = layouts_.find(key);
    if (known != layouts_.end()) {
      u8(1);
      i32(id);
      i32(known->second);
    } else {
      for (const auto& t : types)
        if (t.kind == BinaryType::Class) libraryId(t.library);
      std::int32_t lib = c.library.empty() ? 0 : libraryId(c.library);
      u8(c.library.empty() ? 4 : 5);
      i32(id);
      text(c.name);
      i32(static_cast<std::int32_t>(names.size()));
      for (const auto& n : names) text(n);
      for (const auto& t : types) u8(static_cast<std::uint8_t>(t.kind));
      for (const auto& t : types) typeInfo(t);
      if (!c.library.empty()) i32(lib);
      layouts_.emplace(std::move(key), id);
    }
    for (const auto& m : c.members) {
      if (m.type.kind == BinaryType::Primitive) {
        const Primitive* p = m.value.asPrimitive();
        if (!p) throw Failure{fmt::format("member {} of {} is declared primitive but holds no primitive", m.name, c.name)};
        primitive(*p, m.type.primitive);
      } else {
        recordValue(m.value, m.type.kind);
      }
    }
  }

  void arrayObject(std::int32_t id, const ArrayObject& a) {
    bool simple = a.kind == ArrayKind::Single && a.lengths.size() == 1 && a.lowerBounds.empty();
    BinaryType k = a.element.kind;
    // The short records have no room for lower bounds, more dimensions or a class name, so other
    // arrays go out as a BinaryArray.
    if (simple && (k == BinaryType::Primitive || k == BinaryType::Object || k == BinaryType::String)) {
      u8(k == BinaryType::Primitive ? 15 : k == BinaryType::Object ? 16 : 17);
      i32(id);
      i32(a.lengths[0]);
      if (k == BinaryType::Primitive) u8(static_cast<std::uint8_t>(a.element.primitive));
    } else {
      if (k == BinaryType::Class) libraryId(a.element.library);
      u8(7);
      i32(id);
      u8(static_cast<std::uint8_t>(a.kind));
      i32(static_cast<std::int32_t>(a.lengths.size()));
      for (auto l : a.lengths) i32(l);
      for (auto b : a.lowerBounds) i32(b);
      u8(static_cast<std::uint8_t>(k));
      typeInfo(a.element);
    }
    // Dimensions multiply, so lengths 2 and 3 need 6 values. The array's header is already in out_
    // by now, but a failure drops out_ with the emitter.
    std::uint64_t total = 1;
    for (auto l : a.lengths) total *= std::uint64_t(l < 0 ? 0 : l);
    if (total != a.values.size())
      throw Failure{fmt::format("array {} declares {} entries but holds {}", id, total, a.values.size())};
    for (std::size_t i = 0; i < a.values.size();) {
      const Value& v = a.values[i];
      if (k == BinaryType::Primitive) {
        const Primitive* p = v.asPrimitive();
        if (!p) throw Failure{fmt::format("array {} of primitives holds a non-primitive entry", id)};
        primitive(*p, a.element.primitive);
        ++i;
      } else if (v.isNull()) {
        std::size_t run = 1;
        while (i + run < a.values.size() && a.values[i + run].isNull()) ++run;
        // Takes the shortest form: one null costs 1 byte, 2 to 255 cost 2, and 256 or more cost 5,
        // since the short count is a single byte.
        if (run == 1) {
          u8(10);
        } else if (run < 256) {
          u8(13);
          u8(static_cast<std::uint8_t>(run));
        } else {
          u8(14);
          i32(static_cast<std::int32_t>(run));
        }
        i += run;
      } else {
        recordValue(v, k);
        ++i;
      }
    }
  }

  const Graph& g_;
  std::vector<std::uint8_t> out_;
  std::deque<std::int32_t> queue_;
  // Ids queued or written so far, so it contains all of written_; reach() consults this set alone.
  std::set<std::int32_t> queued_;
  std::set<std::int32_t> written_;
  std::map<std::string, std::int32_t> libraries_;
  std::map<std::tuple<std::string, std::string, std::vector<std::string>, std::vector<MemberType>>, std::int32_t> layouts_;
  // The next candidate, which libraryId() moves past ids that objects use.
  std::int32_t nextLibraryId_ = 1;
};

}  // namespace

WriteResult write(const Graph& graph) {
  WriteResult r;
  try {
    r.bytes = Emitter(graph).run();
  } catch (const Failure& f) {
    r.bytes.clear();
    r.error = f.message;
  }
  return r;
}

}  // namespace eng::nrbf
