/*
 * Builds the jigsaw gallery's whole object tree in code: background and camera, the grid of
 * picture slots, the difficulty pop-up and the winning celebration. One Controller ties them
 * together. The builders read its settings and picture list, and it is left holding references to
 * what they made. That fixes the order in buildGallery: the background comes before the camera
 * that is fitted to it, and the controller's items and locked sprite come before the canvas made
 * from them.
 */
#include "games/Puzzle/PuzzleScene.h"

#include <array>
#include <memory>

#include "core/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Puzzle/BoardTemplates.h"
#include "games/Puzzle/Bot.h"
#include "games/Puzzle/Controller.h"
#include "games/Puzzle/GalleryPictures.h"
#include "games/Puzzle/ImageMenuItem.h"
#include "games/Puzzle/PuzzleCameraFixer.h"
#include "menus/SceneKit.h"
#include "presentation/Background.h"
#include "presentation/CharacterLooks.h"
#include "presentation/OnEnableAnimation.h"

using eng::Object;
using eng::Vec2;

namespace Puzzle {
namespace {

namespace kit = menus::kit;

constexpr int kGalleryCanvas = 10, kPopUpCanvas = 30;
// The gallery: a row for each chapter, its five games' pictures in pairs.
constexpr Vec2 kSlotSize{120, 96};
constexpr float kPictureInset = 14;
// Canvas units. A step of 132 under frames 96 high leaves 36 between rows, and the first row's
// centre lies 204 below the top edge.
constexpr float kPairGap = 4, kGameGap = 14, kRowStep = 132, kFirstRow = -204;

// The fixer chooses from this table by screen ratio, so a 3:2 screen (1.5) lands between the 4:3
// and 16:10 entries with a size between 4.35 and 3.95, while 5:4 is held at the 4:3 entry.
void buildCamera(Object& background) {
  Object& cam = kit::camera(eng::Color::rgb(0xD7DEE5));
  auto& fixer = cam.add<PuzzleCameraFixer>();
  // Wider screens show more of the wall around the board; narrower ones step back so the
  // board and the piece list on the right both fit.
  fixer.cameraValues = {{"4:3", 4.f / 3.f, {-0.25f, -0.1f, -10}, 4.35f},
                        {"16:10", 1.6f, {-0.1f, -0.05f, -10}, 3.95f},
                        {"16:9", 16.f / 9.f, {0, 0, -10}, 3.75f},
                        {"21:9", 21.f / 9.f, {0.35f, 0, -10}, 3.75f}};
  fixer.bg = background;
}

Object& buildBackground() {
  Object& bg = kit::sprite("Background", "gallery/background", {0, 0}, -10);
  bg.add<Background>().onlyHorizontal = false;
  return bg;
}

// Centre of slot i, measured from the middle of the screen's top edge, with y negative downwards.
// With five games to a chapter a pair is 244 wide and a row 1276, so slot 0 sits at x = -638 + 60
// = -578. Slot 13 is row 1, game 1, second of its pair: x = -638 + 258 + 124 + 60 = -196, y = -204
// - 132 = -336.
Vec2 slotPosition(int i) {
  const int row = i / (2 * kScenesPerChapter), inRow = i % (2 * kScenesPerChapter);
  const int game = inRow / 2, k = inRow % 2;
  const float pair = 2 * kSlotSize.x + kPairGap;
  const float rowWidth = kScenesPerChapter * pair + (kScenesPerChapter - 1) * kGameGap;
  const float x = -rowWidth / 2 + static_cast<float>(game) * (pair + kGameGap) + static_cast<float>(k) * (kSlotSize.x + kPairGap) +
                  kSlotSize.x / 2;
  return {x, kFirstRow - static_cast<float>(row) * kRowStep};
}

// Makes one slot for each entry of c.items, so the items and the locked sprite must be set before
// the call.
Object& buildGalleryCanvas(Controller& c) {
  Object& gallery = kit::canvas("Gallery", kGalleryCanvas);
  kit::image("Sign", gallery, "gallery/sign", {0.5f, 1}, {150, 110}, {0, -72}).get<eng::Image>()->raycastTarget = false;
  for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
    const int chapter = i / (2 * kScenesPerChapter);
    Object& frame = kit::image("Slot" + std::to_string(i), gallery, "gallery/frame_" + std::to_string(chapter), {0.5f, 1}, kSlotSize,
                               slotPosition(i));
    frame.get<eng::Image>()->preserveAspect = false;
    // The inset is taken off both sides, which leaves 92 by 68 for the picture inside a 120 by 96
    // frame.
    Object& picture = kit::rect("Picture", frame, {0.5f, 0.5f}, kSlotSize - Vec2{2 * kPictureInset, 2 * kPictureInset}, {0, 0});
    auto& image = picture.add<eng::Image>(c.lockedPuzzle);
    // The picture lies over its frame and lets taps through to it, since the frame carries the
    // ImageMenuItem.
    image.raycastTarget = false;
    frame.add<ImageMenuItem>().myImage = image;
    // Pushed in slot order, so an index here means the same picture as in c.items.
    c.imageMenuImages.push_back(image);
  }
  return gallery;
}

/// The pop-up grows in each time it opens.
void popIn(Object& panel) {
  // Scale runs from 0.6 to 1.06 at 0.16 s and settles at 1 by 0.26 s. Both axes share the curve,
  // so the panel keeps its proportions. The name given to OnEnableAnimation must match the state
  // added here.
  auto& animator = panel.add<eng::Animator>();
  auto clip = std::make_shared<eng::AnimationClip>("Open");
  eng::AnimationCurve curve;
  curve.addKey(0, 0.6f);
  curve.addKey(0.16f, 1.06f);
  curve.addKey(0.26f, 1);
  curve.smoothTangents();
  clip->setCurve("", eng::AnimatedProperty::ScaleX, curve);
  clip->setCurve("", eng::AnimatedProperty::ScaleY, curve);
  animator.addState("Open", clip);
  panel.add<OnEnableAnimation>().animationName = "Open";
}

Object& buildPopUp(Controller& c) {
  Object& popUp = kit::canvas("PopUp", kPopUpCanvas);
  Object& shade = Object::create("Shade", &popUp);
  eng::RectTransform::of(shade).stretch();
  shade.add<eng::Image>().color = eng::Color::rgb(0x2E3A46, 0.55f);  // takes the taps meant for the gallery
  Object& panel = kit::image("Panel", popUp, "gallery/popup_panel", {0.5f, 0.5f}, {880, 560}, {0, -10});
  Object& frame = kit::image("Frame", panel, "gallery/frame_popup", {0.5f, 0.5f}, {440, 340}, {-190, 0});
  frame.get<eng::Image>()->preserveAspect = false;
  Object& picture = kit::rect("Picture", frame, {0.5f, 0.5f}, {400, 300}, {0, 0});
  auto& preview = picture.add<eng::Image>();
  preview.raycastTarget = false;
  // No sprite is set here; the controller gets the image so that the preview can follow the chosen
  // picture.
  c.popUpPicture = preview;
  for (int d = 0; d < static_cast<int>(kDifficulties.size()); ++d) {
    // Buttons run downwards from y = 160 in steps of 160 (160, 0, -160 and so on); at 140 high
    // they keep 20 between them.
    Object& button =
        kit::image("Difficulty" + std::to_string(d), panel, "gallery/difficulty_" + std::to_string(d), {0.5f, 0.5f}, {250, 140},
                   {225, 160 - 160 * static_cast<float>(d)});
    eng::Button& b = button.add<eng::Button>();
    // d is captured by value, so each button keeps its own difficulty. The Ref is checked at the
    // tap because the controller may be gone by then.
    b.onClick.subscribe(&c, [ref = eng::Ref<Controller>(c), d] {
      if (Controller* live = ref.get()) live->Play(d);
    });
  }
  Object& close = kit::image("Close", panel, "gallery/close", {1, 1}, {100, 100}, {-30, -30});
  kit::onClick(close, c, &Controller::ClosePopUp);
  popIn(panel);
  // Hidden last, once the tree is complete; the opening animation belongs to the moment it is
  // enabled.
  popUp.setActive(false);
  return popUp;
}

/// Confetti over the whole view and the five friends cheering on a little stand.
Object& buildCelebration() {
  Object& party = Object::create("Confetti");
  // Five emitters share one spot and differ in colour and sorting order. At 16 pieces a second
  // each, living about 4 s, some 320 are in the air together.
  for (int k = 0; k < 5; ++k) {
    Object& o = Object::create("Confetti" + std::to_string(k), &party);
    o.transform().setLocalPosition({0, 4.2f, 0});
    o.transform().setLocalRotation(180);  // the spread opens downwards
    auto& ps = o.add<eng::ParticleEmitter>();
    ps.sprite = "gallery/confetti";
    ps.shape = eng::EmitShape::Box;
    ps.boxSize = {14, 0.2f};
    ps.spread = 70;
    ps.startSpeed = {1, 2.5f};
    ps.startLifetime = {3.5f, 4.5f};
    ps.startSize = {0.7f, 1.1f};  // times the sprite's own small size
    ps.startColor = kCharacterLooks[static_cast<std::size_t>(k)].main;
    ps.gravity = {0, -1.6f};
    ps.rateOverTime = 16;
    ps.playOnAwake = true;
    ps.space = eng::SimulationSpace::World;
    // Above the stand (20) and the friends (21 to 25), so the confetti falls in front of them.
    ps.sortingOrder = 40 + k;
  }
  kit::sprite("Stand", "gallery/stand", {4.45f, -2.55f}, 20, &party);
  // The friends on the stand's three steps (their tops 0.1, 0.9 and 1.7 below the stand's),
  // back row first so the front row stands before it.
  struct Place {
    const char* who;
    Vec2 at;
    int order;
  };
  const std::array<Place, 5> places = {{{"keld", {3.75f, -1.42f}, 21},
                                        {"heli", {5.15f, -1.42f}, 22},
                                        {"suvi", {4.45f, -2.22f}, 23},
                                        {"nilo", {3.35f, -3.02f}, 24},
                                        {"brax", {5.55f, -3.02f}, 25}}};
  float pace = 0.85f;  // each jumps at a pace of its own, so they are not all up at once
  for (const Place& p : places) {
    Object& friendObj = Object::create(std::string("Cheer_") + p.who, &party);
    friendObj.transform().setLocalPosition({p.at, 0});
    friendObj.transform().setLocalScale(0.55f);
    auto& rig = friendObj.add<eng::SkeletonAnimation>();
    rig.sortingOrder = p.order;
    // The animation is set only if the rig was found; otherwise the friend stays without one and
    // the rest of the party is still built.
    if (rig.setRig(std::string("cast/") + p.who)) rig.setAnimation(0, "ok", true);
    rig.setTimeScale(pace);
    // The five paces come out as 0.85, 0.94, 1.03, 1.12 and 1.21.
    pace += 0.09f;
  }
  return party;
}

}  // namespace

void buildScene(eng::Scene&) { buildGallery(galleryPictures()); }

void buildGallery(const std::vector<std::string>& pictures) {
  Object& background = buildBackground();
  buildCamera(background);

  Object& root = Object::create("Puzzle");
  Controller& c = root.add<Controller>();
  c.lockedPuzzle = "gallery/locked";
  c.uiSelectionAudio = {"PuzzleSelect"};
  c.crowd = {"Crowd"};
  c.instructions = "Puzzle_Instruction";
  c.noPictures = "Puzzle_NoPictures";
  c.finishScreenTime = 4;
  // Every picture starts locked. A missing one, with an empty name, still takes its place, so
  // later pictures keep their index in flag order.
  for (const std::string& p : pictures) c.items.push_back({p, false});
  // Same order as the pop-up's buttons, which are numbered from kDifficulties too.
  for (const Difficulty& d : kDifficulties) c.puzzleTemplates.push_back(boardTemplate(d.columns, d.rows));
  c.menuObject = buildGalleryCanvas(c);
  c.difficultyPopUp = buildPopUp(c);
  c.confetis = buildCelebration();

  // With --scene Puzzle --autoplay the gallery's bot opens a picture and builds it at every
  // difficulty; the story never comes here.
  const eng::Settings& run = eng::Engine::current().settings();
  // Both conditions are needed: an autoplay run that starts in another scene gets no bot here.
  if (run.autoplay && run.startScene == "Puzzle") Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace Puzzle
