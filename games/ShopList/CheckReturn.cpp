#include "games/ShopList/CheckReturn.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "games/ShopList/Controller.h"

namespace ShopList {

void CheckReturn::Tint(eng::Color colour) {
  if (auto* sr = get<eng::SpriteRenderer>()) sr->color = colour;
}

void CheckReturn::onPointerDown(const eng::PointerEventData& data) {
  if (data.finger != 0) return;
  Tint(pressed);
  Controller* c = cc.get();
  if (!c || c->iterationsDone >= c->iterations || c->gameFinished || c->transitionMode) return;
  if (object().compareTag("End"))
    c->CheckShoppingCar(eng::Vec3{data.worldPosition, 0});
  else
    c->DeleteLastItemOnCart();
}

// Let go anywhere, the button looks up again (not only when let go over it).
void CheckReturn::onPointerUp(const eng::PointerEventData&) { Tint(eng::Color::white()); }

void CheckReturn::onPointerClick(const eng::PointerEventData&) { Tint(eng::Color::white()); }

}  // namespace ShopList
