#pragma once
// The rotation puzzle: a picture is cut into cols x rows pieces and some are turned by quarter
// turns; each tap turns a piece a quarter turn further (counter-clockwise). When every piece is
// upright Nilo cheers, stars burst, the picture's name is said and the bar fills a step; after
// a moment the next picture comes, on the next board of the game. The last board wins.
#include <memory>
#include <string>
#include <vector>

#include "core/Level.h"
#include "core/seams/Sound.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "games/MatchRotation/PictureFile.h"

class Hand;
class ProgressBarUI;

namespace eng {
class Object;
class Texture;
}  // namespace eng

namespace MatchRotation {

class Controller : public Level {
 public:
  /// Fills the bands around a picture whose shape differs from the board's.
  eng::Color fillColor = eng::Color::rgb(0xFFD23F);
  eng::Ref<ProgressBarUI> bar;
  eng::Ref<Hand> hand;
  /// The whole board: its position and scale are the picture's; hidden, copied for every piece.
  eng::Ref<eng::Object> model;
  /// The board's width ÷ height.
  float modelRelation = 1;
  std::vector<PictureSpec> textures;
  /// The boards of one game, in order; `cols` and `rows` are the one being played.
  std::vector<BoardSpec> boards;
  int cols = 2, rows = 2;
  SoundClip pieceSound;
  eng::Template transitionPref;
  eng::Vec3 modelPos{};
  eng::Vec3 modelScale{1, 1, 1};
  /// The picture shown, padded to the board's shape.
  std::shared_ptr<eng::Texture> mat;
  /// The pieces; piece k = col + row × cols, row 0 at the top.
  std::vector<eng::Ref<eng::Object>> divisions;
  /// Quarter turns of each piece, 0 to 3; 0 is upright.
  std::vector<int> answers;
  /// A shuffled order of the pictures, and the place in it of the next one.
  std::vector<int> indexs;
  int index = 0;
  /// The picture shown (an index into `textures`), -1 before the first.
  int shownPicture = -1;
  eng::Ref<eng::Object> nilo;
  /// Pieces not upright.
  int wrong = 0;
  float rotationTime = 0.1f;
  float levelCompletedTime = 2.5f;

  /// One tap on piece `index`.
  void rotateSingle(int pieceIndex);
  /// Puts the next picture on the board of `currentLevel`, cut into its pieces and scrambled.
  void buildPieces();
  /// True from the moment the picture is upright until the next one is built: taps wait.
  bool solved() const { return solved_; }
  /// The pieces' edge colour (a thin line, so a child sees where each piece ends).
  static constexpr eng::Color kPieceEdge = eng::Color::rgb(0x2E3A46);

 protected:
  void awake() override;
  void TransitionStart(eng::Object* transitionObj) override;
  void Start2() override;
  void Restart2() override;
  void End2() override {}

 private:
  void PlaceHand();
  eng::Routine Turn(int pieceIndex);
  eng::Routine Solved();
  eng::Routine TalkFor(float seconds);
  /// Nilo plays `animation` once ("ok"), then breathes again; "talk" and "idle" loop.
  void Nilo(const char* animation);

  bool solved_ = false;
  std::vector<eng::RoutineHandle> turns_;
  eng::RoutineHandle talkRoutine_;
};

}  // namespace MatchRotation
