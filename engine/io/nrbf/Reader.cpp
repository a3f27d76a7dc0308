/*
 * Decodes a binary object stream in one forward pass into a graph keyed by object id. read() runs
 * a Parser over the bytes, which checks the header and then takes records until the end marker;
 * objects nested in a member or array entry are read by recursion and leave a reference by id in
 * their place. Libraries and class layouts are remembered as they pass, because later records name
 * them by id, while object references are collected and checked once the stream ends. A failure is
 * thrown as a Refusal, which read() turns into an error text.
 */
#include "engine/io/nrbf/Reader.h"

#include <fmt/format.h>

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace eng::nrbf {
namespace {

// Failures unwind to read() through this type; it never leaves this file.
struct Refusal {
  std::string message;
};

// The layout of a class, kept under the object id of the record that spelled it out so that a
// ClassWithId record can reuse it. names, types and known run in parallel, one entry per member.
struct ClassMeta {
  std::string name;
  std::string library;
  std::vector<std::string> names;
  std::vector<MemberType> types;
  std::vector<std::uint8_t> known;  // per member: its type came from the record or the caller
};

struct PendingRef {
  std::int32_t id;
  std::size_t offset;
};

bool isClassRecord(std::uint8_t t) { return t >= 1 && t <= 5; }
bool isArrayRecord(std::uint8_t t) { return t == 7 || (t >= 15 && t <= 17); }
// A record that can hold a member's value (a library record may come first).
bool startsValue(std::uint8_t t) { return isClassRecord(t) || isArrayRecord(t) || (t >= 6 && t <= 10) || t == 12; }

// What a kept string takes beyond its own object: its characters and the terminator.
std::size_t textBytes(std::size_t length) { return length + 1; }
// A node of a map or an unordered map, beyond its value: links, hash and the bucket it takes.
constexpr std::size_t kNodeBytes = 64;

// Any byte may be cast here, since RecordType has a fixed underlying type. One without an
// enumerator gets its number in the label: 18 gives "unknown record type 18".
std::string recordLabel(std::uint8_t t) {
  const char* n = recordName(static_cast<RecordType>(t));
  if (std::strcmp(n, "unknown record") == 0) return fmt::format("unknown record type {}", t);
  return n;
}

// Single-use, because run() moves the graph out. pos_ never passes data_.size(): each read is
// checked by need() or against left() before pos_ advances.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> data, const ReadLimits& limits, const MemberTypeOf& known)
      : data_(data), limits_(limits), known_(known) {}

  Graph run() {
    recordStart_ = 0;
    recordType_ = 0;
    std::uint8_t first = u8();
    if (first != 0) fail(fmt::format("the data does not start with a SerializedStreamHeader (record type {})", first));
    graph_.rootId = i32();
    i32();  // header id
    std::int32_t major = i32();
    std::int32_t minor = i32();
    if (major != 1 || minor != 0) fail(fmt::format("unsupported format version {}.{}", major, minor));
    for (;;) {
      std::size_t at = pos_;
      std::uint8_t t = u8();
      begin(at, t);
      if (t == 11) break;
      if (t == 12) {
        library();
      } else if (isClassRecord(t) || isArrayRecord(t) || t == 6) {
        objectRecord(t, at, 0);
      } else if (t == 21 || t == 22) {
        fail("remoting messages are not object graphs");
      } else {
        fail("this record cannot stand at the top level of a stream");
      }
    }
    // References are checked only now because a target may be defined after the reference to it.
    // The failing one is made the current record again, so the message gives its offset and not
    // that of the end marker.
    for (const auto& r : refs_) {
      if (!graph_.find(r.id)) {
        recordStart_ = r.offset;
        recordType_ = 9;
        fail(fmt::format("refers to object id {}, which the stream never defines", r.id));
      }
    }
    recordStart_ = 0;
    recordType_ = 0;
    if (!graph_.root()) fail(fmt::format("the root object id {} is not defined in the stream", graph_.rootId));
    return std::move(graph_);
  }

 private:
  // Blames the record set by the last begin(), which is why classRecord and arrayRecord call
  // begin() again after a nested value.
  [[noreturn]] void fail(const std::string& what) const {
    throw Refusal{fmt::format("offset {}, {}: {}", recordStart_, recordLabel(recordType_), what)};
  }
  void begin(std::size_t at, std::uint8_t type) {
    recordStart_ = at;
    recordType_ = type;
  }
  std::size_t left() const { return data_.size() - pos_; }
  // Every allocation that grows with the data is charged here before it is made.
  void charge(std::size_t bytes) {
    // memory_ never exceeds maxMemory, so this subtraction cannot wrap, whereas memory_ + bytes
    // could.
    if (bytes > limits_.maxMemory - memory_)
      fail(fmt::format("the graph would take more than {} bytes of memory", limits_.maxMemory));
    memory_ += bytes;
  }
  // Charges `count` items of `size` bytes each without overflowing.
  void chargeEach(std::size_t count, std::size_t size) {
    // Dividing the remaining budget avoids an overflow in count * size: with 100 bytes left and a
    // size of 24, 4 items pass and 5 are refused.
    if (size != 0 && count > (limits_.maxMemory - memory_) / size)
      fail(fmt::format("the graph would take more than {} bytes of memory", limits_.maxMemory));
    memory_ += count * size;
  }
  void need(std::size_t n) const {
    if (n > left())
      fail(fmt::format("needs {} more bytes at offset {}, but the data ends at offset {}", n, pos_, data_.size()));
  }
  std::uint8_t peek() const {
    need(1);
    return data_[pos_];
  }
  std::uint8_t u8() {
    need(1);
    return data_[pos_++];
  }
  std::uint64_t uN(std::size_t n) {
    need(n);
    std::uint64_t v = 0;
    // Lowest byte first, whatever the machine's own byte order: 2A 01 gives 42 + 256 = 298.
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(data_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
  }
  std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(uN(4))); }
  std::int32_t count(const char* what) {
    std::int32_t n = i32();
    if (n < 0) fail(fmt::format("{} is negative ({})", what, n));
    return n;
  }

  // Reads a length in groups of seven bits, lowest first, where a set high bit says another byte
  // follows, then that many bytes of text. AC 02 gives 44 + (2 << 7) = 300. The length is checked
  // against the data left before it is charged and allocated.
  std::string lengthPrefixed() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b = u8();
      // Four bytes give 28 bits, so the fifth may add only three more.
      if (i == 4 && b > 0x07) fail("a string length does not fit in 31 bits");
      length |= std::uint32_t(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) fail("a string length runs past five bytes");
    }
    if (length > left())
      fail(fmt::format("a string of {} bytes at offset {} runs past the end of the data ({} bytes)", length, pos_, data_.size()));
    charge(textBytes(length));
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  PrimitiveType primitiveType() {
    std::uint8_t p = u8();
    bool known = (p >= 1 && p <= 18 && p != 4);
    if (!known || p == 17 || p == 18) fail(fmt::format("{} is not a primitive type of a value", p));
    return static_cast<PrimitiveType>(p);
  }

  Primitive primitive(PrimitiveType t) {
    Primitive p{t, 0, {}};
    switch (t) {
      case PrimitiveType::Boolean: p.bits = uN(1) != 0 ? 1 : 0; break;  // any non-zero byte is true
      case PrimitiveType::Byte:
      case PrimitiveType::SByte: p.bits = uN(1); break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16: p.bits = uN(2); break;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single: p.bits = uN(4); break;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime: p.bits = uN(8); break;
      case PrimitiveType::Decimal: p.text = lengthPrefixed(); break;
      case PrimitiveType::Char: {
        need(1);
        std::uint8_t lead = data_[pos_];
        // The lead byte gives the character's length: 0x41 means 1 byte, 0xC3 >> 5 is 6 for 2,
        // 0xE2 >> 4 is 0xE for 3, and 0xF0 >> 3 is 0x1E for 4. A continuation byte such as 0x80
        // matches none and is refused.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if (n == 0) fail(fmt::format("byte {:#04x} at offset {} does not start a UTF-8 character", lead, pos_));
        need(n);
        p.text.assign(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        break;
      }
      default: fail("a value of an unknown primitive type");
    }
    return p;
  }

  MemberType additionalInfo(BinaryType kind) {
    MemberType m;
    m.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: m.primitive = primitiveType(); break;
      case BinaryType::SystemClass: m.className = lengthPrefixed(); break;
      case BinaryType::Class: {
        m.className = lengthPrefixed();
        const std::string& library = libraryName(i32());
        charge(textBytes(library.size()));
        m.library = library;
        break;
      }
      default: break;
    }
    return m;
  }

  BinaryType binaryType() {
    std::uint8_t b = u8();
    if (b > 7) fail(fmt::format("{} is not a member type", b));
    return static_cast<BinaryType>(b);
  }

  const std::string& libraryName(std::int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) fail(fmt::format("names library id {}, which no earlier BinaryLibrary record defines", id));
    return it->second;
  }

  void library() {
    std::int32_t id = i32();
    charge(sizeof(std::pair<const std::int32_t, std::string>) + kNodeBytes);
    std::string name = lengthPrefixed();
    if (!libraries_.emplace(id, std::move(name)).second) fail(fmt::format("library id {} is defined twice", id));
  }

  // Claims the id and notes where the record came from; the caller fills in the body. The object
  // limit and the memory charge come before the insertion, so a refused object takes no map node.
  Object& define(std::int32_t id, std::size_t at, std::uint8_t type) {
    if (graph_.objects.size() >= limits_.maxObjects) fail(fmt::format("more than {} objects", limits_.maxObjects));
    charge(sizeof(std::pair<const std::int32_t, Object>) + kNodeBytes);
    auto [it, fresh] = graph_.objects.try_emplace(id);
    if (!fresh) fail(fmt::format("object id {} is defined twice", id));
    it->second.id = id;
    it->second.offset = at;
    it->second.record = static_cast<RecordType>(type);
    return it->second;
  }

  // Reads the record that starts at `at` (its type byte already read) and defines its object.
  std::int32_t objectRecord(std::uint8_t t, std::size_t at, int depth) {
    // Bounds the recursion: top-level records pass 0 and each inline level adds 1, so with a limit
    // of 64, depth 64 is read and 65 is refused.
    if (depth > limits_.maxDepth) fail(fmt::format("records nested deeper than {}", limits_.maxDepth));
    begin(at, t);
    if (t == 6) {
      std::int32_t id = i32();
      std::string s = lengthPrefixed();
      define(id, at, t).body = StringObject{std::move(s)};
      return id;
    }
    if (isClassRecord(t)) return classRecord(t, at, depth);
    return arrayRecord(t, at, depth);
  }

  std::int32_t classRecord(std::uint8_t t, std::size_t at, int depth) {
    std::int32_t id = i32();
    const ClassMeta* meta = nullptr;
    if (t == 1) {
      std::int32_t metaId = i32();
      auto it = metas_.find(metaId);
      if (it == metas_.end()) fail(fmt::format("refers to class metadata id {}, which no earlier class record defines", metaId));
      meta = &it->second;
    } else {
      // emplace() below would quietly keep the older layout, so a repeated id is refused first.
      if (metas_.count(id)) fail(fmt::format("object id {} is defined twice", id));
      charge(sizeof(std::pair<const std::int32_t, ClassMeta>) + kNodeBytes);
      ClassMeta m;
      m.name = lengthPrefixed();
      std::int32_t n = count("the member count");
      // Each member's name takes at least one length byte, so a count above the bytes left can
      // never be met.
      if (std::size_t(n) > left()) fail(fmt::format("declares {} members, more than the data can hold", n));
      const std::size_t members = std::size_t(n);
      const bool typed = (t == 4 || t == 5);
      // The member tables are charged before they are made: a count is cheap to write.
      chargeEach(members, sizeof(std::string) + sizeof(MemberType) + 1 + (typed ? sizeof(BinaryType) : 0));
      m.names.reserve(members);
      for (std::size_t i = 0; i < members; ++i) m.names.push_back(lengthPrefixed());
      m.types.reserve(members);
      m.known.assign(members, typed);
      if (typed) {
        // The record lists the kind bytes of all members before the extra information of the
        // first, so two passes are needed.
        std::vector<BinaryType> kinds;
        kinds.reserve(members);
        for (std::size_t i = 0; i < members; ++i) kinds.push_back(binaryType());
        for (std::size_t i = 0; i < members; ++i) m.types.push_back(additionalInfo(kinds[i]));
      }
      if (t == 3 || t == 5) {
        const std::string& library = libraryName(i32());
        charge(textBytes(library.size()));
        m.library = library;
      }
      if (!typed) {
        // Written with types only where needed: primitive members come raw, so their types
        // must come from what the caller knows of the class.
        for (std::size_t i = 0; i < members; ++i) {
          std::optional<MemberType> type = known_ ? known_(m.name, m.names[i]) : std::nullopt;
          if (type) charge(textBytes(type->className.size()) + textBytes(type->library.size()));
          m.known[i] = type.has_value();
          m.types.push_back(type ? std::move(*type) : MemberType{});
        }
      }
      // The pointer stays valid while nested values add layouts of their own, because
      // unordered_map does not move its elements. Storing the layout before the members are read
      // lets a nested instance reuse it.
      meta = &metas_.emplace(id, std::move(m)).first->second;
    }
    // The id is claimed before the members are read, so a nested record that repeats it is refused
    // instead of being overwritten at the end.
    define(id, at, t);
    // The instance copies the layout's names and types.
    std::size_t cost = textBytes(meta->name.size()) + textBytes(meta->library.size());
    for (std::size_t i = 0; i < meta->names.size(); ++i)
      cost += sizeof(Member) + textBytes(meta->names[i].size()) + textBytes(meta->types[i].className.size()) +
              textBytes(meta->types[i].library.size());
    charge(cost);
    ClassObject c;
    c.name = meta->name;
    c.library = meta->library;
    c.members.reserve(meta->names.size());
    for (std::size_t i = 0; i < meta->names.size(); ++i) {
      const MemberType& type = meta->types[i];
      Value v;
      if (meta->known[i] && type.kind == BinaryType::Primitive) {
        v = Value{primitive(type.primitive)};
      } else {
        // Without a type, only a byte that can start a record will do. Null runs (13 and 14) are
        // left out because they belong to arrays.
        if (!meta->known[i] && !startsValue(peek()))
          fail(fmt::format("member {} of {} has no declared type and holds no record (a raw primitive of a type "
                           "the reader does not know)",
                           meta->names[i], meta->name));
        v = memberRecord(meta->known[i] ? type.kind : BinaryType::Object, depth, nullptr);
      }
      begin(at, t);
      c.members.push_back({meta->names[i], type, std::move(v)});
    }
    graph_.objects[id].body = std::move(c);
    return id;
  }

  // Both forms of array end up in one ArrayObject: a BinaryArray spells out kind, rank, lengths
  // and element type, while the ArraySingle records give one length and mostly imply the type.
  std::int32_t arrayRecord(std::uint8_t t, std::size_t at, int depth) {
    std::int32_t id = i32();
    charge(2 * 32 * sizeof(std::int32_t));  // its lengths and lower bounds, 32 of each at most
    ArrayObject a;
    if (t == 7) {
      std::uint8_t kind = u8();
      if (kind > 5) fail(fmt::format("{} is not an array kind", kind));
      a.kind = static_cast<ArrayKind>(kind);
      std::int32_t rank = count("the rank");
      if (rank < 1 || rank > 32) fail(fmt::format("rank {} is out of range", rank));
      a.lengths.clear();
      for (std::int32_t i = 0; i < rank; ++i) a.lengths.push_back(count("an array length"));
      // Kinds 3 to 5 are those with offsets. A lower bound may be negative, so it is read without
      // count().
      if (kind >= 3)
        for (std::int32_t i = 0; i < rank; ++i) a.lowerBounds.push_back(i32());
      a.element = additionalInfo(binaryType());
    } else {
      a.lengths = {count("the array length")};
      if (t == 15) a.element = {BinaryType::Primitive, primitiveType(), {}, {}};
      if (t == 16) a.element.kind = BinaryType::Object;
      if (t == 17) a.element.kind = BinaryType::String;
    }
    // Stops multiplying once the limit is passed, so the product cannot overflow: with the default
    // limit the running total is at most 2^20 and a length is below 2^31, which keeps each step
    // below 2^51.
    std::uint64_t total = 1;
    for (std::int32_t len : a.lengths) {
      total *= std::uint64_t(len);
      if (total > limits_.maxElements) break;
    }
    if (total + elements_ > limits_.maxElements)
      fail(fmt::format("declares {} entries, past the limit of {} for the stream", total, limits_.maxElements));
    elements_ += total;
    std::size_t n = std::size_t(total);
    chargeEach(n, sizeof(Value));
    // A raw primitive takes at least one byte. Entries held in records are exempt, because one
    // null run can cover many of them.
    if (a.element.kind == BinaryType::Primitive && n > left())
      fail(fmt::format("declares {} entries, more than the {} bytes left can hold", n, left()));
    define(id, at, t);
    a.values.reserve(n);
    if (a.element.kind == BinaryType::Primitive) {
      for (std::size_t i = 0; i < n; ++i) a.values.push_back(Value{primitive(a.element.primitive)});
    } else {
      // One record may fill several entries, so the loop counts entries: with n = 5, a reference,
      // a run of 3 nulls and a string bring the size to 1, 4 and 5.
      while (a.values.size() < n) {
        std::size_t nulls = 0;
        Value v = memberRecord(a.element.kind, depth, &nulls);
        begin(at, t);
        if (nulls > 0) {
          if (nulls > n - a.values.size())
            fail(fmt::format("a run of {} nulls passes the {} entries left", nulls, n - a.values.size()));
          a.values.insert(a.values.end(), nulls, Value::null());
        } else {
          a.values.push_back(std::move(v));
        }
      }
    }
    graph_.objects[id].body = std::move(a);
    return id;
  }

  // Reads the record holding one member or array entry. In an array, `nulls` receives the
  // length of a null run (and the returned value is unused).
  Value memberRecord(BinaryType expected, int depth, std::size_t* nulls) {
    // A library record holds no value, so it is taken in and the next record is tried.
    for (;;) {
      std::size_t at = pos_;
      std::uint8_t t = u8();
      begin(at, t);
      if (t == 12) {
        library();
        continue;
      }
      bool allowed = false;
      switch (expected) {
        case BinaryType::String: allowed = t == 6 || t == 9 || t == 10; break;
        case BinaryType::SystemClass:
        case BinaryType::Class: allowed = isClassRecord(t) || t == 9 || t == 10; break;
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
        case BinaryType::PrimitiveArray: allowed = isArrayRecord(t) || t == 9 || t == 10; break;
        default: allowed = isClassRecord(t) || isArrayRecord(t) || t == 6 || t == 8 || t == 9 || t == 10; break;
      }
      // A null run needs the array's counter to report its length. For a class member nulls is
      // nullptr, and refusing runs here keeps the dereferences below valid.
      if (nulls && (t == 13 || t == 14)) allowed = true;
      if (!allowed) fail("this record cannot hold a value here");
      switch (t) {
        case 8: return Value{primitive(primitiveType())};
        case 9: {
          std::int32_t id = i32();
          charge(3 * sizeof(PendingRef));  // a growing list holds up to three times its size while it moves
          refs_.push_back({id, at});
          return Value::ref(id);
        }
        case 10:
          if (nulls) *nulls = 1;
          return Value::null();
        case 13: *nulls = u8(); if (*nulls == 0) fail("a run of zero nulls"); return Value::null();
        case 14: {
          std::int32_t n = count("the null count");
          if (n == 0) fail("a run of zero nulls");
          *nulls = std::size_t(n);
          return Value::null();
        }
        // An inline object joins the graph like any other and is replaced here by its id, so users
        // of the graph see no difference between inline and referenced objects.
        default: return Value::ref(objectRecord(t, at, depth + 1));
      }
    }
  }

  std::span<const std::uint8_t> data_;
  ReadLimits limits_;
  const MemberTypeOf& known_;
  std::size_t pos_ = 0;
  std::size_t recordStart_ = 0;
  std::uint8_t recordType_ = 0;
  std::uint64_t elements_ = 0;
  // Bytes charged so far. Nothing is given back when temporaries are freed, so this can exceed
  // what is in use.
  std::size_t memory_ = 0;
  Graph graph_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::unordered_map<std::int32_t, ClassMeta> metas_;
  std::vector<PendingRef> refs_;
};

}  // namespace

// Sets either graph or error, not both; whatever the parser had built is destroyed when it throws.
// Other exceptions, for example from the caller's `known`, pass through.
ReadResult read(std::span<const std::uint8_t> data, const ReadLimits& limits, const MemberTypeOf& known) {
  ReadResult r;
  try {
    r.graph = Parser(data, limits, known).run();
  } catch (const Refusal& refusal) {
    r.error = refusal.message;
  } catch (const std::bad_alloc&) {
    r.error = "the data asks for more memory than there is";
  }
  return r;
}

}  // namespace eng::nrbf
