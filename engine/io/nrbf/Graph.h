#pragma once
// An MS-NRBF object graph as plain data: the objects of a stream by id, each a string, a class
// instance with typed members, or an array, and the id of the root. The reader fills it from
// bytes and the writer turns it back into bytes; neither knows what the classes mean.
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class ArrayKind : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

/// The record type's name as the format documents it, for messages.
const char* recordName(RecordType type);

/// A primitive value. Integers, booleans and floats are kept as their raw little-endian bits
/// (floats by bit pattern); Char and Decimal keep their text.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;
  std::string text;

  bool operator==(const Primitive&) const = default;
};

struct Null {
  bool operator==(const Null&) const = default;
};

/// A reference to another object of the graph by id.
struct Ref {
  std::int32_t id = 0;
  bool operator==(const Ref&) const = default;
};

/// What a member or an array entry holds.
struct Value {
  std::variant<Null, Primitive, Ref> v;

  static Value null() { return {Null{}}; }
  static Value ref(std::int32_t id) { return {Ref{id}}; }
  static Value boolean(bool b) { return {Primitive{PrimitiveType::Boolean, b ? 1u : 0u, {}}}; }
  static Value int32(std::int32_t i) {
    return {Primitive{PrimitiveType::Int32, static_cast<std::uint32_t>(i), {}}};
  }
  bool isNull() const { return std::holds_alternative<Null>(v); }
  const Ref* asRef() const { return std::get_if<Ref>(&v); }
  const Primitive* asPrimitive() const { return std::get_if<Primitive>(&v); }
  /// The value when it is a primitive Boolean.
  std::optional<bool> asBool() const;
  /// The value when it is a primitive Int32.
  std::optional<std::int32_t> asInt32() const;

  bool operator==(const Value&) const = default;
};

/// The declared type of a member or of an array's entries. `className` and `library` are set
/// for Class (library name) and SystemClass (class name only); `primitive` for Primitive and
/// PrimitiveArray.
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;
  std::string className;
  std::string library;

  auto operator<=>(const MemberType&) const = default;
};

struct Member {
  std::string name;
  MemberType type;
  Value value;

  bool operator==(const Member&) const = default;
};

struct StringObject {
  std::string value;
  bool operator==(const StringObject&) const = default;
};

/// A class instance. `library` is the full name of its code library; empty for a system class.
struct ClassObject {
  std::string name;
  std::string library;
  std::vector<Member> members;

  /// The member of this name, or nullptr.
  const Member* find(std::string_view member) const;
  bool operator==(const ClassObject&) const = default;
};

struct ArrayObject {
  ArrayKind kind = ArrayKind::Single;
  std::vector<std::int32_t> lengths{0};
  std::vector<std::int32_t> lowerBounds;  ///< empty unless the kind has offsets
  MemberType element;
  std::vector<Value> values;

  bool operator==(const ArrayObject&) const = default;
};

struct Object {
  std::int32_t id = 0;
  std::size_t offset = 0;  ///< where its record starts in the data it was read from
  RecordType record = RecordType::BinaryObjectString;
  std::variant<StringObject, ClassObject, ArrayObject> body;

  const StringObject* asString() const { return std::get_if<StringObject>(&body); }
  const ClassObject* asClass() const { return std::get_if<ClassObject>(&body); }
  const ArrayObject* asArray() const { return std::get_if<ArrayObject>(&body); }
};

struct Graph {
  std::int32_t rootId = 1;
  std::map<std::int32_t, Object> objects;

  /// The object with this id, or nullptr.
  const Object* find(std::int32_t id) const;
  /// The object a value refers to, or nullptr when it is null, a primitive or dangling.
  const Object* deref(const Value& value) const;
  const Object* root() const { return find(rootId); }
};

}  // namespace eng::nrbf
