/*
 * Copies one character's entries from parallel tables onto the panel's children, the camera icon
 * and the background music. setCharacterLooks fills those tables, so it has to run before the
 * routine behind ChangeTransition reads them. A missing image costs only its own step.
 */
#include "presentation/GameTransition.h"

#include "core/Main.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "presentation/CharacterLooks.h"

namespace {

eng::Image* imageOf(eng::Object* o) { return o ? o->get<eng::Image>() : nullptr; }

// Indexed by the character's number, so the order must follow index(); the names become parts of
// picture paths.
constexpr std::array<const char*, kCharacterCount> kLookNames = {"nilo", "brax", "keld", "suvi", "heli", "extra"};

}  // namespace

void GameTransition::ChangeTransition() { startRoutine(Apply()); }

eng::Routine GameTransition::Apply() {
  co_await eng::nextFrame();
  // Read after the wait, so a character set later in the frame of the call still counts.
  int c = index(characters);
  if (c < 0 || c >= kCharacterCount) {
    eng::log::error("GameTransition: character {} is outside the table; the neutral look is shown", c);
    c = index(Characters::Extra);
  }
  const auto k = static_cast<std::size_t>(c);
  if (eng::Image* tint = imageOf(object().child(1)))
    tint->color = charactersColors[k];
  else
    eng::log::warn("GameTransition: the panel \"{}\" has no image as its second child; no tint", object().name());
  if (eng::Image* play = imageOf(object().child(2))) {
    play->sprite = playButtons[k];
  } else {
    eng::log::warn("GameTransition: the panel \"{}\" has no image as its third child; no play button picture", object().name());
  }
  // Without a Main or its icon this step is skipped with no log line, and the music still starts.
  Main* m = Main::Instance();
  if (eng::Image* icon = imageOf(m ? m->transitionIcon.get() : nullptr)) {
    std::string sprite = camIcons[k];
    // The fallback replaces only a named picture that is not found, and only when a fallback is
    // given.
    if (!sprite.empty() && !eng::resources::find("art/" + sprite + ".svg") && !camIconFallbacks[k].empty()) {
      eng::log::info("GameTransition: portrait \"{}\" is not in this build; showing \"{}\"", sprite, camIconFallbacks[k]);
      sprite = camIconFallbacks[k];
    }
    icon->sprite = sprite;
  }
  seams::sound().PlayBackground(transitionClip);
}

namespace presentation {

void setCharacterLooks(GameTransition& transition) {
  for (std::size_t c = 0; c < kCharacterCount; ++c) {
    const CharacterLook& look = kCharacterLooks[c];
    const std::string name = kLookNames[c];
    transition.charactersColors[c] = look.main;
    transition.playButtons[c] = "presentation/play_" + name;
    // "brax" gives cast/brax/portrait with presentation/cam_brax as fallback; Extra gets
    // presentation/cam_extra for both.
    transition.camIcons[c] = c == static_cast<std::size_t>(index(Characters::Extra)) ? "presentation/cam_extra" : "cast/" + name + "/portrait";
    transition.camIconFallbacks[c] = "presentation/cam_" + name;
  }
  transition.transitionClip = {"MusicTransition"};
}

}  // namespace presentation
