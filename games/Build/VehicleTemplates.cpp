/*
 * Builds the object trees for one vehicle from its data: the bar's slots, the frame with its
 * places, and the loose pieces. Part i of the vehicle gives slot i, place i and a loose piece with
 * id i, and these matching numbers are what join a dragged part to its place. Each template keeps
 * its own copy of the data, so it can run after the caller's vehicle is gone. rowLayout makes a
 * layout that layoutTemplate can take.
 */
#include "games/Build/VehicleTemplates.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/Build/Layout.h"
#include "games/Build/LooseThing.h"
#include "games/Build/Puzzle.h"
#include "games/Build/TopElements.h"

namespace Build {

eng::Template barTemplate(const VehicleData& v) {
  return {"Parts " + v.name, [v](eng::Object& bar) {
            bar.transform().setPosition(eng::Vec3{kBarX, 0, 0});
            // The bar is shared out evenly and needs at least one part: seven parts give a step of
            // about 1.41, so the first slot sits at -4.95 + 0.71 = -4.24.
            const float step = kBarSize.x / static_cast<float>(v.parts.size());
            for (std::size_t i = 0; i < v.parts.size(); ++i) {
              const PartData& p = v.parts[i];
              eng::Object& slot = eng::Object::create(p.name, &bar);
              slot.transform().setLocalPosition({-kBarSize.x / 2 + step * (static_cast<float>(i) + 0.5f), 0, 0});
              auto& sr = slot.add<eng::SpriteRenderer>(p.sprite);
              sr.size = fitted(p.sprite, kBarPartBox);
              sr.sortingOrder = kOrderBarPart;
              // The whole slot takes the finger, however small the part.
              slot.add<eng::BoxCollider2D>().setSize({std::min(step, kBarSize.y) - 0.05f, kBarSize.y - 0.1f});
              auto& top = slot.add<TopElements>();
              top.id = static_cast<int>(i);
              top.isWheel = p.isWheel;
            }
          }};
}

eng::Template frameTemplate(const VehicleData& v) {
  return {"Frame " + v.name, [v](eng::Object& frame) {
            frame.transform().setPosition(kFrameCentre);
            frame.add<eng::SpriteRenderer>(v.frame).sortingOrder = kOrderFrame;
            for (std::size_t i = 0; i < v.parts.size(); ++i) {
              const PartData& p = v.parts[i];
              eng::Object& place = eng::Object::create(p.name, &frame);
              place.transform().setLocalPosition(eng::Vec3{p.place, 0});
              auto& part = place.add<eng::SpriteRenderer>(p.sprite);
              part.sortingOrder = kOrderPlace + 2 * static_cast<int>(i) + 1;
              part.setEnabled(false);  // shown once the part is placed
              // The 20 by 20 box is only a cap; a picture smaller than that keeps its natural
              // size, which the trigger then covers.
              const eng::Vec2 size = fitted(p.sprite, {20, 20});
              auto& box = place.add<eng::BoxCollider2D>();
              box.setTrigger(true);
              box.setSize({std::max(size.x, kTouchSize), std::max(size.y, kTouchSize)});
              eng::Object& outline = eng::Object::create("Outline", &place);
              auto& look = outline.add<eng::SpriteRenderer>(p.placeSprite);
              look.sortingOrder = kOrderPlace + 2 * static_cast<int>(i);
              auto& puzzle = place.add<Puzzle>();
              puzzle.index = static_cast<int>(i);
              puzzle.isWheel = p.isWheel;
              puzzle.outline = look;
            }
            eng::Object& body = eng::Object::create("Body", &frame);
            auto& paint = body.add<eng::SpriteRenderer>(v.body);
            paint.sortingOrder = kOrderBody;
            // Starts both clear and inactive, so it has to be activated and given alpha before it
            // shows.
            paint.color.a = 0;
            body.setActive(false);
          }};
}

eng::Template layoutTemplate(const VehicleData& v, const LayoutData& layout) {
  return {"Pieces " + v.name, [v, layout](eng::Object& root) {
            for (const LooseData& t : layout.things) {
              // An index outside the vehicle's parts is treated like a tool and uses the thing's
              // own sprite.
              const bool part = t.part >= 0 && t.part < static_cast<int>(v.parts.size());
              const std::string& sprite = part ? v.parts[static_cast<std::size_t>(t.part)].sprite : t.sprite;
              makeLoose(root, part ? t.part : -1, sprite, t.at, t.rotation, t.prop);
            }
          }};
}

LayoutData rowLayout(const VehicleData& v) {
  LayoutData out;
  // Half a unit stays free at each end. Two parts give a step of 9.9 / 2 = 4.95 and lie at x
  // -1.425 and 3.525; the lower bound of 1 avoids dividing by zero.
  const float step = (kLooseArea.w - 1.f) / static_cast<float>(std::max<std::size_t>(v.parts.size(), 1));
  for (std::size_t i = 0; i < v.parts.size(); ++i)
    out.things.push_back({static_cast<int>(i), {}, {kLooseArea.x + 0.5f + step * (static_cast<float>(i) + 0.5f), -2.9f}, 0, false});
  return out;
}

}  // namespace Build
