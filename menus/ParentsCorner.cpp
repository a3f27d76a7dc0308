#include "menus/ParentsCorner.h"

#include "core/ManagerScenes.h"
#include "menus/ParentalControl.h"

namespace menus {

void OpenParentsCorner() {
  ParentalControl::Open([] { ManagerScenes::LoadSceneAdditiveMerge("ParentsCorner"); });
}

}  // namespace menus
