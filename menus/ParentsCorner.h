#pragma once
// The way into the parents' corner, for every menu that offers it: the parental gate first,
// once for the visit, then the corner over the current scene.
namespace menus {

void OpenParentsCorner();

}  // namespace menus
