#pragma once
// Where things stand in the fire station, in world units (the view is 13.34 x 7.5 around the
// origin), and the rules a tangle's tubes keep so a four-year-old can follow them by eye.
#include <array>

#include "engine/core/Math.h"

namespace FireStation::layout {

/// The three water pipes hang from the ceiling main; a tube leaves pipe k at (kPipeX[k-1], kMouthY)
/// and runs kLeadLength straight down before its own course begins.
inline constexpr std::array<float, 3> kPipeX = {-2.4f, 0.8f, 4.0f};
inline constexpr float kMouthY = 1.6f;
inline constexpr float kLeadLength = 0.45f;
/// The round number plate on each pipe, and where the tutorial hand's fingertip points (its
/// lower edge, so the hand does not hide the number).
inline constexpr float kPlateY = 2.3f;
inline constexpr float kHandPointY = 1.98f;
/// Every point of a course lies in this box (clear of Brax at the bottom left and the pipes).
inline constexpr eng::Vec2 kTangleMin{-4.4f, -2.9f}, kTangleMax{6.1f, kMouthY};

/// A tube is this wide, with the ink outline on each side.
inline constexpr float kTubeWidth = 0.50f;
inline constexpr float kOutlineWidth = 0.06f;
/// Away from their crossings two tubes keep this far apart, centre to centre, so their
/// outlines never touch and an eye following one does not slip onto the other.
inline constexpr float kMinClearance = 0.74f;
/// A tangle has at least one crossing (else there is nothing to follow) and at most three,
/// each steep enough to read as "this one goes over that one".
inline constexpr int kMinCrossings = 1, kMaxCrossings = 3;
inline constexpr float kMinCrossingAngle = 40.f;
/// A tube bends no tighter than this (centre line), so the inside of its outline never folds.
inline constexpr float kMinBendRadius = 0.34f;
/// The ends of the three tubes stand at least this far apart.
inline constexpr float kMinEndGap = 1.2f;
/// The nozzle on the outlet and the caps on the closed ends, along the end of their tube.
inline constexpr float kNozzleLength = 0.8f;
inline constexpr float kCapLength = 0.4f;

}  // namespace FireStation::layout
