#pragma once
// RawImage: shows a CPU texture or a camera's render target in a rectangle.
#include <memory>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RenderTexture;
class Texture;

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  std::shared_ptr<RenderTexture> renderTexture;  ///< shown instead of `texture` when set
  UvRect uvRect;

  void draw(UiDrawContext& ctx, Rect screen) override;
};

}  // namespace eng
