#include "games/_template/TemplateScene.h"

#include "core/seams/Ui.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/BoundsHitTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/_template/Bot.h"
#include "games/_template/Controller.h"
#include "games/_template/Target.h"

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

  Object& popUp = Object::create("EndPopUp");
  Object& next = Object::create("Continue", &popUp);
  seams::ui().BindClick(next, [ref = eng::Ref<Controller>(c)] {
    if (Controller* lv = ref.get()) lv->GoSubMenu();
  });
  popUp.setActive(false);
  c.endPopUp = popUp;

  if (eng::Engine::current().settings().autoplay) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace GameTemplate
