/*
 * Counts each call, and shows the new total when a label is set.
 */
#include "games/Showcase/ClickCounter.h"

#include <string>

#include "engine/ui/Text.h"

namespace Showcase {

void ClickCounter::count() {
  ++clicks;
  if (eng::Text* t = label.get()) t->text = "Clicks: " + std::to_string(clicks);
}

}  // namespace Showcase
