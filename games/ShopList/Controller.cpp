/*
 * Draws a shopping list, fills and empties the cart's places, and on a check either moves on to
 * the next list or clears the cart. What is wanted stands in shoppingList and what was bought in
 * the cart's shopList, both counted by paint, while the sprites in itemListCart are what the child
 * sees; counts and sprites have to change together. Update2 watches the cart each frame and,
 * through inviting_, switches the hand between the demonstration routine and the invitation to
 * check.
 */
#include "games/ShopList/Controller.h"

#include <algorithm>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "games/ShopList/CheckReturn.h"
#include "games/ShopList/DragDropShop.h"
#include "games/ShopList/HandBucket.h"
#include "games/ShopList/ListBoard.h"
#include "games/ShopList/ListNumber.h"
#include "games/ShopList/ShopLayout.h"
#include "games/ShopList/ShoppingCart.h"

namespace ShopList {
namespace {

/// The introduction plays this long, then holds its last pose.
constexpr double kIntroSeconds = 3.5;
/// The hand presses for a second, drags, lets go and rests half a second: one line's demonstration.
constexpr double kHandPress = 1, kHandRest = 0.5;

}  // namespace

// The shop's parts find the controller through static references, so a scene has one controller,
// and a second one waking would take over all four.
void Controller::awake() {
  CheckReturn::cc = *this;
  DragDropShop::controller = *this;
  ShoppingCart::controller = *this;
  ListBoard::controller = *this;
  shoppingList.fill(0);
}

// ---------- the list ----------

int& Controller::numberRef(int line) { return line == 0 ? first : line == 1 ? second : third; }

// A line outside 0 to 2 gives 0 here, while numberRef, lineItem and lineText fall through to the
// third line and so need a line in range.
int Controller::number(int line) const { return line == 0 ? first : line == 1 ? second : line == 2 ? third : 0; }

eng::Image* Controller::lineItem(int line) const {
  const eng::Ref<eng::Image>& r = line == 0 ? item_1 : line == 1 ? item_2 : item_3;
  return r.get();
}

ListNumber* Controller::lineText(int line) const {
  const eng::Ref<ListNumber>& r = line == 0 ? firstText : line == 1 ? secondText : thirdText;
  return r.get();
}

// The numbers are drawn before RngList, which copies them into shoppingList and zeroes those of
// unused lines. With max at 4 they run from 1 to 3. shoppingList has to be all zero beforehand,
// because only the drawn paints are written.
void Controller::RandomizeShopList() {
  for (int line = 0; line < kLines; ++line) numberRef(line) = eng::random().range(1, max);
  RngList();
  if (ShoppingCart* c = cart()) c->CleanBasket();
  UpdateUI();
}

void Controller::RngList() {
  // The paints on sale, drawn without putting back: the lines' colours always differ, every
  // paint (the last one too) can be drawn, and a short shelf gives a shorter list, never a
  // draw that goes on for ever.
  std::vector<int> pool;
  for (int i = 0; i < kPaints; ++i)
    if (!items[static_cast<std::size_t>(i)].empty()) pool.push_back(i);
  lines_ = std::min(kLines, static_cast<int>(pool.size()));
  for (int line = 0; line < kLines; ++line) {
    const std::size_t k = static_cast<std::size_t>(line);
    // With two paints on sale the third line gets colour -1 and number 0: UpdateUI hides it, and
    // it adds nothing to the total in CheckBasketAmount.
    if (line >= lines_) {
      lineColours_[k] = -1;
      numberRef(line) = 0;
      continue;
    }
    const int j = eng::random().range(line, static_cast<int>(pool.size()));
    std::swap(pool[k], pool[static_cast<std::size_t>(j)]);
    const int c = pool[k];
    lineColours_[k] = c;
    if (eng::Image* item = lineItem(line)) item->sprite = items[static_cast<std::size_t>(c)];
    shoppingList[static_cast<std::size_t>(c)] = number(line);
  }
}

void Controller::UpdateUI() {
  for (int line = 0; line < kLines; ++line) {
    const int c = lineColour(line);
    const eng::Color colour = c >= 0 ? paintColors[static_cast<std::size_t>(c)] : eng::Color::white();
    if (eng::Image* item = lineItem(line)) item->object().setActive(c >= 0);
    if (ListNumber* text = lineText(line)) {
      text->object().setActive(c >= 0);
      text->Show(number(line), colour);
    }
    const auto& dots = lineDots[static_cast<std::size_t>(line)];
    for (std::size_t d = 0; d < dots.size(); ++d)
      if (eng::Image* dot = dots[d].get()) {
        // A number of 2 lights dots 0 and 1 and hides the rest, so dots left from a longer number
        // go away.
        dot->object().setActive(c >= 0 && static_cast<int>(d) < number(line));
        dot->color = colour;
      }
  }
}

int Controller::GetListColor(int child) const {
  const eng::Image* item = lineItem(child);
  if (!item) return 0;
  // The paint is found by comparing pictures, so two paints with the same picture would both give
  // the lower index. The empty test keeps a paint not on sale from matching a line without a
  // picture.
  for (int i = 0; i < kPaints; ++i)
    if (!items[static_cast<std::size_t>(i)].empty() && items[static_cast<std::size_t>(i)] == item->sprite) return i;
  return 0;
}

void Controller::CleanShoppingList() { shoppingList.fill(0); }

// A clip without a known length adds nothing to the sum. A line asking for 2 queues "Number2" and
// then the name of its paint.
float Controller::SayList() {
  float seconds = 0;
  auto say = [&seconds](const std::string& clip) {
    if (!clip.empty()) seconds += seams::sound().PlayNarration(clip).value_or(0.f);
  };
  say(listNarration);
  for (int line = 0; line < lines_; ++line) {
    say("Number" + std::to_string(number(line)));
    say(paintNarrations[static_cast<std::size_t>(lineColour(line))]);
  }
  return seconds;
}

// The earlier timer is stopped first, or it would run out in the middle of the new talk and send
// Keld back to idle too soon.
void Controller::TalkWhile(float seconds) {
  if (seconds <= 0) return;
  React("talk");
  stopRoutine(talkRoutine_);
  talkRoutine_ = startRoutine(TalkFor(seconds));
}

void Controller::ListTapped() {
  if (transitionMode || gameFinished) return;
  // Clears what is still being said, so repeated taps start the list afresh instead of queuing it
  // several times.
  seams::sound().StopType(SoundNarration);
  TalkWhile(SayList());
}

void Controller::SayPaint(int paint) {
  if (transitionMode || gameFinished || paint < 0 || paint >= kPaints) return;
  const std::string& clip = paintNarrations[static_cast<std::size_t>(paint)];
  if (clip.empty()) return;
  seams::sound().StopType(SoundNarration);
  seams::sound().PlayNarration(clip);
}

// ---------- the cart ----------

ShoppingCart* Controller::cart() const { return basket ? basket->get<ShoppingCart>() : nullptr; }

eng::Vec3 Controller::checkPoint() const {
  const eng::Object* b = basket.get();
  const eng::Object* point = b ? b->child(1) : nullptr;
  return point ? point->transform().position() : eng::Vec3{};
}

// An empty sprite marks a free place; there is no separate fill count to keep in step.
int Controller::bucketsInCart() const {
  return static_cast<int>(std::count_if(itemListCart.begin(), itemListCart.end(), [](const auto& slot) {
    const eng::SpriteRenderer* sr = slot.get();
    return sr && !sr->sprite.empty();
  }));
}

// Fills in the picture only. The count by paint is kept in the cart's shopList, so a bucket may be
// counted only when this returns true; without a dragged picture it returns false as well.
bool Controller::PlaceItemOnCart() {
  const eng::Object* d = dragging.get();
  const eng::SpriteRenderer* picture = d ? d->get<eng::SpriteRenderer>() : nullptr;
  if (!picture) return false;
  for (const auto& slot : itemListCart)
    if (eng::SpriteRenderer* sr = slot.get(); sr && sr->sprite.empty()) {
      sr->sprite = picture->sprite;
      return true;
    }
  // A full cart takes no more: what it counts is always what it shows.
  return false;
}

void Controller::DeleteLastItemOnCart() {
  for (auto it = itemListCart.rbegin(); it != itemListCart.rend(); ++it) {
    eng::SpriteRenderer* sr = it->get();
    if (!sr || sr->sprite.empty()) continue;
    // The picture is the only record of which paint lies in this place, so it is looked up before
    // it is cleared. If the last filled place shows paint 2, that place is emptied and shopList[2]
    // goes down by one, never below zero.
    const auto paint = std::find(items.begin(), items.end(), sr->sprite);
    sr->sprite.clear();
    if (ShoppingCart* c = cart(); c && paint != items.end()) {
      int& n = c->shopList[static_cast<std::size_t>(paint - items.begin())];
      n = std::max(0, n - 1);
    }
    seams::sound().PlayEffect(bucketPlacement);
    return;
  }
}

void Controller::CleanBasket() {
  for (const auto& slot : itemListCart)
    if (eng::SpriteRenderer* sr = slot.get()) sr->sprite.clear();
  if (ShoppingCart* c = cart()) c->CleanBasket();
}

void Controller::CheckShoppingCar(eng::Vec3 at) {
  // The first check, right or wrong, removes the hand for good; the empty reference also ends the
  // loop in Hand().
  if (::Hand* h = hand.get()) {
    h->StopHand();
    h->object().destroy();
  }
  hand = {};
  inviting_ = false;

  ShoppingCart* c = cart();
  // Every paint has to match, not just the total: with three paints, a list of {2, 0, 1} and a
  // cart of {2, 1, 0} both hold three buckets but differ. The order in which they were put in does
  // not matter.
  const bool right = c && c->shopList == shoppingList;
  if (!right) {
    React("wrong");
    if (Main* m = Main::Instance()) m->OnAnswerWrongLevel(this);
    CleanBasket();
    return;
  }
  ++iterationsDone;
  // The second right cart of four sets the bar to 2 / 4 = 0.5; the lower bound of 1 avoids a
  // division by zero.
  if (ProgressBarUI* bar = progressBar.get()) bar->SetAmount(static_cast<float>(iterationsDone) / static_cast<float>(std::max(1, iterations)));
  const bool more = iterationsDone < iterations;
  if (more) {
    // The old list has to be cleared before the new one is drawn, or a paint that is not drawn
    // again would keep its count and no cart matching the wall could be right.
    CleanShoppingList();
    RandomizeShopList();
    CleanBasket();
    for (const auto* a : {&firstAnimator, &secondAnimator, &thirdAnimator})
      if (eng::Animator* anim = a->get()) anim->play("growPaintList");
  } else {
    End(true);
    win = true;
    CleanBasket();
  }
  seams::rewards().StarsExplosionAt(kCheckStars, at, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  if (Main* m = Main::Instance()) {
    m->OnAnswerGoodLevel(this);
    m->OnAnswerGoodCoinLevel(this);
  }
  React("ok");
  if (more) SayList();  // after the praise, in the narration queue; Keld still cheers
}

void Controller::CheckBasketAmount() {
  // The invitation starts once, when the cart first holds enough, so the hand has time to tap;
  // it ends if buckets are taken out again, and the demonstration takes over.
  ::Hand* h = hand.get();
  // Only the total is compared, so a cart with the right amount of the wrong paints is invited
  // too, and the check itself decides. For 2, 1 and 3 the invitation starts at six buckets.
  const bool enough = guide && h && bucketsInCart() >= first + second + third;
  if (enough && !inviting_) {
    inviting_ = true;
    if (HandBucket* carried = handBucket.get()) carried->Hide();
    h->StopHand();
    h->Click(checkPoint());
  } else if (!enough && inviting_) {
    inviting_ = false;
    if (h) h->StopHand();
  }
}

// With isDragging cleared, a later release in DragDropShop returns at once, so a bucket picked up
// for the old list cannot land in the new cart. Clearing mouseOnCart keeps the next drag from
// counting as over the cart.
void Controller::LetGo() {
  if (eng::Object* shelf = bookshelf.get())
    for (std::size_t i = 0; i < shelf->childCount(); ++i)
      if (auto* bucket = shelf->child(i)->get<DragDropShop>()) bucket->isDragging = false;
  if (eng::Object* d = dragging.get()) d->setActive(false);
  mouseOnCart = false;
}

// ---------- the level ----------

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transitionShop) return;
  eng::Object& intro = eng::instantiate(transitionShop, transitionObj);
  eng::Animator* anim = intro.getInChildren<eng::Animator>(true);
  startRoutine(Enumerator(anim ? eng::Ref<eng::Animator>(*anim) : eng::Ref<eng::Animator>{}));
}

// Holds a reference rather than a pointer, since the introduction may be gone when the wait ends;
// then there is nothing to freeze.
eng::Routine Controller::Enumerator(eng::Ref<eng::Animator> intro) {
  co_await eng::waitSeconds(kIntroSeconds);
  eng::Animator* a = intro.get();
  if (!a) co_return;
  a->setSpeed(0);
  for (eng::SkeletonGraphic* rig : a->object().getAllInChildren<eng::SkeletonGraphic>(true)) rig->setFrozen(true);
}

void Controller::Start2() {
  for (const auto& slot : itemListCart)
    if (eng::SpriteRenderer* sr = slot.get()) sr->sprite.clear();
  RandomizeShopList();
  if (ProgressBarUI* bar = progressBar.get()) bar->SetCharacter(static_cast<int>(character));
  // What to do, then what to buy, with Keld telling it.
  float talk = 0;
  if (!instructionSound.empty()) talk += seams::sound().PlayNarration(instructionSound.name).value_or(0.f);
  talk += SayList();
  TalkWhile(talk);
  // Started after the list is drawn, because the demonstration reads its lines and paints.
  if (hand) startRoutine(Hand());
}

eng::Routine Controller::Hand() {
  // Line after line, the hand takes a bucket of the line's paint from the shelf to the cart,
  // until the first check takes the hand away. While it invites a check it is left to tap.
  while (hand) {
    co_await eng::waitWhile([this] { return inviting_ && hand; });
    // Both conditions are tested again for each line, so an invitation or a check that comes
    // during a gesture keeps the next one from starting.
    for (int line = 0; line < lines_ && hand && !inviting_; ++line) {
      ::Hand* h = hand.get();
      eng::Object* shelf = bookshelf.get();
      eng::Object* bucket = shelf ? shelf->child(static_cast<std::size_t>(GetListColor(line))) : nullptr;
      const eng::Object* slot = static_cast<std::size_t>(line) < itemListCart.size() && itemListCart[static_cast<std::size_t>(line)]
                                    ? &itemListCart[static_cast<std::size_t>(line)]->object()
                                    : nullptr;
      // A missing bucket or place ends the demonstration for good, not just for this line.
      if (!h || !bucket || !slot) co_return;
      const eng::Vec3 from{bucket->transform().position().xy() + eng::Vec2{0, layout::kBucketSize.y * layout::kBucketMiddle}, 0};
      const eng::Vec3 to{slot->transform().position().xy() + eng::Vec2{0, layout::kSlotWidth * 0.7f}, 0};
      if (HandBucket* carried = handBucket.get()) carried->Carry(items[static_cast<std::size_t>(lineColour(line))]);
      h->StopHand();
      h->HoldAndTravel(from, to, handTravel);
      // The whole gesture: press, drag, let go, rest.
      co_await eng::waitRealSeconds(kHandPress + handTravel + kHandRest);
    }
    // An inviting hand is left alone here, or the tap started by CheckBasketAmount would be cut
    // off.
    if (::Hand* h = hand.get(); h && !inviting_) h->StopHand();
    // Waits a frame even when no line was shown; with lines_ at 0 the outer loop would otherwise
    // have nothing to pause it.
    co_await eng::nextFrame();
  }
}

eng::Routine Controller::TalkFor(float seconds) {
  co_await eng::waitSeconds(seconds);
  eng::SkeletonAnimation* k = keldAnim.get();
  // Goes back to idle only if Keld is still talking, so another animation begun in the meantime
  // plays on.
  if (k && k->state().current(0) == "talk") k->setAnimation(0, "idle", true);
}

// "talk" loops until TalkFor ends it; any other animation drops that timer, plays once and goes
// over to idle.
void Controller::React(const char* animation) {
  eng::SkeletonAnimation* k = keldAnim.get();
  if (!k) return;
  const std::string name = animation;
  if (name == "talk") {
    k->setAnimation(0, "talk", true);
    return;
  }
  stopRoutine(talkRoutine_);
  k->setAnimation(0, name, false);
  k->addAnimation(0, "idle", true);
}

void Controller::Update2() {
  CheckBasketAmount();
  // A new list at once, as after a right cart (an aid for looking the lists over).
  if (eng::input().keyDown(eng::Key::Space) && eng::Engine::current().settings().developer) {
    // Comes before the new list, so that a bucket still under the finger is not carried over into
    // it. iterationsDone stays as it is.
    LetGo();
    CleanShoppingList();
    RandomizeShopList();
    CleanBasket();
  }
}

void Controller::End2() {
  // Ended without a check (the developer's W): no drag or demonstration goes on behind the pop-up.
  LetGo();
  if (::Hand* h = hand.get()) h->object().destroy();
  hand = {};
  inviting_ = false;
}

void Controller::Restart2() { ManagerScenes::LoadScene("PaintShopping"); }

}  // namespace ShopList
