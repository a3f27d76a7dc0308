#pragma once
// The vehicle builder: Keld's workshop. Each vehicle is built in two phases. Collecting: its
// parts lie about the workshop (among tools that are no parts); a tap sends a part flying into
// the vehicle's icon and takes it off the parts bar. Building: the vehicle's frame comes out
// with the outline of every part where it belongs, the bar shows all the parts again, and the
// child drags each onto its place (wheels fit any wheel place). A finished vehicle is painted
// in its colours, Keld cheers, and 1.5 seconds later the next, different vehicle comes up;
// `iterations` + 1 vehicles win the game.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;

namespace eng {
class Object;
class SkeletonAnimation;
class Transform;
}  // namespace eng

namespace Build {

class Puzzle;

class Controller : public Level {
 public:
  /// Seconds of the collecting flight: the lift, the flight to the icon, the icon's pulse.
  static constexpr float kLiftSeconds = 0.5f, kFlightSeconds = 0.3f, kPulseSeconds = 0.4f;
  /// Seconds from the last part placed to the next vehicle, and of the paint coming on.
  static constexpr float kNextSeconds = 1.5f, kPaintSeconds = 0.5f;

  int contPieces = 0;
  bool isBuilding = false;
  eng::Ref<Hand> hand;
  /// One parts bar per vehicle; its children are the vehicle's parts, child i is part i.
  std::vector<eng::Template> panelSprites;
  eng::Ref<eng::Object> panelParent;
  eng::Ref<eng::Object> panel;
  /// One icon per vehicle (sprite names).
  std::vector<std::string> icons;
  /// The user-interface element whose first child's image shows the vehicle's icon.
  eng::Ref<eng::Object> carIcon;
  /// Scattered-part layouts, vehicle by vehicle in blocks of equal size (LayoutBlock).
  std::vector<eng::Template> piecesTemplates;
  eng::Ref<eng::Object> currPieces;
  /// The vehicle frames; each holds the places (Puzzle) as its first children.
  std::vector<eng::Template> cars;
  eng::Ref<eng::Object> currCar;
  eng::Ref<eng::Object> draggingPiece;
  std::vector<SoundClip> buildingSounds;
  int totalPieces = 0;
  eng::AnimationCurve pieceHorizontalCurve{{0.f, 0.f}, {1.f, 1.f}};
  eng::AnimationCurve pieceVerticalCurve{{0.f, 0.f}, {1.f, 1.f}};
  eng::AnimationCurve targetCurve{{0.f, 1.f}, {1.f, 1.f}};
  bool isWheel = false;
  /// A drag has begun and has not placed a part yet: one release places at most one part.
  bool newSprite = true;
  /// The vehicle chosen at each stage (iterations + 1 entries; -1 not yet).
  std::vector<int> carsUsing;
  float panelY = 0;
  eng::Template transTemplate;

  /// Said when each vehicle comes up ("A plane! Let's find its parts."), by vehicle.
  std::vector<std::string> vehicleNarrations;
  /// Said when the building begins, after the praise.
  SoundClip buildNarration;
  eng::Ref<eng::SkeletonAnimation> keldAnim;

  /// A loose part was tapped: it flies into the car icon.
  void PickPiece(int id, eng::Transform& pieceTrans);
  /// Judges a drop of the dragged part on the place of part `puzzleId`; true when it was placed.
  bool MouseUp(int puzzleId, bool isWheel);
  /// The sprite of part `id` on the parts bar (empty when there is none).
  std::string GetSprite(int id) const;
  /// The finger let go of the dragged part: the places under it are asked, a fitting one
  /// first, so a release over two places fills one; true when a part was placed.
  bool Drop();
  /// A tool that is no part was tapped: Keld shakes his head, gently.
  void NotAPart();

  /// The vehicle being built now (-1 before the first).
  int vehicle() const { return vehicle_; }
  /// The places of the current frame, in part order.
  std::vector<Puzzle*> places() const;
  /// The first and the count of the layouts of `vehicle` among `layouts` layouts of `vehicles`
  /// vehicles: blocks of layouts ÷ vehicles, at least one when there is any layout at all.
  struct Block {
    int first = 0, count = 0;
  };
  static Block LayoutBlock(int vehicle, int layouts, int vehicles);
  /// The vehicle for stage `stage`: uniform among those not used at an earlier stage; when all
  /// have been used, uniform among all but the last one (a repeat, logged), so it always ends.
  static int DrawVehicle(const std::vector<int>& used, int stage, int vehicles);

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;

 private:
  /// Puts vehicle `v` out: its scattered layout, its parts bar, its icon.
  void SetUpVehicle(int v);
  /// Dresses every part of the layout from the parts bar and lays out any it lacks.
  void DressLayout(eng::Object& layout);
  void BeginBuilding();
  void FinishVehicle();
  void React(const char* animation);
  float Say(const std::string& clip);
  eng::Routine Fly(eng::Ref<eng::Object> piece, int id);
  eng::Routine Paint(eng::Ref<eng::Object> car);
  eng::Routine NextVehicle();
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  eng::Routine TalkFor(float seconds);
  eng::Vec2 IconWorld() const;

  int vehicle_ = -1;
  eng::RoutineHandle talk_;
  double talkUntil_ = 0;  // game time when Keld stops talking
};

}  // namespace Build
