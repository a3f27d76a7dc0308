/*
 * Answers lookups over an object graph held as plain data and names record types for messages. A
 * value carries only an id, so following a link goes from the value to its id and from there
 * through the graph's map. A lookup that finds nothing, or a value of another type, gives an empty
 * optional or nullptr, so callers must test the result.
 */
#include "engine/io/nrbf/Graph.h"

namespace eng::nrbf {

const char* recordName(RecordType type) {
  switch (type) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  // Reached for a byte cast to RecordType that has no enumerator, such as 18. recordLabel in the
  // reader compares against this exact text, so the two must change together.
  return "unknown record";
}

std::optional<bool> Value::asBool() const {
  const Primitive* p = asPrimitive();
  if (!p || p->type != PrimitiveType::Boolean) return std::nullopt;
  return p->bits != 0;
}

std::optional<std::int32_t> Value::asInt32() const {
  const Primitive* p = asPrimitive();
  if (!p || p->type != PrimitiveType::Int32) return std::nullopt;
  // bits is zero-extended: -1 is held as 4294967295, which fits uint32_t unchanged and then
  // converts to -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p->bits));
}

const Member* ClassObject::find(std::string_view member) const {
  // With duplicate names the first member wins.
  for (const auto& m : members)
    if (m.name == member) return &m;
  return nullptr;
}

const Object* Graph::find(std::int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const Object* Graph::deref(const Value& value) const {
  const Ref* r = value.asRef();
  return r ? find(r->id) : nullptr;
}

}  // namespace eng::nrbf
