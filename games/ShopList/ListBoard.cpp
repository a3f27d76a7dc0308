/*
 * Passes a tap by finger 0 on to the controller's ListTapped; other fingers are ignored.
 */
#include "games/ShopList/ListBoard.h"

#include "games/ShopList/Controller.h"

namespace ShopList {

void ListBoard::onPointerClick(const eng::PointerEventData& data) {
  if (data.finger != 0) return;
  if (Controller* c = controller.get()) c->ListTapped();
}

}  // namespace ShopList
