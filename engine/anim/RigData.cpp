/*
 * Turns a rig's JSON into a RigData, or into nothing after a logged fault. Loading gets the text
 * from the resources and hands it to a reader made for that one call, which fills its own rig_ as
 * it goes and gives it up at the end. Parts are read before animations, because timelines name
 * parts and are stored with the part's index. A sprite without a file is logged as well, but it
 * only blanks that picture and reading goes on.
 */
#include "engine/anim/RigData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace eng {
namespace {

using nlohmann::json;

// The engine draws a sprite at its SVG size over this many pixels per unit; rigs say so too.
constexpr int kRigPixelsPerUnit = 100;

// Type and size are tested before the elements are touched, so a value of the wrong shape gives
// false.
bool isVec2(const json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
// Call it only after isVec2 has passed, since get<float> throws on a value that is not a number.
Vec2 vec2(const json& j) { return {j[0].get<float>(), j[1].get<float>()}; }

// A sprite name is a plain relative path under assets/art.
bool plainSpriteName(const std::string& s) {
  // Takes "cast/nilo/head" but refuses "../head", "/head" and "c:head"; the name later becomes
  // part of a path under art.
  if (s.empty() || s.front() == '/' || s.find('\\') != std::string::npos || s.find(':') != std::string::npos) return false;
  for (const auto& piece : std::filesystem::path(s))
    if (piece == ".." || piece == ".") return false;
  return true;
}

// Reads one rig file. It stops at the first fault and logs it as one line naming the file and
// the field, so an artist sees exactly what to mend.
class RigReader {
 public:
  RigReader(std::string source, std::string rigName) : source_(std::move(source)) { rig_.name = std::move(rigName); }

  std::optional<RigData> read(std::string_view text) {
    if (!readDocument(text)) return std::nullopt;
    // The rig is moved out, so a reader serves for one read.
    return std::move(rig_);
  }

 private:
  bool readDocument(std::string_view text) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("", "is not valid JSON");
    if (!doc.is_object()) return fail("", "is not a JSON object");
    const auto name = doc.find("name");
    // The field has to be a string, but its text is not kept: the rig's name is the one given to
    // the constructor.
    if (name == doc.end() || !name->is_string()) return fail("name", "must be the rig's folder name as a string");
    const auto ppu = doc.find("pixelsPerUnit");
    if (ppu == doc.end() || !ppu->is_number() || ppu->get<double>() != kRigPixelsPerUnit)
      return fail("pixelsPerUnit", "must be 100");
    const auto parts = doc.find("parts");
    if (parts == doc.end() || !parts->is_array() || parts->empty()) return fail("parts", "must be a non-empty list");
    for (std::size_t i = 0; i < parts->size(); ++i)
      if (!readPart((*parts)[i], i)) return false;
    const auto anims = doc.find("animations");
    if (anims == doc.end() || !anims->is_object()) return fail("animations", "must be an object of named animations");
    for (const auto& [animName, a] : anims->items())
      if (!readAnimation(animName, a)) return false;
    return true;
  }

  // Logs the fault; always false, so a reader can `return fail(...)`.
  template <typename... Args>
  bool fail(const std::string& field, fmt::format_string<Args...> message, Args&&... args) {
    // An empty field, used for faults of the whole document, drops the colon too, as in "Rig
    // art/x/rig.json: is not valid JSON".
    log::error("Rig {}: {}{}{}", source_, field, field.empty() ? "" : ": ", fmt::format(message, std::forward<Args>(args)...));
    return false;
  }

  bool readPart(const json& p, std::size_t i) {
    // Starts as parts[2] and becomes parts[2] 'head' once the name is known, so later faults show
    // both.
    std::string field = "parts[" + std::to_string(i) + "]";
    if (!p.is_object()) return fail(field, "must be an object");
    const auto name = p.find("name");
    if (name == p.end() || !name->is_string() || name->get<std::string>().empty())
      return fail(field + ".name", "must be a non-empty string");
    RigPart part;
    part.name = name->get<std::string>();
    field += " '" + part.name + "'";
    // Parents and timelines refer to parts by name and findPart returns the first match, so a
    // second part of the same name could not be reached.
    if (rig_.findPart(part.name) >= 0) return fail(field + ".name", "is used twice");

    const auto sprite = p.find("sprite");
    if (sprite == p.end() || !sprite->is_string() || !plainSpriteName(sprite->get<std::string>()))
      return fail(field + ".sprite", "must be a sprite name (its path under assets/art without .svg)");
    part.sprite = sprite->get<std::string>();
    if (!spriteExists(part.sprite, field + ".sprite")) part.sprite.clear();  // the rest still plays

    const auto parent = p.find("parent");
    if (parent == p.end()) return fail(field + ".parent", "is missing (null for a part on the rig's origin)");
    if (!parent->is_null()) {
      // This part is not in rig_.parts yet, so it cannot find itself. A parent's index is
      // therefore below its child's, which rules out cycles.
      const int index = parent->is_string() ? rig_.findPart(parent->get<std::string>()) : -1;
      if (index < 0) return fail(field + ".parent", "must name a part listed before '{}', or be null", part.name);
      part.parent = index;
    }
    // The three fields share one check; each pair ties a JSON key to the member it fills.
    for (auto [key, out] : {std::pair{"position", &part.position}, {"scale", &part.scale}, {"pivot", &part.pivot}}) {
      const auto v = p.find(key);
      if (v == p.end() || !isVec2(*v)) return fail(field + "." + key, "must be [x, y] numbers");
      *out = vec2(*v);
    }
    const auto rotation = p.find("rotation");
    if (rotation == p.end() || !rotation->is_number()) return fail(field + ".rotation", "must be a number of degrees");
    part.rotation = rotation->get<float>();
    const auto order = p.find("order");
    if (order == p.end() || !order->is_number_integer()) return fail(field + ".order", "must be a whole number");
    part.drawOrder = order->get<int>();
    // Parts are added in file order and only when fully read, so a part's index is its place in
    // the list.
    rig_.parts.push_back(std::move(part));
    return true;
  }

  // Logs through fail, but callers use the result to blank the name and read on instead of
  // stopping.
  bool spriteExists(const std::string& sprite, const std::string& field) {
    if (resources::find("art/" + sprite + ".svg")) return true;
    fail(field, "'{}' has no file assets/art/{}.svg", sprite, sprite);
    return false;
  }

  bool readAnimation(const std::string& name, const json& a) {
    const std::string field = "animations." + name;
    if (!a.is_object()) return fail(field, "must be an object");
    RigAnimation anim;
    anim.name = name;
    const auto duration = a.find("duration");
    if (duration == a.end() || !duration->is_number() || duration->get<float>() <= 0)
      return fail(field + ".duration", "must be a number of seconds above 0");
    // Key and event times are checked against the duration, so it is read before them.
    anim.duration = duration->get<float>();
    const auto loop = a.find("loop");
    if (loop == a.end() || !loop->is_boolean()) return fail(field + ".loop", "must be true or false");
    anim.loop = loop->get<bool>();

    const auto timelines = a.find("timelines");
    if (timelines == a.end() || !timelines->is_object()) return fail(field + ".timelines", "must be an object of part names");
    for (const auto& [partName, channels] : timelines->items()) {
      const std::string at = field + ".timelines." + partName;
      const int part = rig_.findPart(partName);
      if (part < 0) return fail(at, "no such part");
      if (!channels.is_object()) return fail(at, "must be an object of channels");
      // Channels that the timeline leaves out stay as empty curves.
      PartKeys keys;
      keys.part = part;
      for (const auto& [channel, list] : channels.items())
        if (!readChannel(channel, list, at + "." + channel, anim.duration, keys)) return false;
      anim.parts.push_back(std::move(keys));
    }

    const auto events = a.find("events");
    // Events may be left out altogether, unlike the fields above.
    if (events != a.end()) {
      if (!events->is_array()) return fail(field + ".events", "must be a list");
      for (std::size_t i = 0; i < events->size(); ++i) {
        const json& e = (*events)[i];
        const std::string at = field + ".events[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
          return fail(at, "needs a 'name'");
        if (!e.contains("time") || !e["time"].is_number()) return fail(at + ".time", "must be a number of seconds");
        const float t = e["time"].get<float>();
        // Both ends count: with a duration of 2, times 0 and 2 pass and 2.5 is refused.
        if (t < 0 || t > anim.duration) return fail(at + ".time", "{} is outside 0 to the duration {}", t, anim.duration);
        AnimationEvent ev;
        ev.time = t;
        ev.name = e["name"].get<std::string>();
        anim.events.push_back(std::move(ev));
      }
      // The file may list events in any order. The stable sort keeps events with equal times in
      // file order.
      std::stable_sort(anim.events.begin(), anim.events.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    }
    rig_.animations.push_back(std::move(anim));
    return true;
  }

  // Appends one channel's keys to the matching curves in keys. A fault part way leaves those
  // curves half filled, but the false result goes up to read, which then returns no rig.
  bool readChannel(const std::string& channel, const json& list, const std::string& field, float duration, PartKeys& keys) {
    enum class Kind { Pair, Number, Sprite };
    Kind kind;
    if (channel == "position" || channel == "scale") kind = Kind::Pair;
    else if (channel == "rotation") kind = Kind::Number;
    else if (channel == "sprite") kind = Kind::Sprite;
    else return fail(field, "unknown channel (position, rotation, scale or sprite)");
    if (!list.is_array() || list.empty()) return fail(field, "must be a non-empty list of keys");
    // Lies below the lowest time allowed, so a first key at 0 passes the order test.
    float last = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& k = list[i];
      const std::string at = field + "[" + std::to_string(i) + "]";
      if (!k.is_object() || !k.contains("time") || !k["time"].is_number()) return fail(at + ".time", "must be a number of seconds");
      const float t = k["time"].get<float>();
      if (t < 0 || t > duration) return fail(at + ".time", "{} is outside 0 to the duration {}", t, duration);
      // Times must rise strictly, because RigCurve appends keys without sorting and searches them
      // by time. Keys at 0, 0.5 and 0.5 fail at the third.
      if (t <= last) return fail(at + ".time", "{} does not come after the key before ({})", t, last);
      last = t;
      // A key that names no curve goes on linearly.
      RigEase ease = RigEase::Linear;
      if (k.contains("curve")) {
        // The JSON value itself is compared, so a curve that is not a string ends in the error
        // below instead of throwing.
        const json& c = k["curve"];
        if (c == "smooth") ease = RigEase::Smooth;
        else if (c == "step") ease = RigEase::Step;
        else if (c != "linear") return fail(at + ".curve", "must be \"linear\", \"smooth\" or \"step\"");
      }
      const auto value = k.find("value");
      switch (kind) {
        case Kind::Pair: {
          if (value == k.end() || !isVec2(*value)) return fail(at + ".value", "must be [x, y] numbers");
          // One [x, y] key becomes a key in each of two curves with the same time and ease, so the
          // axes stay in step.
          const Vec2 v = vec2(*value);
          (channel == "position" ? keys.x : keys.scaleX).addKey(t, v.x, ease);
          (channel == "position" ? keys.y : keys.scaleY).addKey(t, v.y, ease);
          break;
        }
        case Kind::Number:
          if (value == k.end() || !value->is_number()) return fail(at + ".value", "must be a number of degrees");
          keys.rotation.addKey(t, value->get<float>(), ease);
          break;
        case Kind::Sprite: {
          if (value == k.end() || !value->is_string() || !plainSpriteName(value->get<std::string>()))
            return fail(at + ".value", "must be a sprite name (its path under assets/art without .svg)");
          std::string sprite = value->get<std::string>();
          // A missing picture still gets its key, with an empty name, so the picture before it
          // ends here instead of staying on. The ease is not stored, as sprites switch without
          // blending.
          if (!spriteExists(sprite, at + ".value")) sprite.clear();
          keys.sprite.addKey(t, std::move(sprite));
          break;
        }
      }
    }
    return true;
  }

  std::string source_;
  RigData rig_;
};

}  // namespace

int RigData::findPart(std::string_view n) const {
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == n) return static_cast<int>(i);
  // Callers test for a negative index before using it.
  return -1;
}

const RigAnimation* RigData::findAnimation(std::string_view n) const {
  // The pointer leads into animations, so it holds only while that vector is unchanged and the rig
  // is alive.
  for (const auto& a : animations)
    if (a.name == n) return &a;
  return nullptr;
}

std::optional<RigData> RigData::parse(std::string_view text, const std::string& source, const std::string& rigName) {
  return RigReader(source, rigName).read(text);
}

std::shared_ptr<const RigData> RigData::load(const std::string& rigName) {
  const std::string relative = "art/" + rigName + "/rig.json";
  const auto text = resources::readText(relative);
  if (!text) return nullptr;
  // The relative path doubles as the source, so log lines name the file.
  auto rig = parse(*text, relative, rigName);
  if (!rig) return nullptr;
  // Moves the parsed rig into shared const data, so its holders can read one copy but not change
  // it.
  return std::make_shared<const RigData>(std::move(*rig));
}

}  // namespace eng
