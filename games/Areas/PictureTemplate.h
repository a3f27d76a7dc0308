#pragma once
// A picture of the content made into an object template: one child per area (its white fill,
// which painting tints, its outline over it, the collider a finger hits and its Painter), the
// line work below and over the areas, and last the hint layer with a paint splash per area.
// The fills and outlines are drawn from the areas' outlines, so what shows is what a finger hits.
#include <string>

#include "engine/core/Template.h"
#include "games/Areas/PictureFile.h"

namespace Areas {

/// The template of `spec`, whose areas belong to picture `index` of the controller's list.
eng::Template pictureTemplate(const PictureSpec& spec, int index);
/// The SVG of an outline inside its box (pixels from the box's top left): filled white, or
/// drawn in the outline ink.
std::string areaSvg(const Outline& outline, eng::Vec2 boxTopLeft, eng::Vec2 boxSize, bool fill);

}  // namespace Areas
