#include "games/_template/TemplateScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/_template/Bot.h"
#include "games/_template/Controller.h"
#include "games/_template/Target.h"
#include "menus/EndPopUp.h"

using eng::Object;

namespace GameTemplate {

void buildScene(eng::Scene&) {
  Object::create("Main Camera").add<eng::Camera>().background = eng::Color::rgb(0xD7DEE5);

  Object& root = Object::create("Game");
  Controller& c = root.add<Controller>();
  c.gameName = "Template";
  c.gameID = 0;  // the place in the build list it is registered at
  c.character = Characters::Extra;
  c.iterations = 2;

  Object& target = Object::create("Target");
  auto& sr = target.add<eng::SpriteRenderer>("showcase/star");
  sr.size = {1.2f, 1.2f};
  target.add<eng::BoundsHitTarget>();
  target.add<Target>();
  target.setActive(false);  // shown when play begins
  c.target = target;

  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene NAME --autoplay) the game's own bot plays it from its transition to
  // its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace GameTemplate
