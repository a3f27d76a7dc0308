#pragma once
// The paint shop: a list on the wall asks for a number of buckets of three paint colours; the
// child drags buckets from the shelf into the cart until it holds exactly what the list says,
// then presses the green check. A right cart brings a new list, and `iterations` lists win; a
// wrong one is emptied. The orange arrow takes the last bucket out again. The list is said
// aloud when it appears and whenever the child taps it; Keld cheers or shakes his head.
#include <array>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/ShopList/Paint.h"

class Hand;
class ProgressBarUI;

namespace eng {
class Animator;
class Image;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng

namespace ShopList {

class HandBucket;
class ListNumber;
class ShoppingCart;

class Controller : public Level {
 public:
  /// Lines on a list.
  static constexpr int kLines = 3;
  /// Stars bursting from the check button at a right cart.
  static constexpr int kCheckStars = 90;

  eng::Ref<::Hand> hand;
  /// The bucket the hand carries in its demonstration.
  eng::Ref<HandBucket> handBucket;
  eng::Ref<ProgressBarUI> progressBar;
  /// The numbers asked for on the list's three lines (0 on a line not in use).
  int first = 0, second = 0, third = 0;
  /// Exclusive upper bound of those numbers.
  int max = 4;
  /// The game is won; the shelf stops reacting.
  bool win = false;
  eng::Ref<ListNumber> firstText, secondText, thirdText;
  /// The bucket pictures of the three lines.
  eng::Ref<eng::Image> item_1, item_2, item_3;
  eng::Ref<eng::Animator> firstAnimator, secondAnimator, thirdAnimator;
  /// The dots of each line, as many as its number shows.
  std::array<std::vector<eng::Ref<eng::Image>>, kLines> lineDots;
  /// The bucket picture of each paint (empty: the paint is not sold).
  std::array<std::string, kPaints> items;
  /// The colour of each paint's number and dots on the list.
  std::array<eng::Color, kPaints> paintColors{};
  /// The clip saying each paint's name.
  std::array<std::string, kPaints> paintNarrations;
  /// The bucket picture under the finger.
  eng::Ref<eng::Object> dragging;
  /// The cart: it carries the ShoppingCart; its second child is the check button.
  eng::Ref<eng::Object> basket;
  /// The cart's places, filled in order.
  std::vector<eng::Ref<eng::SpriteRenderer>> itemListCart;
  /// How many buckets of each paint the list asks for.
  std::array<int, kPaints> shoppingList{};
  /// The dragged bucket is over the cart.
  bool mouseOnCart = false;
  SoundClip bucketPlacement;
  /// Said before the lines of a list ("Keld needs:").
  std::string listNarration;
  int iterationsDone = 0;
  eng::Template transitionShop;
  eng::Ref<eng::SkeletonAnimation> keldAnim;
  /// The shelf; its children are the buckets in paint order.
  eng::Ref<eng::Object> bookshelf;
  /// The child has touched a bucket at least once.
  bool guide = false;
  /// Seconds the hand takes from the shelf to the cart.
  float handTravel = 2;

  /// Draws a new list: three numbers, three different paints.
  void RandomizeShopList();
  /// Draws the list's paints, without repeats, among the paints on sale.
  void RngList();
  /// Shows the list's numbers and dots.
  void UpdateUI();
  /// Puts the dragged bucket's picture in the first free place of the cart; false when it is full.
  bool PlaceItemOnCart();
  /// The check button: compares the cart with the list. `at` is where the finger pressed.
  void CheckShoppingCar(eng::Vec3 at);
  /// The undo button: takes the last bucket out of the cart.
  void DeleteLastItemOnCart();
  /// Invites a check with the hand once the cart holds as many buckets as the list asks for.
  void CheckBasketAmount();
  /// Empties the cart: its pictures and its counts.
  void CleanBasket();
  /// Asks for nothing.
  void CleanShoppingList();
  /// The paint of line `child` (0 to 2) by its picture; 0 if none.
  int GetListColor(int child) const;

  /// The number asked for on a line (0 to 2).
  int number(int line) const;
  /// The paint drawn for a line, or -1 on a line not in use.
  int lineColour(int line) const { return line >= 0 && line < kLines ? lineColours_[static_cast<std::size_t>(line)] : -1; }
  /// Lines in use on this list: three, or fewer when fewer paints are on sale.
  int lines() const { return lines_; }
  /// Places of the cart showing a bucket.
  int bucketsInCart() const;
  /// Queues the list's narration, line by line (its number, then its colour); the seconds it speaks.
  float SayList();
  /// The list was tapped: it is said again, at once.
  void ListTapped();
  /// A bucket on the shelf was tapped: its colour's name is said.
  void SayPaint(int paint);
  /// The cart, or none.
  ShoppingCart* cart() const;
  /// The world point the hand taps to invite a check: the basket's second child.
  eng::Vec3 checkPoint() const;
  /// True while the hand invites a check.
  bool invitingCheck() const { return inviting_; }

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  eng::Routine Enumerator(eng::Ref<eng::Animator> intro);
  eng::Routine Hand();
  eng::Routine TalkFor(float seconds);
  void React(const char* animation);
  /// Keld talks for a while, then goes back to idle.
  void TalkWhile(float seconds);
  int& numberRef(int line);
  eng::Image* lineItem(int line) const;
  ListNumber* lineText(int line) const;
  /// Lets go of a bucket under the finger (the game ended or the list changed under it).
  void LetGo();

  std::array<int, kLines> lineColours_{-1, -1, -1};
  int lines_ = 0;
  bool inviting_ = false;
  eng::RoutineHandle talkRoutine_;
};

}  // namespace ShopList
