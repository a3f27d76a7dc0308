#pragma once
// One card of the memory table. It lies face down (its back up) until the child lifts a finger
// off it; then it turns face up, and once the turn is over it tells the controller, which judges
// the attempt. A card of a pair found stays face up for the rest of the level; a card of a wrong
// pair turns back down. A turn narrows the card to its edge and widens it again with the other
// side up, half way through with the flip sound; its angle about the vertical axis is kept in
// `rotation`, from 0 (back up) to 180 degrees over each turn.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng

namespace FindPairs {

class Controller;

class Card : public eng::Component, public eng::PointerHandler {
 public:
  /// The game the cards belong to: a checked handle, none once the controller is deleted.
  static inline eng::Ref<Controller> controller;

  int id = -1;     ///< picture id; two cards with the same id form a pair
  int pos = -1;    ///< the card's index in the controller's `cards`
  bool hidden = true;
  bool blocked = true;
  eng::Ref<eng::Object> front;  ///< the face: its sprite renderer shows the picture
  eng::Ref<eng::Object> back;
  /// What narrows and widens as the card turns (the parent of the front and the back).
  eng::Ref<eng::Object> turn;
  eng::Template effectTemplate;  ///< the glow of a pair found, made under the card on its first frame
  eng::Ref<eng::Animator> anim;
  float flipRevealTime = 0.4f;
  float flipCoverTime = 0.2f;
  bool fliping = false;
  /// Degrees about the vertical axis since the turn under way began (0: as dealt).
  float rotation = 0;

  /// Deals a picture to the card: it joins the level, face down.
  void SetImage(int id, int pos, const std::string& image, Controller* owner);
  /// Face down, unturned.
  void TurnBack();
  /// Out of play in this level, face down.
  void Hide();
  /// The glow of a pair found, and a little hop.
  void Action();
  bool IsBlocked() const { return blocked; }
  /// Turns the card over in `time` seconds: face up when `reveal`, else face down; then calls `endCallback`.
  eng::Routine Flip(float time, bool reveal, std::function<void()> endCallback);
  /// Turns the card face down again.
  void startFlipBack();
  /// The picture the face shows (what a child sees once the card is up).
  const std::string& picture() const;

  void onPointerUp(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }

 protected:
  void start() override;

 private:
  void ShowTurn();
  eng::Routine Hop();
};

}  // namespace FindPairs
