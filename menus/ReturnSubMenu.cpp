/*
 * A click loads the scene named "SubMenu", wherever the control is placed.
 */
#include "menus/ReturnSubMenu.h"

#include "core/ManagerScenes.h"

void ReturnSubMenu::onPointerClick(const eng::PointerEventData&) { ManagerScenes::LoadScene("SubMenu"); }
