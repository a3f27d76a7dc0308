#pragma once
// The memory cards: face-down cards on the table, the child turns two at a time to find the
// pairs of equal pictures, and each picture is named as it turns up. A level holds `levels[i]`
// cards; once every pair of it is found Brax cheers, the table zooms out to make room and the
// next, larger level is dealt; after the last one the game is won. The hand shows the first
// pair until the child finds one. The rain falls over the transition screen only.
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class Hand;

namespace eng {
class Object;
class SkeletonAnimation;
}  // namespace eng

namespace FindPairs {

class Card;

/// Where the table stands for a level: its uniform scale and its world position.
struct ConfigValues {
  float size = 1;
  eng::Vec3 position{};
};

/// A card picture: its sprite and the narration clip that says its name.
struct CardPicture {
  std::string sprite;
  std::string narration;
};

class Controller : public Level {
 public:
  /// Stars of the burst over the table when a level is done, and over a pair found.
  static constexpr int kLevelStars = 200, kPairStars = 14;

  SoundClip cardFlipSound;
  eng::Ref<eng::SkeletonAnimation> braxAnim;
  SoundClip sirenBrax;
  eng::Ref<Hand> hand;
  eng::Ref<eng::Object> panelTrans;
  std::vector<int> levels;
  std::vector<ConfigValues> configValues;
  std::vector<CardPicture> images;
  std::vector<eng::Ref<eng::Object>> cards;
  int lastFliped = -1;
  int lastPos = -1;
  int pairsFound = 0;
  int pointsPair = 10;
  int pointsLevel = 20;
  float waitTimeOnError = 1.8f;
  float zoomOutTime = 0.8f;
  eng::Template transitionPref;
  eng::Ref<eng::Object> transitionRain;
  eng::Vec2 aspectRatioRange{4.f / 3.f, 19.5f / 9.f};
  eng::Vec2 rainPosRange{300, 393};
  /// Said when the next, larger level is dealt.
  std::string moreCardsNarration;
  /// The storm in the window, switched on when play starts and off when the game ends.
  eng::Ref<eng::Object> storm;
  /// Cards dealt in the level being played (its entry of `levels`, unless that could not be dealt whole).
  int dealtCards = 0;
  /// True while the table zooms to a level's layout.
  bool zooming = false;

  /// A card has finished turning face up.
  void FlipCard(int id, int pos);
  /// Deals a level of `n` cards.
  void CreateCards(int n);
  /// The card object at a place of the table's layout, or null.
  Card* cardAt(int index) const;
  /// The rain's height on the transition screen for a screen of this aspect ratio (width ÷ height).
  float RainHeight(float aspect) const;

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void End2() override;
  void Restart2() override;

 private:
  eng::Routine NextLevel();
  eng::Routine TurnBackOnError(int card1, int card2);
  eng::Routine CameraZoomOut(float time, ConfigValues value);
  eng::Routine TalkAWhile();
  void ShowHand(eng::Ref<eng::Object> first, eng::Ref<eng::Object> second);
  void React(const char* animation);
  void SayPicture(int id);
  void SwapPlaces(std::size_t a, std::size_t b);

  eng::RoutineHandle zoom_;
};

}  // namespace FindPairs
