#include "games/Cast/CastScene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "games/Cast/AnimationTour.h"
#include "presentation/CharacterLooks.h"

using namespace eng;

namespace Cast {
namespace {

// The sheet in reference pixels (1334 x 750): five columns, the ground 380 from the top, under
// it a card with the name, the five swatches and the portrait, and under the card the name of
// the animation playing. The heights below are of the centres, measured down from the top.
constexpr float kColumnWidth = 1334.f / 5;
constexpr float kLabelY = 716, kCardY = 540, kNameY = 420, kSwatchY = 470, kPortraitY = 592;
constexpr float kSwatch = 36, kSwatchGap = 6, kPortrait = 170;

// Every character starts with idle and then shows each of these, idle between them.
const std::vector<std::string> kRound = {"ok", "idle", "wrong", "idle", "talk", "talk", "idle"};
// Suvi also falls asleep, snores and wakes, as in the bedtime game.
const std::vector<std::string> kSuviExtra = {"falling_sleep", "sleep", "wake", "idle"};

Object& ui(const std::string& name, Object& parent, Vec2 size, float columnX, float y) {
  Object& o = Object::create(name, &parent);
  RectTransform::of(o).place({0.5f, 1}, size, {columnX, -y});
  return o;
}

Text& label(Object& parent, const std::string& name, const std::string& text, float columnX, float y, float size,
            Color colour) {
  Object& o = ui(name, parent, {kColumnWidth - 10, size * 1.4f}, columnX, y);
  auto& t = o.add<Text>(text);
  t.fontSize = size;
  t.color = colour;
  t.wrap = false;
  return t;
}

void column(int i, const Member& m, Object& canvas) {
  const CharacterLook& look = characterLook(m.who);
  const CharacterLook& neutral = characterLook(Characters::Extra);
  const float x = (static_cast<float>(i) - 2) * kColumnWidth;  // from the canvas centre
  const std::string name(m.name);

  Object& card = ui(name + "Card", canvas, {236, 300}, x, kCardY);
  card.add<Image>("cast_sheet/card");
  label(canvas, name + "Name", name, x, kNameY, 38, look.dark).bold = true;

  const Color swatches[] = {look.main, look.light, look.dark, look.accent, look.skin};
  const char* swatchNames[] = {"Main", "Light", "Dark", "Accent", "Skin"};
  constexpr int kSwatches = 5;
  const float row = kSwatches * kSwatch + (kSwatches - 1) * kSwatchGap;
  for (int s = 0; s < kSwatches; ++s) {
    const float sx = x - row / 2 + kSwatch / 2 + static_cast<float>(s) * (kSwatch + kSwatchGap);
    Object& sw = ui(name + swatchNames[s], canvas, {kSwatch, kSwatch}, sx, kSwatchY);
    sw.add<Image>("cast_sheet/swatch").color = swatches[s];
  }
  Object& portrait = ui(name + "Portrait", canvas, {kPortrait, kPortrait}, x, kPortraitY);
  portrait.add<Image>("cast/" + std::string(m.folder) + "/portrait").preserveAspect = true;

  Text& playing = label(canvas, name + "Playing", "idle", x, kLabelY, 24, neutral.main);

  Object& character = Object::create(name);
  character.transform().setPosition(Vec2{standX(i), kGroundY});
  auto& rig = character.add<SkeletonAnimation>();
  rig.setRig("cast/" + std::string(m.folder));
  auto& tour = character.add<AnimationTour>();
  tour.rig = rig;
  tour.label = playing;
  tour.steps = kRound;
  if (m.who == Characters::Suvi) tour.steps.insert(tour.steps.end(), kSuviExtra.begin(), kSuviExtra.end());
}

}  // namespace

float standX(int column) { return (static_cast<float>(column) - 2) * kColumnWidth / 100; }

void buildScene(Scene&) {
  Object& camObj = Object::create("Main Camera");
  auto& cam = camObj.add<Camera>();
  cam.background = characterLook(Characters::Extra).light;

  Object& canvas = Object::create("Canvas");
  canvas.add<Canvas>();
  RectTransform::of(canvas);
  for (int i = 0; i < static_cast<int>(kMembers.size()); ++i) column(i, kMembers[static_cast<std::size_t>(i)], canvas);
}

}  // namespace Cast
