#include "games/Labyrinth/LabyrinthScene.h"

#include "components/Hand.h"
#include "components/ProgressBar.h"
#include "core/seams/Ui.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/Labyrinth/Bot.h"
#include "games/Labyrinth/Controller.h"
#include "games/Labyrinth/EndLabyrinth.h"
#include "games/Labyrinth/MazeMetrics.h"
#include "games/Labyrinth/MazePools.h"
#include "games/Labyrinth/MazeTemplates.h"
#include "games/Labyrinth/PlayField.h"
#include "games/Labyrinth/Wall.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace Labyrinth {
namespace {

Object& sprite(const char* name, const char* art, Object* parent, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  return o;
}

/// The bar of stages solved across the top of the maze: border, background, filling.
ProgressBar& buildProgressBar() {
  Object& bar = Object::create("ProgressBar");
  bar.transform().setPosition(Vec2{kMazeCentre.x, 3.38f});
  sprite("Border", "labyrinth/bar", &bar, {6.2f, 0.5f}, 20);
  sprite("Background", "labyrinth/bar", &bar, {5.9f, 0.3f}, 21);
  Object& fill = sprite("Filling", "labyrinth/bar", &bar, {5.9f, 0.3f}, 22);
  fill.get<eng::SpriteRenderer>()->pivot = {0, 0.5f};
  fill.transform().setLocalPosition({-2.95f, 0, 0});
  auto& pb = bar.add<ProgressBar>();
  pb.contentMask = fill;
  return pb;
}

/// The flag over the end cell, with its trigger and, as first child, the arrival sparkles.
Object& buildFinish() {
  Object& finish = sprite("Finish", "labyrinth/flag", nullptr, {1, 1}, 4);
  auto& trigger = finish.add<eng::CircleCollider2D>();
  trigger.setTrigger(true);
  trigger.setRadius(0.3f);
  trigger.setOffset({0, -0.33f});  // on the end cell's centre, below the flag's middle
  finish.add<EndLabyrinth>();
  Object& arrival = sprite("Arrival", "labyrinth/arrival", &finish, {2, 2}, 6);
  arrival.transform().setLocalPosition({0, -0.33f, 0});
  auto& sparkles = arrival.add<eng::ParticleEmitter>();
  sparkles.sprite = "labyrinth/sparkle";
  sparkles.startSpeed = {1, 3};
  sparkles.startLifetime = {0.4f, 0.8f};
  sparkles.startSize = {0.15f, 0.35f};
  sparkles.rateOverTime = 40;
  sparkles.duration = 0.6f;
  sparkles.looping = false;
  sparkles.playOnAwake = true;
  sparkles.sortingOrder = 7;
  arrival.setActive(false);
  return finish;
}

eng::Template waterTemplate() {
  // Shown in the transition screen's content box (canvas units): it starts small in a corner
  // and grows to the middle while the story is told.
  return {"Water", [](Object& water) {
            eng::RectTransform::of(water).place({0.5f, 0.5f}, {380, 380}, {300, -120});
            water.add<eng::Image>("labyrinth/water").raycastTarget = false;
            water.transform().setLocalScale(0.3f);
          }};
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadPools()); }

void buildGame(const MazePools& pools) {
  Wall::isEditing = false;
  buildCameraAndBackground();

  Object& root = Object::create("Labyrinth");
  Object& mazes = Object::create("Mazes");
  Controller& c = root.add<Controller>();
  c.gameName = "Labyrinth";
  c.gameID = 0;
  c.character = Characters::Brax;
  c.transitionSound = {"Labyrinth_Transition"};
  c.instructionSound = {"Labyrinth_Instruction"};
  c.backgroundSound = {"MusicChapter0"};
  c.siren = {"Siren"};
  c.parent = mazes;
  c.transitionWater = waterTemplate();

  if (pools.tutorial) c.TutorialLvl = mazeTemplate(*pools.tutorial, fitToPlayField(pools.tutorial->grid));
  std::vector<eng::Template>* lists[] = {&c.easyLevels, &c.mediumLevels, &c.hardLevels, &c.reallyHardLevels};
  for (std::size_t i = 0; i < pools.pools.size(); ++i)
    for (const NamedMaze& m : pools.pools[i]) lists[i]->push_back(mazeTemplate(m, fitToPlayField(m.grid)));
  if (!c.poolsComplete()) {
    // A game that would run out of mazes is not started at all.
    eng::log::error("Labyrinth: the scene is refused: every pool of levels/Labyrinth/pools.txt needs a maze");
    c.destroy();
    return;
  }

  Players players = buildPlayers();
  c.ball = *players.ball;
  c.springTransform = *players.anchor;
  Object& finish = buildFinish();
  c.finishPos = finish;
  // The hand's path is read from where the ball and the flag stand before the tutorial places
  // them, so they start on the tutorial maze's start and end cells.
  const MazeLayout tutorial = fitToPlayField(pools.tutorial->grid);
  const float step = tutorial.step;
  if (auto s = pools.tutorial->grid.start()) players.ball->transform().setPosition(tutorial.centre(*s));
  if (auto e = pools.tutorial->grid.end()) {
    const Vec2 p = tutorial.centre(*e);
    finish.transform().setPosition(Vec3{p.x, p.y + 0.33f * step, 0});
    finish.transform().setLocalScale(step);
  }

  c.progressBar = buildProgressBar();
  c.progressBar->SetCharacter(static_cast<int>(c.character));  // in colour from the first frame
  c.hand = components::buildHand().object();
  // Brax stands left of the maze, breathing, and cheers at every maze solved.
  Object& brax = Object::create("Brax");
  brax.transform().setLocalPosition({-5.45f, -3.1f, 0});
  brax.transform().setLocalScale(0.8f);
  auto& braxRig = brax.add<eng::SkeletonAnimation>();
  if (braxRig.setRig("cast/brax")) braxRig.setAnimation(0, "idle", true);
  c.braxAnim = brax;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // With --scene Labyrinth --autoplay the maze's own bot plays it from its transition to its
  // continue; the story from the first scene brings its own (game::Autoplay).
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) {
    Object& botObj = Object::create("Bot");
    botObj.add<Bot>().controller = c;
  }
}

}  // namespace Labyrinth
