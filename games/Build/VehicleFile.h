#pragma once
// The vehicle builder's content, read from assets/levels/Build/: the vehicles with their
// frames, parts and places (vehicles.txt, written from the drawings by
// assets/art/build/generate.py) and the ways their parts lie scattered in the workshop
// (layouts.txt, written by hand). Both are checked line by line; a broken line is refused with
// one log line naming the file, the line and the field, and the rest is kept.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Build {

/// A part of a vehicle: its sprite, and where its place is on the frame (world units from the
/// frame's middle). Wheels fit any wheel place of their vehicle.
struct PartData {
  std::string name;
  std::string sprite;       ///< the part in colour
  std::string placeSprite;  ///< its outline on the frame ("<sprite>_place")
  eng::Vec2 place;
  bool isWheel = false;
};

/// Something lying in the workshop while the parts are collected: a part (by its index), a
/// tool that is no part (a decoy: `part` < 0) or furniture the parts lie on (a prop).
struct LooseData {
  int part = -1;
  std::string sprite;  ///< the decoy's or the prop's picture; empty for a part
  eng::Vec2 at;
  float rotation = 0;  ///< degrees, counter-clockwise
  bool prop = false;
};

struct LayoutData {
  std::vector<LooseData> things;
};

struct VehicleData {
  std::string name;
  std::string narration;  ///< said when the vehicle comes up ("A plane!")
  std::string frame, body, icon;
  std::vector<PartData> parts;  ///< in the order of the parts bar
  std::vector<LayoutData> layouts;
};

inline constexpr std::string_view kVehiclesFile = "levels/Build/vehicles.txt";
inline constexpr std::string_view kLayoutsFile = "levels/Build/layouts.txt";
/// A vehicle's parts: what the parts bar holds.
inline constexpr int kMinParts = 2, kMaxParts = 7;
/// Where things may lie while they are collected: right of Keld, below the parts bar.
inline constexpr eng::Rect kLooseArea{-4.4f, -3.5f, 10.9f, 5.4f};
/// How far a place may be from the frame's middle.
inline constexpr eng::Vec2 kPlaceReach{4.6f, 2.6f};

/// Reads vehicles: "vehicle NAME NARRATION", then its "frame FRAME BODY", "icon ICON" and
/// "part|wheel NAME SPRITE X Y" lines. A vehicle missing its frame, its icon or parts is left out.
std::vector<VehicleData> parseVehicles(std::string_view text, std::string_view file);
/// Reads layouts into the vehicles they name: "layout VEHICLE", then "loose PART X Y [ROTATION]",
/// "decoy SPRITE X Y [ROTATION]" and "prop SPRITE X Y" lines. A layout that leaves out one of
/// its vehicle's parts is refused whole.
void parseLayouts(std::string_view text, std::string_view file, std::vector<VehicleData>& vehicles);

/// The shipped files: the vehicles with their layouts (an unreadable file is one log line).
std::vector<VehicleData> loadVehicles(std::string_view vehicles = kVehiclesFile, std::string_view layouts = kLayoutsFile);

}  // namespace Build
