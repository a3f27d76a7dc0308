/*
 * Packs a glyph and its look into a template whose function fills an empty root object. It gives
 * the root the lane's sprite and a Letters component with the strokes' paths, then adds one child
 * for each pointer. The lane's picture is shared by all letters made from one template, so only
 * the first of them pays for drawing it.
 */
#include "games/Tracing/LetterTemplate.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Tracing/Letters.h"
#include "games/Tracing/Pointers.h"

namespace Tracing {

eng::Template letterTemplate(const Glyph& glyph, const LetterLook& look) {
  // The lane is drawn once per glyph, when the letter is first shown, and shared by its copies.
  auto picture = std::make_shared<LanePicture>();
  // Glyph and look are captured by value, so the caller's own may go away. The art names inside
  // the look are bare pointers, however, and their strings must outlive the template.
  return {"Letter " + glyph.character, [glyph, look, picture](eng::Object& root) {
            // An empty texture pointer means the lane has not been drawn yet.
            if (!picture->texture) *picture = drawLane(glyph, look.lane);
            auto& lane = root.add<eng::SpriteRenderer>();
            lane.texture = picture->texture;
            lane.size = {picture->area.w, picture->area.h};
            // The pivot is the fraction of the picture at which the glyph's origin lies, which
            // keeps the lane in line with paths and pointers. An area from x = -1 that is 4 wide
            // gives 0.25.
            lane.pivot = {-picture->area.x / picture->area.w, -picture->area.y / picture->area.h};
            lane.sortingOrder = look.laneOrder;
            auto& letter = root.add<Letters>();
            letter.character = glyph.character;
            letter.clip = glyph.clip;
            // By default 0.5 + 0.07 + 0.12 = 0.69 units from the middle line.
            letter.halfWidth = look.lane.halfWidth + look.lane.outline + look.strayMargin;
            // The count runs on across strokes, so pointer names stay distinct within a letter and
            // only the first stroke's start is active.
            int n = 0;
            for (const Stroke& s : glyph.strokes) {
              letter.paths.push_back(s.path);
              for (std::size_t k = 0; k < s.pointers.size(); ++k) {
                const PointerType type = k == 0                        ? PointerType::StartPointer
                                         : k + 1 == s.pointers.size() ? PointerType::EndPointer
                                                                       : PointerType::ContinuePointer;
                eng::Object& p = eng::Object::create("Pointer " + std::to_string(++n), &root);
                p.transform().setLocalPosition(eng::Vec3{s.pointers[k], -0.1f});
                auto& sr = p.add<eng::SpriteRenderer>(type == PointerType::StartPointer  ? look.startArt
                                                      : type == PointerType::EndPointer ? look.endArt
                                                                                        : look.continueArt);
                sr.size = {look.pointerSize, look.pointerSize};
                sr.sortingOrder = look.pointerOrder;
                auto& reach = p.add<eng::CircleCollider2D>();
                reach.setTrigger(true);
                reach.setRadius(look.pointerReach);
                p.add<Pointers>().pointerType = type;
                p.setActive(n == 1);
              }
            }
          }};
}

}  // namespace Tracing
