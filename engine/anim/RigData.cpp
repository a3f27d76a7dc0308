#include "engine/anim/RigData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace eng {
namespace {

using nlohmann::json;

float number(const json& o, const char* key, float fallback) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<float>() : fallback;
}

bool readCurve(const json& keys, AnimationCurve& curve, const std::string& where) {
  if (!keys.is_array()) {
    log::error("{}: must be a list of [time, value] keys", where);
    return false;
  }
  for (const auto& k : keys) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number() || k[0].get<float>() < 0) {
      log::error("{}: a key is not [time, value] with a time of 0 or more", where);
      return false;
    }
    curve.addKey(k[0].get<float>(), k[1].get<float>());
  }
  curve.smoothTangents();
  return true;
}

}  // namespace

int RigData::findPart(std::string_view n) const {
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == n) return static_cast<int>(i);
  return -1;
}

const RigAnimation* RigData::findAnimation(std::string_view n) const {
  for (const auto& a : animations)
    if (a.name == n) return &a;
  return nullptr;
}

std::optional<RigData> RigData::parse(std::string_view text, const std::string& source, const std::string& rigName) {
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::error("Rig {}: not a JSON object", source);
    return std::nullopt;
  }
  RigData rig;
  rig.name = rigName;
  const auto parts = doc.find("parts");
  if (parts == doc.end() || !parts->is_array() || parts->empty()) {
    log::error("Rig {}: field 'parts' must be a non-empty list", source);
    return std::nullopt;
  }
  std::map<std::string, int> index;
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const json& p = (*parts)[i];
    const std::string where = source + ": parts[" + std::to_string(i) + "]";
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || p["name"].get<std::string>().empty()) {
      log::error("{}: needs a 'name'", where);
      return std::nullopt;
    }
    RigPart part;
    part.name = p["name"].get<std::string>();
    if (index.count(part.name)) {
      log::error("{}: the name '{}' is used twice", where, part.name);
      return std::nullopt;
    }
    part.sprite = p.contains("sprite") && p["sprite"].is_string() ? p["sprite"].get<std::string>() : rigName + "/" + part.name;
    if (p.contains("parent") && !p["parent"].is_null()) {
      if (!p["parent"].is_string() || !index.count(p["parent"].get<std::string>())) {
        log::error("{}: 'parent' must name a part listed before '{}'", where, part.name);
        return std::nullopt;
      }
      part.parent = index[p["parent"].get<std::string>()];
    }
    part.position = {number(p, "x", 0), number(p, "y", 0)};
    part.rotation = number(p, "rotation", 0);
    part.scale = {number(p, "scaleX", 1), number(p, "scaleY", 1)};
    part.drawOrder = static_cast<int>(number(p, "order", static_cast<float>(i)));
    if (p.contains("color") && p["color"].is_string()) {
      const std::string hex = p["color"].get<std::string>();
      if (hex.size() == 7 && hex[0] == '#' && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
        part.color = Color::rgb(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
      else
        log::error("{}: 'color' must look like #RRGGBB; white is used", where);
    }
    index[part.name] = static_cast<int>(rig.parts.size());
    rig.parts.push_back(std::move(part));
  }

  const auto anims = doc.find("animations");
  if (anims != doc.end() && !anims->is_object()) {
    log::error("Rig {}: field 'animations' must be an object of named animations", source);
    return std::nullopt;
  }
  if (anims != doc.end())
    for (const auto& [name, a] : anims->items()) {
      const std::string where = source + ": animations." + name;
      if (!a.is_object()) {
        log::error("{}: must be an object", where);
        return std::nullopt;
      }
      RigAnimation anim;
      anim.name = name;
      float last = 0;
      if (a.contains("parts")) {
        if (!a["parts"].is_object()) {
          log::error("{}.parts: must be an object of part names", where);
          return std::nullopt;
        }
        for (const auto& [partName, channels] : a["parts"].items()) {
          const int part = rig.findPart(partName);
          if (part < 0 || !channels.is_object()) {
            log::error("{}.parts.{}: no such part, or not an object", where, partName);
            return std::nullopt;
          }
          PartKeys keys;
          keys.part = part;
          const std::pair<const char*, AnimationCurve*> fields[] = {
              {"x", &keys.x}, {"y", &keys.y}, {"rotation", &keys.rotation}, {"scaleX", &keys.scaleX}, {"scaleY", &keys.scaleY}};
          for (const auto& [field, curve] : fields)
            if (channels.contains(field)) {
              if (!readCurve(channels[field], *curve, where + ".parts." + partName + "." + field)) return std::nullopt;
              last = std::max(last, curve->duration());
            }
          anim.parts.push_back(std::move(keys));
        }
      }
      if (a.contains("events")) {
        if (!a["events"].is_array()) {
          log::error("{}.events: must be a list", where);
          return std::nullopt;
        }
        for (const auto& e : a["events"]) {
          if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || number(e, "time", -1) < 0) {
            log::error("{}.events: each event needs a 'name' and a 'time' of 0 or more", where);
            return std::nullopt;
          }
          AnimationEvent ev{number(e, "time", 0), e["name"].get<std::string>(), e.value("text", std::string{}), number(e, "number", 0)};
          last = std::max(last, ev.time);
          anim.events.push_back(std::move(ev));
        }
        std::stable_sort(anim.events.begin(), anim.events.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
      }
      anim.duration = number(a, "duration", last);
      if (anim.duration < last) {
        log::warn("{}: 'duration' {} is shorter than its last key or event at {}; using {}", where, anim.duration, last, last);
        anim.duration = last;
      }
      rig.animations.push_back(std::move(anim));
    }
  return rig;
}

std::shared_ptr<const RigData> RigData::load(const std::string& rigName) {
  const std::string relative = "art/" + rigName + "/rig.json";
  const auto text = resources::readText(relative);
  if (!text) return nullptr;
  auto rig = parse(*text, relative, rigName);
  if (!rig) return nullptr;
  return std::make_shared<const RigData>(std::move(*rig));
}

}  // namespace eng
