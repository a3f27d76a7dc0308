/*
 * Runs the table from the first deal to the win. Start2 shuffles the pictures and starts
 * NextLevel, which deals through CreateCards. A card that has turned face up calls FlipCard, which
 * keeps the first of two in lastFliped and lastPos and, on the second, either scores a pair or
 * starts TurnBackOnError. Once the pairs found cover dealtCards, FlipCard starts NextLevel again,
 * and past the last entry of `levels` that ends the game.
 */
#include "games/FindPairs/Controller.h"

#include <algorithm>
#include <cmath>

#include "components/Hand.h"
#include "components/Utils.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "games/FindPairs/Card.h"
#include "games/FindPairs/LayoutSwaps.h"

namespace FindPairs {
namespace {
/// Seconds Brax talks when play starts, while the instruction is said.
constexpr double kTalkSeconds = 3.5;
/// Seconds before the hand first shows the pair.
constexpr float kHandDelay = 1;
}  // namespace

// The handle is static, so this one assignment gives every card its controller, and a controller
// that awakes later takes the cards over.
void Controller::awake() { Card::controller = *this; }

// Null also stands for a place whose object is gone or carries no Card.
Card* Controller::cardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  eng::Object* o = cards[static_cast<std::size_t>(index)].get();
  return o ? o->get<Card>() : nullptr;
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj && transitionPref) eng::instantiate(transitionPref, transitionObj);
  eng::Object* rain = transitionRain.get();
  if (!rain) return;
  rain->setActive(true);
  const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
  // A screen of no height gives 0, which RainHeight answers with its fallback.
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0.f;
  rain->transform().setLocalPosition(eng::Vec3{0, RainHeight(aspect), 0});
}

// Interpolates downwards as the screen widens. With the default ranges 4:3 gives 393 and 19.5:9
// gives 300; 16:9 lies 0.533 of the way along, so it gives 300 + 0.467 * 93, about 343.
float Controller::RainHeight(float aspect) const {
  const float span = aspectRatioRange.y - aspectRatioRange.x;
  if (!std::isfinite(span) || std::abs(span) < 1e-4f) {
    eng::log::warn("Memory: the aspect ratio range {} to {} is empty; the rain stays at its height for the narrowest screens",
                   aspectRatioRange.x, aspectRatioRange.y);
    return rainPosRange.y;
  }
  if (!std::isfinite(aspect) || aspect <= 0) {
    eng::log::warn("Memory: the screen has no aspect ratio ({}); the rain stays at its height for the narrowest screens", aspect);
    return rainPosRange.y;
  }
  // Screens wider than the range go on past its ends: the rain keeps sliding, unclamped.
  return rainPosRange.x + (1 - (aspect - aspectRatioRange.x) / span) * (rainPosRange.y - rainPosRange.x);
}

void Controller::Start2() {
  if (eng::Object* rain = transitionRain.get()) rain->destroy();
  transitionRain = {};
  if (eng::Object* s = storm.get()) s->setActive(true);
  if (levels.empty() || images.empty()) {
    eng::log::error("Memory: {}; there is nothing to deal", levels.empty() ? "no level" : "no card picture");
    return;
  }
  // This must come before the first deal: a card's id is an index into `images`, and SayPicture
  // looks the narration up by it, so reordering them during play would name the wrong pictures.
  Mossbright::Utils::ShuffleArray(images);
  startRoutine(TalkAWhile());
  startRoutine(NextLevel());
}

eng::Routine Controller::TalkAWhile() {
  if (eng::SkeletonAnimation* b = braxAnim.get()) b->setAnimation(0, "talk", true);
  co_await eng::waitSeconds(kTalkSeconds);
  eng::SkeletonAnimation* b = braxAnim.get();
  // Goes back to idle only if the talk is still on, so a cheer begun meanwhile is not cut short.
  if (b && b->state().current(0) == "talk") b->setAnimation(0, "idle", true);
}

// currentLevel is the index of the level to deal, so at 0 there is nothing to cheer. With three
// levels the fourth call finds 3 and ends the game. The index grows only after the deal, because
// CreateCards reads it to choose the layout swap and to decide whether the hand is shown.
eng::Routine Controller::NextLevel() {
  if (currentLevel != 0) {
    const eng::Vec3 at = panelTrans ? panelTrans->transform().position() : transform().position();
    seams::rewards().StarsExplosionAt(kLevelStars, at, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
    React("ok");
    seams::sound().PlayEffect(sirenBrax);
    co_await eng::waitSeconds(1);
    if (gameFinished) co_return;  // won meanwhile (the developer's W key): no second end, no deal under the pop-up
  }
  if (currentLevel >= static_cast<int>(levels.size())) {
    End(true);
    co_return;
  }
  CreateCards(levels[static_cast<std::size_t>(currentLevel)]);
  if (currentLevel > 0 && !moreCardsNarration.empty()) seams::sound().PlayNarration(moreCardsNarration);
  // A level beyond the end of configValues leaves the table where it stands.
  if (currentLevel < static_cast<int>(configValues.size())) {
    stopRoutine(zoom_);  // a zoom slower than the cheer gives way to the next one
    zoom_ = startRoutine(CameraZoomOut(zoomOutTime, configValues[static_cast<std::size_t>(currentLevel)]));
  }
  co_await eng::nextFrame();
  ++currentLevel;
}

void Controller::SwapPlaces(std::size_t a, std::size_t b) { std::swap(cards[a], cards[b]); }

void Controller::CreateCards(int n) {
  // The swap stays in `cards` for later levels, so levels must be dealt once each and in order;
  // dealing the second level twice would undo its swap. It comes before the deal because a card's
  // `pos` is its index in the swapped array.
  if (auto s = layoutSwap(currentLevel)) {
    if (s->second < cards.size())
      SwapPlaces(s->first, s->second);
    else
      eng::log::warn("Memory: the table has {} card places; the layout swap of places {} and {} for level {} is skipped",
                     cards.size(), s->first + 1, s->second + 1, currentLevel + 1);
  }
  // A level deals as many whole pairs as it asks for and the table holds.
  int count = std::clamp(n, 0, static_cast<int>(cards.size()));
  // A request for 5 cards becomes 4, and one for 20 on a table of 13 places becomes 12.
  count -= count % 2;
  if (count != n)
    eng::log::warn("Memory: level {} asks for {} cards{}; it is dealt {}", currentLevel + 1, n,
                   n > static_cast<int>(cards.size()) ? fmt::format(" but the table has {} places", cards.size())
                                                      : std::string(", which make no whole pairs"),
                   count);
  // Takes only places that hold a Card, which is why the cardAt calls on its entries go without a
  // null check.
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    eng::Object* o = cards[static_cast<std::size_t>(i)].get();
    Card* card = o ? o->get<Card>() : nullptr;
    if (!card) continue;
    if (i < count) {
      o->setActive(true);
      free.push_back(i);
    } else {
      card->Hide();
      o->setActive(false);
    }
  }
  dealtCards = 0;
  lastFliped = lastPos = -1;
  pairsFound = 0;
  if (images.empty()) {
    eng::log::error("Memory: there is no card picture to deal");
    for (int i : free) cardAt(i)->object().setActive(false);
    return;
  }
  // Deals one pair at a time to two free places drawn at random; the pictures come round again
  // once every one has been dealt.
  auto draw = [&free] {
    const std::size_t k = static_cast<std::size_t>(eng::random().range(0, static_cast<int>(free.size())));
    const int place = free[k];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(k));
    return place;
  };
  std::size_t id = 0;
  // After the loop these hold the last pair dealt, the one the hand points out on the first level.
  // They stay empty if no pair was dealt, and ShowHand then does nothing.
  eng::Ref<eng::Object> first, second;
  while (free.size() >= 2) {
    const std::string& picture = images[id].sprite;
    const int a = draw();
    cardAt(a)->SetImage(static_cast<int>(id), a, picture, this);
    first = cards[static_cast<std::size_t>(a)];
    const int b = draw();
    cardAt(b)->SetImage(static_cast<int>(id), b, picture, this);
    second = cards[static_cast<std::size_t>(b)];
    dealtCards += 2;
    // With 3 pictures and 8 cards the ids run 0, 1, 2, 0. Four cards then share id 0 and any two
    // of them match, which still makes four pairs in all.
    id = (id + 1) % images.size();
  }
  for (int i : free) {  // a card of the table that is gone left its partner alone
    eng::log::warn("Memory: the card at place {} has no partner and stays out of this level", i + 1);
    cardAt(i)->Hide();
    cardAt(i)->object().setActive(false);
  }
  if (currentLevel == 0) {
    if (Hand* h = hand.get()) h->object().setActive(false);
    startRoutine(Mossbright::Utils::ActionRoutine(kHandDelay, [this, first, second] { ShowHand(first, second); }));
  }
}

// Runs kHandDelay seconds after the deal. If the child has found a pair by then, FlipCard has
// already destroyed the hand and there is nothing to show.
void Controller::ShowHand(eng::Ref<eng::Object> first, eng::Ref<eng::Object> second) {
  Hand* h = hand.get();
  if (!h || !first || !second) return;
  h->object().setActive(true);
  h->ClickTravelClick(first->transform().position(), second->transform().position());
}

void Controller::FlipCard(int id, int pos) {
  if (gameFinished) return;
  SayPicture(id);
  if (lastFliped == -1) {
    lastFliped = id;
    lastPos = pos;
    return;
  }
  // Compares pictures, not places. A card cannot match itself, since Card::onPointerUp refuses one
  // that is already face up.
  if (id == lastFliped) {
    if (Hand* h = hand.get()) h->object().destroy();
    hand = {};
    Card* a = cardAt(pos);
    Card* b = cardAt(lastPos);
    if (a) a->Action();
    if (b) b->Action();
    if (a && b) {
      const eng::Vec3 mid = (a->transform().position() + b->transform().position()) * 0.5f;
      seams::rewards().StarsExplosionAt(kPairStars, mid, {0.5f, 6}, {0.5f, 0.8f}, {0.2f, 0.5f});
    }
    ++pairsFound;
    // Counts the cards really dealt rather than the number asked for: with 6 dealt, the third pair
    // completes the level.
    if (dealtCards == 2 * pairsFound) {
      startRoutine(NextLevel());
      AddScore(pointsPair + pointsLevel);
      pairsFound = 0;
    } else {
      AddScore(pointsPair);
    }
  } else {
    Answer(false);
    React("wrong");
    startRoutine(TurnBackOnError(lastPos, pos));
  }
  // The attempt closes at once, so the next card opens a new one even while two that differ are
  // still face up.
  lastFliped = lastPos = -1;
}

void Controller::SayPicture(int id) {
  if (id < 0 || id >= static_cast<int>(images.size())) return;
  const std::string& clip = images[static_cast<std::size_t>(id)].narration;
  if (clip.empty()) return;
  // The card just turned is named at once, over whatever was being said.
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration(clip);
}

// Keeps checked handles to the cards across the wait, so one deleted meanwhile is passed over.
eng::Routine Controller::TurnBackOnError(int card1, int card2) {
  const eng::Ref<Card> a = cardAt(card1) ? eng::Ref<Card>(*cardAt(card1)) : eng::Ref<Card>();
  const eng::Ref<Card> b = cardAt(card2) ? eng::Ref<Card>(*cardAt(card2)) : eng::Ref<Card>();
  co_await eng::waitSeconds(waitTimeOnError);
  if (Card* c = a.get()) c->startFlipBack();
  if (Card* c = b.get()) c->startFlipBack();
}

// Moves and scales this object, not a camera. It starts from where the table stands now, so a zoom
// that replaces an unfinished one carries on without a jump. From size 1 to 0.5 in 0.8 seconds,
// the size after 0.2 seconds is 0.875.
eng::Routine Controller::CameraZoomOut(float time, ConfigValues value) {
  zooming = true;
  eng::Transform& t = transform();
  const eng::Vec3 s0 = t.localScale();
  const eng::Vec3 p0 = t.position();
  const eng::Vec3 s1{value.size, value.size, value.size};
  float timer = 0;
  while (timer < time) {
    const float f = timer / time;
    t.setLocalScale(s0 + (s1 - s0) * f);
    t.setPosition(p0 + (value.position - p0) * f);
    timer += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
  // The last step of the loop falls short of the target, so the end values are set outright; a
  // time of 0 skips the loop and its division and lands here directly.
  t.setLocalScale(s1);
  t.setPosition(value.position);
  zooming = false;
}

// Plays the animation once and queues idle behind it, so no routine has to wait for its end.
void Controller::React(const char* animation) {
  if (eng::SkeletonAnimation* b = braxAnim.get()) {
    b->setAnimation(0, animation, false);
    b->addAnimation(0, "idle", true);
  }
}

void Controller::End2() {
  if (eng::Object* s = storm.get()) s->setActive(false);
}

void Controller::Restart2() { ManagerScenes::LoadScene("Memory"); }

}  // namespace FindPairs
