#include "games/ShopList/PaintShoppingScene.h"

#include <memory>
#include <string>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/ProgressBarUIBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/ShopList/Bot.h"
#include "games/ShopList/CheckReturn.h"
#include "games/ShopList/Controller.h"
#include "games/ShopList/DragDropShop.h"
#include "games/ShopList/HandBucket.h"
#include "games/ShopList/ListBoard.h"
#include "games/ShopList/ListNumber.h"
#include "games/ShopList/ShopLayout.h"
#include "games/ShopList/ShoppingCart.h"
#include "menus/EndPopUp.h"

using eng::Object;
using eng::Vec2;
using eng::Vec3;

namespace ShopList {
namespace {

namespace L = layout;

// Drawing order in the world, back to front.
enum Order { kBackground = -20, kShelf = -10, kShelfBucket = -5, kCartBack = 0, kCartBucket = 1, kCartFront = 5, kButton = 6,
             kKeld = 10, kDragged = 50, kCarried = 999 };

eng::SpriteRenderer& sprite(Object& o, const std::string& art, Vec2 size, int order, Vec2 pivot = {0.5f, 0.5f}) {
  auto& sr = o.add<eng::SpriteRenderer>(art);
  sr.size = size;
  sr.sortingOrder = order;
  sr.pivot = pivot;
  return sr;
}

Object& spriteObject(const std::string& name, const std::string& art, Object* parent, Vec2 at, Vec2 size, int order) {
  Object& o = Object::create(name, parent);
  o.transform().setPosition(at);
  sprite(o, art, size, order);
  return o;
}

/// A canvas position (reference units from the middle) over a world point: the play canvas
/// follows the screen's height as the camera does, so 100 units are one world unit.
Vec2 canvasAt(Vec2 world) { return world * 100.f; }

/// The shelf with a bucket of every paint on sale; its children are the buckets in paint order
/// (a paint not on sale keeps its place, empty and switched off).
Object& buildShelf(const PaintFile& content) {
  Object& shelf = spriteObject("Shelf", "shoplist/shelf", nullptr, L::kShelfCentre, L::kShelfSize, kShelf);
  for (int i = 0; i < kPaints; ++i) {
    const PaintEntry& paint = content.paints[static_cast<std::size_t>(i)];
    Object& b = Object::create(std::string(kPaintNames[static_cast<std::size_t>(i)]), &shelf);
    b.transform().setPosition(Vec2{L::kShelfColumnX[static_cast<std::size_t>(i % 5)], L::kShelfBoardY[static_cast<std::size_t>(i / 5)]});
    if (!paint.present) {
      b.setActive(false);
      continue;
    }
    sprite(b, paint.bucket, L::kBucketSize, kShelfBucket, {0.5f, L::kBucketBase});
    auto& hit = b.add<eng::BoxCollider2D>();
    hit.setSize({L::kBucketSize.x * 0.95f, L::kBucketSize.y * 0.95f});
    hit.setOffset({0, L::kBucketSize.y * 0.48f});
    auto& d = b.add<DragDropShop>();
    d.bucketColor = paint.bucket;
    d.paint = i;
  }
  return shelf;
}

/// The bucket under the finger: a picture that follows it, with a body the cart's area notices.
Object& buildDragged() {
  Object& o = Object::create("Dragged bucket");
  o.setTag("Drag");
  sprite(o, "", L::kBucketSize, kDragged, {0.5f, 0.45f});
  o.add<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
  o.add<eng::CircleCollider2D>().setRadius(0.3f);
  o.setActive(false);
  return o;
}

Object& button(const char* name, Object& parent, const char* art, Vec2 at, float size, const char* tag) {
  Object& b = spriteObject(name, art, &parent, at, {size, size}, kButton);
  b.add<eng::CircleCollider2D>().setRadius(size * 0.5f);
  if (tag) b.setTag(tag);
  b.add<CheckReturn>();
  return b;
}

/// The cart: its drop area, its places (children "Slots"), the check button (its second
/// child, where the hand invites a check), the undo button, and its two layers of picture.
Object& buildCart(Controller& c, int slots) {
  Object& cart = Object::create("Cart");
  cart.transform().setPosition(L::kCartCentre);
  auto& area = cart.add<eng::BoxCollider2D>();
  area.setTrigger(true);
  area.setSize(L::kDropSize);
  area.setOffset(L::kDropCentre - L::kCartCentre);
  cart.add<ShoppingCart>();

  Object& places = Object::create("Slots", &cart);
  const Vec2 slotSize{L::kSlotWidth, L::kSlotWidth * L::kBucketSize.y / L::kBucketSize.x};
  for (int i = 0; i < slots; ++i) {
    const int row = i / L::kSlotColumns, column = i % L::kSlotColumns;
    Object& slot = Object::create("Slot" + std::to_string(i + 1), &places);
    slot.transform().setPosition(Vec2{L::kSlotX[static_cast<std::size_t>(column)], L::kSlotY[static_cast<std::size_t>(row)]});
    // The lower rows stand in front of the ones piled on them.
    c.itemListCart.push_back(sprite(slot, "", slotSize, kCartBucket + L::kSlotRows - 1 - row, {0.5f, L::kBucketBase}));
  }
  button("Check", cart, "shoplist/check", L::kCheckAt, L::kCheckSize, "End");
  button("Undo", cart, "shoplist/undo", L::kUndoAt, L::kUndoSize, nullptr);
  spriteObject("Back", "shoplist/cart_back", &cart, L::kCartCentre, L::kCartSize, kCartBack);
  spriteObject("Front", "shoplist/cart_front", &cart, L::kCartCentre, L::kCartSize, kCartFront);
  return cart;
}

/// The list's pop: each line grows in when a new list is drawn.
std::shared_ptr<eng::AnimationClip> growClip() {
  auto clip = std::make_shared<eng::AnimationClip>("growPaintList");
  const eng::AnimationCurve grow{{0, 0.3f}, {0.25f, 1.15f}, {0.4f, 1}};
  clip->setCurve("", eng::AnimatedProperty::ScaleX, grow);
  clip->setCurve("", eng::AnimatedProperty::ScaleY, grow);
  return clip;
}

std::shared_ptr<eng::AnimationClip> stillClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Idle");
  clip->setCurve("", eng::AnimatedProperty::ScaleX, {{0, 1}});
  clip->setCurve("", eng::AnimatedProperty::ScaleY, {{0, 1}});
  return clip;
}

/// The list board with its three lines: a bucket, its number drawn large, and as many dots.
void buildList(Controller& c, Object& ui, int dots) {
  Object& board = Object::create("List", &ui);
  eng::RectTransform::of(board).place({0.5f, 0.5f}, L::kBoardSize * 100.f, canvasAt(L::kBoardCentre));
  board.add<eng::Image>("shoplist/board");  // takes the taps that say the list again
  board.add<ListBoard>();
  const float spacing = dots > 1 ? std::min(0.5f, (L::kLineDotsToX - L::kLineDotsFromX) / static_cast<float>(dots - 1)) : 0.f;
  for (int line = 0; line < Controller::kLines; ++line) {
    Object& row = Object::create("Line" + std::to_string(line + 1), &board);
    const float y = (L::kLineY[static_cast<std::size_t>(line)] - L::kBoardCentre.y) * 100;
    eng::RectTransform::of(row).place({0.5f, 0.5f}, {L::kBoardSize.x * 100, 80}, {0, y});
    auto& anim = row.add<eng::Animator>();
    anim.addState("Idle", stillClip());
    anim.addState("growPaintList", growClip());
    auto x = [](float world) { return (world - L::kBoardCentre.x) * 100; };
    Object& item = Object::create("Bucket", &row);
    eng::RectTransform::of(item).place({0.5f, 0.5f}, {L::kLineBucketWidth * 100, L::kLineBucketWidth * 100 * L::kBucketSize.y}, {x(L::kLineBucketX), 0});
    auto& picture = item.add<eng::Image>("");
    picture.raycastTarget = false;
    ListNumber& number = ListNumber::build(row, {x(L::kLineNumberX), 0}, L::kNumberHeight * 100);
    for (int d = 0; d < dots; ++d) {
      Object& dot = Object::create("Dot" + std::to_string(d + 1), &row);
      eng::RectTransform::of(dot).place({0.5f, 0.5f}, {L::kDotSize * 100, L::kDotSize * 100},
                                        {x(L::kLineDotsFromX + spacing * static_cast<float>(d)), 0});
      auto& image = dot.add<eng::Image>("shoplist/dot");
      image.raycastTarget = false;
      c.lineDots[static_cast<std::size_t>(line)].push_back(image);
    }
    if (line == 0) {
      c.item_1 = picture;
      c.firstText = number;
      c.firstAnimator = anim;
    } else if (line == 1) {
      c.item_2 = picture;
      c.secondText = number;
      c.secondAnimator = anim;
    } else {
      c.item_3 = picture;
      c.thirdText = number;
      c.thirdAnimator = anim;
    }
  }
}

/// The introduction on the transition screen: the shop's shelf and list, the cart rolling in
/// and Keld watching it come; it plays for a while and then holds still.
eng::Template introduction() {
  return {"ShopIntro", [](Object& intro) {
            eng::RectTransform::of(intro).place({0.5f, 0.5f}, {504, 360}, {0, 10});
            intro.add<eng::Image>("shoplist/transition").raycastTarget = false;
            Object& cart = Object::create("Cart", &intro);
            eng::RectTransform::of(cart).place({0.5f, 0.5f}, {191, 155}, {-150, -86});
            cart.add<eng::Image>("shoplist/transition_cart").raycastTarget = false;
            Object& keld = Object::create("Keld", &intro);
            eng::RectTransform::of(keld).place({0.5f, 0.5f}, {100, 100}, {185, -166});
            keld.transform().setLocalScale(0.54f);
            auto& rig = keld.add<eng::SkeletonGraphic>();
            if (rig.setRig("cast/keld")) {
              rig.setAnimation(0, "idle", true);
              rig.addAnimation(0, "ok", false, 1.6f);
              rig.addAnimation(0, "idle", true);
            }
            auto roll = std::make_shared<eng::AnimationClip>("Roll");
            roll->setCurve("Cart", eng::AnimatedProperty::PositionX, {{0, -150}, {1.6f, -36}, {1.8f, -47}, {2.0f, -41}});
            roll->setCurve("Cart", eng::AnimatedProperty::Rotation, {{0, 0}, {1.5f, 0}, {1.65f, 4}, {1.85f, -2}, {2.0f, 0}});
            intro.add<eng::Animator>().addState("Roll", roll);
          }};
}

/// The hand that shows the first moves, carrying a bucket of the line's paint.
void buildHand(Controller& c) {
  Hand& hand = components::buildHand();
  hand.moveCurve = eng::AnimationCurve{{0.f, 0.f}, {1.f, 1.f}};  // it carries the bucket across, steadily
  Object& carried = Object::create("Carried", &hand.object());
  carried.transform().setLocalPosition({0.05f, -0.2f, 0});
  auto& picture = sprite(carried, "", {L::kSlotWidth * 1.2f, L::kSlotWidth * 1.2f * L::kBucketSize.y}, kCarried, {0.5f, 0.5f});
  carried.setActive(false);
  auto& carry = hand.object().add<HandBucket>();
  carry.picture = picture;
  c.hand = hand;
  c.handBucket = carry;
}

}  // namespace

void buildScene(eng::Scene&) { buildGame(loadPaints()); }

void buildGame(const PaintFile& content) {
  Object& camObj = Object::create("Main Camera");
  camObj.transform().setPosition(Vec3{0, 0, -10});
  camObj.add<eng::Camera>().background = eng::Color::rgb(0xEAFBF1);
  if (content.count() == 0) {
    eng::log::error("Paint shop: the scene is refused: levels/ShopList/paints.txt has no paint to sell");
    return;
  }
  spriteObject("Background", "shoplist/background", nullptr, {0, 0}, {13.34f, 7.5f}, kBackground).transform().setPosition(Vec3{0, 0, 5});

  Object& root = Object::create("PaintShopping");
  Controller& c = root.add<Controller>();
  c.gameName = "PaintShopping";
  c.gameID = 10;
  c.character = Characters::Keld;
  c.transitionSound = {"PaintShopping_Transition"};
  c.instructionSound = {"PaintShopping_Instruction"};
  c.playInstructionOnEnter = false;  // the game says it, followed by the list
  c.backgroundSound = {"MusicChapter2"};
  c.bucketPlacement = {"BucketClonk"};
  c.listNarration = "PaintShopping_List";
  c.transitionShop = introduction();
  c.max = content.tuning.max;
  c.iterations = content.tuning.lists;
  for (int i = 0; i < kPaints; ++i) {
    const PaintEntry& p = content.paints[static_cast<std::size_t>(i)];
    if (!p.present) continue;
    c.items[static_cast<std::size_t>(i)] = p.bucket;
    c.paintColors[static_cast<std::size_t>(i)] = p.colour;
    c.paintNarrations[static_cast<std::size_t>(i)] = p.narration;
  }
  if (content.count() < Controller::kLines)
    eng::log::warn("Paint shop: only {} paints are on sale; a list has {} lines", content.count(), content.count());

  c.bookshelf = buildShelf(content);
  c.dragging = buildDragged();
  c.basket = buildCart(c, content.tuning.slots);

  // Keld stands beside his cart and reacts to every check.
  Object& keld = Object::create("Keld");
  keld.transform().setLocalPosition(Vec3{L::kKeldAt, 0});
  keld.transform().setLocalScale(L::kKeldScale);
  auto& rig = keld.add<eng::SkeletonAnimation>();
  rig.sortingOrder = kKeld;
  if (rig.setRig("cast/keld")) rig.setAnimation(0, "idle", true);
  c.keldAnim = rig;

  Object& ui = Object::create("Play");
  auto& canvas = ui.add<eng::Canvas>();
  canvas.sortingOrder = 10;
  canvas.matchWidthOrHeight = 1;
  eng::RectTransform::of(ui);
  buildList(c, ui, content.tuning.max - 1);
  c.progressBar = buildProgressBarUI(ui, "ProgressBar", {0.5f, 1}, {520, 40}, {0, -30});

  buildHand(c);
  menus::buildEndPopUp(c);  // replay and continue bound to Restart and GoSubMenu

  // Played alone (--scene PaintShopping --autoplay) the game's own bot plays it from its
  // transition to its continue; the story from the first scene puts its bot on through game::Bots.
  const eng::Settings& run = eng::Engine::current().settings();
  if (run.autoplay && !run.startScene.empty()) Object::create("Bot").add<Bot>().controller = c;
}

}  // namespace ShopList
