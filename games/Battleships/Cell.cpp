#include "games/Battleships/Cell.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Battleships {

void Cell::Hit(bool fired) {
  hit = fired;
  eng::Image* m = marker.get();
  if (!m) return;
  m->sprite = hasShip ? "battleships/flame" : "battleships/splash";
  // The mark keeps its place in the layout; it is only not drawn until the cell is fired at.
  m->setEnabled(fired);
}

}  // namespace Battleships
