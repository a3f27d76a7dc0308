/*
 * Scrolls a sprite and its copy as one endless strip. Init works out speed, tile length and copy,
 * then sets ready; it runs from start, or earlier when a Relative layer needs this one's speed.
 * After that, update folds the distance travelled into phase_, and place derives both positions
 * from origin_, phase_ and copyLeads_ without reading the previous ones.
 */
#include "presentation/Parallax.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void Parallax::start() { Init(); }

void Parallax::Init() {
  // ready is set only at the very end, so a layer that gave up below is tried, and logged, again
  // on the next call.
  if (ready || initialising_) return;
  initialising_ = true;
  speed_abs = speed;
  if (type == Type::Relative) {
    Parallax* ref = relativeTo.get();
    if (!ref || ref == this) {
      eng::log::error("Parallax '{}': a Relative layer with no other layer to follow; it runs at its own speed {}", object().name(), speed);
    } else if (ref->initialising_) {
      // With A following B and B following A, B finds A still initialising and keeps its own
      // speed; A then takes its speed from B.
      eng::log::error("Parallax '{}': its Relative layers follow each other in a ring; it runs at its own speed {}", object().name(), speed);
    } else {
      // The reference may not have started yet, and its speed_abs would still be 0. A reference at
      // 0.4 with relativeSpeed 2.5 gives 1.
      ref->Init();
      speed_abs = ref->speed_abs * relativeSpeed;
    }
  }
  initialising_ = false;

  const float dirLength = direction.length();
  const auto* sprite = object().get<eng::SpriteRenderer>();
  if (!std::isfinite(dirLength) || dirLength == 0) {
    eng::log::error("Parallax '{}': the direction has no length; the layer stands still", object().name());
    return;
  }
  if (!sprite) {
    eng::log::error("Parallax '{}': no sprite to scroll; the layer stands still", object().name());
    return;
  }
  direction = direction / dirLength;
  const eng::Vec3 scale = transform().localScale();
  const eng::Vec2 size = sprite->drawSize();
  // The absolute scale keeps the length positive for a mirrored object. A width of 14 moving left
  // gives x = -14, so place puts the follower 14 to the right.
  offsetPos = {direction.x * (size.x * std::abs(scale.x) + spacing.x), direction.y * (size.y * std::abs(scale.y) + spacing.y), 0};
  length_ = offsetPos.length();
  if (!std::isfinite(length_) || length_ <= 1e-4) {
    eng::log::error("Parallax '{}': the tile has no length along its direction; the layer stands still", object().name());
    return;
  }
  duration = speed_abs == 0 ? 0 : static_cast<float>(2 * length_ / std::abs(speed_abs));
  if (!makeCopy()) return;
  origin_ = transform().localPosition();
  phase_ = 0;
  copyLeads_ = false;
  place();
  isMoving = true;
  ready = true;
}

bool Parallax::makeCopy() {
  const auto* sprite = object().get<eng::SpriteRenderer>();
  eng::Object& copy = eng::Object::create(object().name() + " copy", object().parent());
  copy.setTag(object().tag());
  copy.setLayer(object().layer());
  copy.transform().setLocalRotation(transform().localRotation());
  copy.transform().setLocalScale(transform().localScale());
  auto& sr = copy.add<eng::SpriteRenderer>(sprite->sprite);
  sr.texture = sprite->texture;
  sr.color = sprite->color;
  sr.flipX = sprite->flipX;
  sr.flipY = sprite->flipY;
  sr.sortingLayer = sprite->sortingLayer;
  sr.sortingOrder = sprite->sortingOrder;
  sr.blend = sprite->blend;
  sr.maskInteraction = sprite->maskInteraction;
  sr.pivot = sprite->pivot;
  sr.size = sprite->size;
  copy_ = copy;
  return true;
}

void Parallax::update() {
  if (!ready || stopped_ || !isMoving) return;
  const double move = static_cast<double>(eng::time().deltaTime()) * speed_abs * speedScale;
  if (move == 0 || !std::isfinite(move)) return;
  // Fold the distance into one tile length; every whole length passed is one jump of the tile
  // in front to behind the other, so an odd number of them hands the lead to the other tile.
  phase_ += move;
  // With length 10, phase 9 and a move of 23, 32 folds to 2 after 3 wraps, and the lead changes.
  // Running backwards, -2 gives -1 wraps and phase 8, which also changes it.
  const double wraps = std::floor(phase_ / length_);
  phase_ -= wraps * length_;
  if (phase_ >= length_) phase_ -= length_;  // rounding at the very edge
  if (phase_ < 0) phase_ = 0;
  if (std::fmod(std::abs(wraps), 2.0) == 1.0) copyLeads_ = !copyLeads_;
  place();
}

void Parallax::place() {
  eng::Object* copy = copy_.get();
  if (!copy) return;
  eng::Transform& lead = copyLeads_ ? copy->transform() : transform();
  eng::Transform& follow = copyLeads_ ? transform() : copy->transform();
  const eng::Vec3 front = origin_ + direction * static_cast<float>(phase_);
  lead.setLocalPosition(front);
  follow.setLocalPosition(front - offsetPos);
}

void Parallax::StopParallax() { stopped_ = true; }

void Parallax::onDestroy() {
  // A layer deleted on its own takes its copy along (a whole scene going takes both anyway).
  if (eng::Object* copy = copy_.get(); copy && !copy->destroyPending()) copy->destroy();
}
