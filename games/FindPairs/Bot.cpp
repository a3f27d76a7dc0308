#include "games/FindPairs/Bot.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "games/BotMoves.h"
#include "games/FindPairs/Card.h"
#include "games/FindPairs/Controller.h"
#include "games/TouchPoint.h"

namespace FindPairs {
namespace {

/// The cards of the table a child can turn now: dealt, face down, not turning.
std::vector<eng::Ref<Card>> takeable(const Controller& c) {
  std::vector<eng::Ref<Card>> out;
  for (std::size_t i = 0; i < c.cards.size(); ++i) {
    Card* card = c.cardAt(static_cast<int>(i));
    if (card && card->object().activeInHierarchy() && !card->IsBlocked() && card->hidden && !card->fliping)
      out.push_back(*card);
  }
  return out;
}

bool anyTurning(const Controller& c) {
  for (std::size_t i = 0; i < c.cards.size(); ++i)
    if (Card* card = c.cardAt(static_cast<int>(i)); card && card->fliping) return true;
  return false;
}

/// A card of `cards` with the same picture as `card`, or with another; none if there is none.
eng::Ref<Card> another(const std::vector<eng::Ref<Card>>& cards, const Card& card, bool same) {
  for (const eng::Ref<Card>& c : cards)
    if (c.get() != &card && (c->id == card.id) == same) return c;
  return {};
}

/// The cards of `cards` whose partner lies face down too (two that differ may still be up).
std::vector<eng::Ref<Card>> withPartner(const std::vector<eng::Ref<Card>>& cards) {
  std::vector<eng::Ref<Card>> out;
  for (const eng::Ref<Card>& c : cards)
    if (another(cards, *c, true)) out.push_back(c);
  return out;
}

/// The table waits for a finger: a pair to find, no card turning, no attempt half made, no zoom.
bool ready(const Controller& c) {
  return !withPartner(takeable(c)).empty() && !anyTurning(c) && c.lastFliped == -1 && !c.zooming;
}

}  // namespace

void Bot::playInStory(eng::Object& host) {
  Bot& bot = host.add<Bot>();
  bot.runsTheScene = false;
  bot.controller = host.getInParent<Controller>();
}

void Bot::start() {
  game::claimRun(runsTheScene, "Memory bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  if (!won) failed_ = true;
  game::finishRun(runsTheScene, "Memory bot", won, why);
}

eng::Routine Bot::PressPlay() {
  if (runsTheScene && controller) co_await game::playThroughTransition(*controller, "Memory bot");
}

// Turns one card face up and waits until it shows (or the game is gone).
eng::Routine Bot::TurnUp(eng::Ref<Card> card) {
  eng::Camera* cam = eng::Camera::main();
  if (!card || !cam) co_return;
  co_await game::tap(cam->worldToScreen(card->transform().position().xy()));
  auto shown = [card] { return !card || (!card->hidden && !card->fliping); };
  co_await eng::waitAny(eng::waitUntil(shown), eng::waitSeconds(patience));
  if (card && !shown()) finish(false, "a card tapped did not turn face up");
}

eng::Routine Bot::Attempt() {
  auto settled = [this] { return !controller || controller->gameFinished || ready(*controller); };
  co_await eng::waitAny(eng::waitUntil(settled), eng::waitSeconds(patience));
  if (!controller || controller->gameFinished) co_return;
  if (!ready(*controller)) {
    finish(false, "the table did not wait for the next card");
    co_return;
  }
  co_await eng::waitSeconds(0.4);  // a child looks over the table
  if (!controller) co_return;
  const std::vector<eng::Ref<Card>> cards = takeable(*controller);
  const std::vector<eng::Ref<Card>> paired = withPartner(cards);
  if (paired.empty()) co_return;  // the table changed while the bot looked: look again
  const eng::Ref<Card> first = paired[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(paired.size())))];
  const eng::Ref<Card> partner = another(cards, *first, true), other = another(cards, *first, false);
  const bool wrongFirst = wrongPairs == 0 && other;  // once a game, two cards that differ
  co_await TurnUp(first);
  if (failed_ || !controller) co_return;
  co_await eng::waitSeconds(0.3);
  co_await TurnUp(wrongFirst ? other : partner);
  if (failed_ || !controller) co_return;
  if (wrongFirst) {
    ++wrongPairs;
    co_return;
  }
  ++pairs;
}

eng::Routine Bot::Play() {
  if (!controller) {
    finish(false, "no controller in the scene (the game was refused, see above)");
    co_return;
  }
  co_await PressPlay();
  while (controller && !controller->gameFinished && !failed_) co_await Attempt();
  if (failed_) co_return;
  if (!controller) {
    finish(false, "the game went away before it was won");
    co_return;
  }
  if (!runsTheScene) co_return;  // the story driver goes on from the pop-up
  co_await eng::waitSeconds(1.0);  // a child looks at the pop-up for a moment
  eng::Object* popUp = controller ? controller->endPopUp.get() : nullptr;
  eng::Object* next = popUp ? popUp->find("Panel/Continue") : nullptr;
  if (const auto at = next ? game::touchPoint(*next) : std::nullopt) co_await game::tap(*at);
  const bool loading = eng::Engine::current().scenes().pending();
  finish(true, loading ? "every pair is found, the game is won and the next scene is loading"
                       : "every pair is found and the game is won; the next scene is not in this build");
}

}  // namespace FindPairs
