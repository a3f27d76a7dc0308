#pragma once
// A skeletal rig on a scene object: it advances its tracks in its own update() (game time, or
// real time when asked) and draws its parts as sprite quads placed by the object's transform.
// Events and completions reach AnimationEventListener components on the object too. The
// user-interface variant, drawn by its canvas, is SkeletonGraphic.
#include <string>

#include "engine/anim/RigPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

class SkeletonAnimation : public Component, public Drawable, public RigPlayer {
 public:
  Color color = Color::white();
  int sortingLayer = 0, sortingOrder = 0;
  bool flipX = false;

  void collectDraws(DrawSink& sink) override;

 protected:
  void awake() override;
  void update() override;

 private:
  SpriteQuad quad_;  // kept between frames, so its sprite name keeps its storage
};

}  // namespace eng
