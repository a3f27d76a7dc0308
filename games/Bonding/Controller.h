#pragma once
// The matching game: a column of pictures on the left, their partners on the right in shuffled
// order. The child drags a cable from a left picture to its partner, sparks crackling at the
// fingertip; dropped on the partner it stays plugged in, anywhere else it springs back. When
// every picture is connected a metal shutter rolls down over the board, a new board of one
// group of pairs is dealt behind it, and the shutter rolls up again. Nilo cheers each board;
// `iterations` boards win the game.
#include <map>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class ManagerSoundSource;

namespace eng {
class Object;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace eng

namespace Bonding {

class LeftConnection;

class Controller : public Level {
 public:
  /// Where a cable's colour is read in its left picture's texture, in pixels from the bottom left.
  static constexpr int kColourSampleX = 30, kColourSampleY = 60;

  eng::Ref<eng::Object> hand;
  std::vector<eng::Ref<eng::SpriteRenderer>> LeftButtons;
  /// Reordered every board; the pictures keep their places on screen.
  std::vector<eng::Ref<eng::SpriteRenderer>> rightButtons;
  /// The pairs, group after group: left picture k goes with right picture k.
  std::vector<std::string> allLeftSprites, allRightSprites;
  /// Sizes of the consecutive groups in the two sprite lists.
  std::vector<int> arraySeparator;
  /// Per group: the narration said when a board of it is dealt (empty: none).
  std::vector<std::string> groupNarrations;
  /// Per pair: the narration said when it is connected (empty: none), the colour or shape's name.
  std::vector<std::string> pairNarrations;
  eng::Ref<eng::Object> niloAnim;
  SoundClip sparkSound;
  eng::Ref<ManagerSoundSource> mss;
  SoundClip metalicBlind;
  eng::Ref<eng::Object> iterationMask;
  float finalMaskPosY = 0;
  float transitionShutterTime = 1;
  float frezeeMaskTime = 0.5f;
  bool isTransitionDown = false, isTransitionUp = false;
  float timeCont = 0;
  int leftIndex = -1;
  int rightIndex = -1;
  eng::Vec3 rightPos;
  std::vector<int> previousIndex;
  int connectionCont = 0;
  int gameCont = 0;
  eng::Ref<eng::ParticleEmitter> sparkPart;
  eng::Template transTemplate;

  /// Deals a new board: one group, as many of its pairs as there are rows, partners shuffled.
  void NewConnections();
  /// True when pair index `index` is already among the first `curr` entries of previousIndex.
  bool isInArray(int index, int curr) const;
  /// The group of the board being played (-1 before the first deal).
  int currentGroup() const { return currentGroup_; }
  /// Rows that show a pair on this board: all of them, or fewer when the group is thin.
  int rowsInPlay() const { return rowsInPlay_; }
  /// True while the shutter closes, stays shut or opens again between two boards.
  bool changingBoards() const { return shutterBusy_; }
  /// The cable colour of a left picture: its texture's pixel at the sample point.
  eng::Color LineColour(const std::string& sprite);

  /// A left picture was pressed: its cable starts to follow the finger.
  void BeginDrag(int index);

 protected:
  void awake() override;
  void onDestroy() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  eng::Routine NextLevelRoutine();
  eng::Routine MoveObj(eng::Ref<eng::Object> go);
  eng::Routine TalkFor(float seconds);
  LeftConnection* leftConnection(int index) const;
  void Drop();
  void StopSparks();
  /// Lets go of a drag under way: its cable springs back, the sparks and the crackle stop.
  void LetGo();
  void MoveShutter();
  /// Says what goes with what on this board; the seconds it speaks.
  float SayGroup();
  void Cheer(const char* animation);

  int currentGroup_ = -1;
  bool shutterBusy_ = false;  // a NextLevelRoutine is under way
  eng::RoutineHandle talkRoutine_;
  int rowsInPlay_ = 0;
  std::map<std::string, eng::Color> lineColours_;
};

}  // namespace Bonding
