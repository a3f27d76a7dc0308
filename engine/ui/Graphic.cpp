/*
 * On awake, a graphic asks RectTransform::of for its object's rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::awake() { RectTransform::of(object()); }

}  // namespace eng
