// The graphics helpers of Utils: cutting a sprite out of a sheet, and user-interface places in the world.
#include <cmath>

#include "components/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Mossbright {

// Checks the sheet first, then the rounded size, and only then creates the texture, so a failed
// call allocates nothing.
std::shared_ptr<eng::Texture> Utils::GetSubtexture(const SheetSprite& sprite) {
  const eng::Rect& r = sprite.rect;
  if (!sprite.texture) {
    eng::log::error("Utils.GetSubtexture: no sheet to cut the rectangle {} x {} at {}, {} from", r.w, r.h, r.x, r.y);
    return nullptr;
  }
  // Position and size are rounded separately, halves away from zero: a width of 20.5 becomes 21,
  // and one of 0.4 becomes 0 and is refused below.
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  const int w = static_cast<int>(std::lround(r.w)), h = static_cast<int>(std::lround(r.h));
  if (!(w >= 1 && h >= 1)) {
    eng::log::error("Utils.GetSubtexture: the rectangle {} x {} at {}, {} holds no pixel", r.w, r.h, r.x, r.y);
    return nullptr;
  }
  const eng::Texture& sheet = *sprite.texture;
  // Logged without giving up: at x = 120 and 16 wide in a sheet of 128, the last 8 columns stay
  // clear.
  if (x < 0 || y < 0 || x + w > sheet.width() || y + h > sheet.height())
    eng::log::error("Utils.GetSubtexture: the rectangle {} x {} at {}, {} reaches outside the {} x {} sheet; that part stays clear",
                    w, h, x, y, sheet.width(), sheet.height());
  auto out = std::make_shared<eng::Texture>(w, h);
  out->copyFrom(sheet, x, y, w, h, 0, 0);
  return out;
}

eng::Vec2 Utils::UI2world(const eng::RectTransform& rt, const eng::Camera* camera) {
  // The main camera is looked up only when the caller gave none.
  if (!camera) camera = eng::Camera::main();
  if (!camera) {
    eng::log::error("Utils.UI2world: no main camera to place {} in the world", rt.object().path());
    return {};
  }
  // Goes through screen coordinates: the rectangle's centre on screen is what the camera turns
  // into a world point.
  return camera->screenToWorld(rt.screenRect().center());
}

}  // namespace Mossbright
