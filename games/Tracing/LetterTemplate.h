#pragma once
// A glyph as a letter template: the letter object carries `Letters` (its band) and the lane's
// picture; its children are its pointers in tracing order, each with its picture and a round
// collider the finger reaches it by. Only the first pointer is active.
#include "engine/core/Template.h"
#include "games/Tracing/Glyph.h"
#include "games/Tracing/LaneArt.h"

namespace Tracing {

struct LetterLook {
  LaneStyle lane;
  /// How far outside the drawn lane the finger may stray and still count as on the letter.
  float strayMargin = 0.12f;
  /// The pointers' pictures: to press, to slide on (turned toward the next), to end on.
  const char* startArt = "tracing/pointer_start";
  const char* continueArt = "tracing/pointer_next";
  const char* endArt = "tracing/pointer_end";
  float pointerSize = 0.72f, pointerReach = 0.42f;
  int laneOrder = 2, pointerOrder = 6;
};

/// The letter template of a glyph; its lane is drawn the first time it is made.
eng::Template letterTemplate(const Glyph& glyph, const LetterLook& look = {});

}  // namespace Tracing
