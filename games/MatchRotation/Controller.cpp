/*
 * Runs the game from the first picture to the last: Start2 hides the model and shuffles the
 * pictures, buildPieces cuts one and turns its pieces, and taps reach rotateSingle through
 * Division. rotateSingle changes answers and wrong at once, while the Turn routine moves the piece
 * and, when it ends with wrong at 0, starts Solved. Solved raises currentLevel, waits, then calls
 * buildPieces again or ends the game. divisions, answers and turns_ share one piece number, so
 * buildPieces refills them together.
 */
#include "games/MatchRotation/Controller.h"

#include <algorithm>
#include <cmath>

#include "components/Hand.h"
#include "components/ProgressBarUI.h"
#include "components/Utils.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/routine/Waits.h"
#include "games/MatchRotation/Division.h"
#include "games/MatchRotation/PieceCut.h"
#include "games/MatchRotation/Scramble.h"

namespace MatchRotation {
namespace {

/// A piece turning is drawn over its neighbours, whose corners it crosses.
constexpr int kTurningOrder = 20;

/// The signed turn from `from` to `to` degrees along the shorter way, a half turn counter-clockwise.
float shortestTurn(float from, float to) {
  // fmod leaves d between -360 and 360, and the two steps bring it above -180 and up to 180. From
  // 270 to 0 gives -270, then 90, so the last quarter turn goes on counter-clockwise instead of
  // running back.
  float d = std::fmod(to - from, 360.f);
  if (d <= -180.f) d += 360.f;
  if (d > 180.f) d -= 360.f;
  return d;
}

}  // namespace

void Controller::awake() { Division::controller = *this; }

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (transitionObj && transitionPref) eng::instantiate(transitionPref, transitionObj);
}

void Controller::Start2() {
  // Read before any piece is made, because buildPieces places and sizes the pieces from these
  // values. A model of zero height gets a relation of 1 rather than a division by zero.
  if (eng::Object* m = model.get()) {
    modelPos = m->transform().position();
    modelScale = m->transform().localScale();
    modelRelation = modelScale.y != 0 ? modelScale.x / modelScale.y : 1.f;
    m->setActive(false);
  }
  index = 0;
  indexs = Mossbright::Utils::ShuffledIndexArray(static_cast<int>(textures.size()));
  divisions.clear();
  if (Hand* h = hand.get()) h->ClickStatic();
  buildPieces();
  if (ProgressBarUI* b = bar.get()) b->SetCharacter(static_cast<int>(character));
  float talk = 0;
  if (!instructionSound.empty()) talk = seams::sound().PlayNarration(instructionSound.name).value_or(0.f);
  if (talk > 0) {
    Nilo("talk");
    talkRoutine_ = startRoutine(TalkFor(talk));
  }
}

void Controller::buildPieces() {
  if (textures.empty()) {
    eng::log::error("Rotation: there is no picture to set upright");
    return;
  }
  if (index >= static_cast<int>(indexs.size())) {
    // Every picture has been shown: a new order, whose first is not the one just solved.
    indexs = Mossbright::Utils::ShuffledIndexArray(static_cast<int>(textures.size()));
    // With 2 just solved, an order 2, 0, 1 becomes 1, 0, 2; a single picture has nothing to swap
    // with and comes again.
    if (indexs.size() > 1 && indexs.front() == shownPicture) std::swap(indexs.front(), indexs.back());
    index = 0;
  }
  for (const eng::Ref<eng::Object>& d : divisions)
    if (eng::Object* o = d.get()) o->destroy();
  divisions.clear();
  for (eng::RoutineHandle& t : turns_) stopRoutine(t);
  turns_.clear();

  const BoardSpec board = boards.empty() ? BoardSpec{cols, rows}
                                         : boards[static_cast<std::size_t>(std::clamp(currentLevel, 0, static_cast<int>(boards.size()) - 1))];
  cols = board.cols;
  rows = board.rows;

  shownPicture = indexs[static_cast<std::size_t>(index)];
  const PictureSpec& picture = textures[static_cast<std::size_t>(shownPicture)];
  ++index;
  // The picture drawn as tall as the board in pixels, at its own shape; padded to the board's.
  const int tall = std::max(1, static_cast<int>(std::lround(modelScale.y * 100.f)));
  // With a scale of 5.6 tall is 560, so a 300 x 400 sprite is drawn 420 wide; padToRelation then
  // adds 70 pixels on either side for a square board.
  std::shared_ptr<eng::Texture> drawn;
  if (const eng::SpriteInfo* info = eng::SpriteLibrary::shared().info(picture.sprite))
    drawn = eng::Texture::fromSprite(picture.sprite, std::max(1, tall * info->pixelWidth / std::max(1, info->pixelHeight)), tall);
  if (!drawn) {
    eng::log::error("Rotation: the picture '{}' ({}) cannot be drawn; the band colour stands in", picture.name, picture.sprite);
    drawn = std::make_shared<eng::Texture>(tall, tall, fillColor);
  }
  mat = padToRelation(drawn, modelRelation, fillColor);

  const eng::Vec3 pieceScale{modelScale.x / static_cast<float>(cols), modelScale.y / static_cast<float>(rows), 1};
  eng::Object* parent = model ? model->parent() : nullptr;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int k = c + r * cols;
      eng::Object& piece = eng::Object::create("Piece " + std::to_string(k), parent);
      const eng::Vec2 at = modelPos.xy() + pieceOffset(modelScale.xy(), cols, rows, c, r);
      piece.transform().setPosition(eng::Vec3{at.x, at.y, modelPos.z});
      piece.transform().setLocalScale(pieceScale);
      auto& sr = piece.add<eng::SpriteRenderer>();
      sr.texture = cutPiece(*mat, cols, rows, c, r, kPieceEdge);
      sr.size = {1, 1};
      if (const eng::SpriteRenderer* m = model ? model->get<eng::SpriteRenderer>() : nullptr) sr.sortingOrder = m->sortingOrder;
      piece.add<eng::BoxCollider2D>().setSize({1, 1});
      piece.add<Division>().setRefs(*this, k);
      divisions.push_back(piece);
    }
  // rotateSingle checks its number against answers and divisions only, so turns_ must have as many
  // entries.
  turns_.resize(divisions.size());

  // scramble fills answers and returns how many are not 0, which keeps wrong in step. The pieces
  // then take their angles without a turn, an answer of 3 standing at 270 degrees.
  wrong = scramble(answers, static_cast<int>(divisions.size()), eng::random());
  for (std::size_t k = 0; k < divisions.size(); ++k) divisions[k]->transform().setLocalRotation(static_cast<float>(answers[k]) * 90.f);
  solved_ = false;
  PlaceHand();
}

void Controller::PlaceHand() {
  Hand* h = hand.get();
  // The hand is placed on the first board only, at the first turned piece in number order: answers
  // 0, 0, 3, 1 put it on piece 2, and once that is upright on piece 3.
  if (!h || currentLevel != 0 || wrong <= 0) return;
  for (std::size_t k = 0; k < answers.size() && k < divisions.size(); ++k)
    if (answers[k] != 0) {
      if (const eng::Object* piece = divisions[k].get()) h->Pos(eng::Vec3{piece->transform().position().xy(), 0});
      return;
    }
}

void Controller::rotateSingle(int pieceIndex) {
  // wrong reaches 0 at the tap, before the turn has ended, so from then on no tap can turn a piece
  // away again before Solved runs.
  if (wrong == 0 || solved_ || gameFinished || transitionMode) return;
  if (pieceIndex < 0 || pieceIndex >= static_cast<int>(answers.size()) || pieceIndex >= static_cast<int>(divisions.size())) return;
  int& a = answers[static_cast<std::size_t>(pieceIndex)];
  // Both tests read the old value: 3 is about to become 0 and upright, 0 is about to become 1 and
  // leave it. They must stay above the change of a.
  if (a == 3) --wrong;
  if (a == 0) ++wrong;
  a = (a + 1) % 4;
  seams::sound().PlayEffect(pieceSound);
  eng::RoutineHandle& turn = turns_[static_cast<std::size_t>(pieceIndex)];
  stopRoutine(turn);  // a tap during a turn turns on from where the piece stands
  // Turn reads its target from answers, so the new value has to be stored before it starts.
  turn = startRoutine(Turn(pieceIndex));
  PlaceHand();
}

eng::Routine Controller::Turn(int pieceIndex) {
  const eng::Ref<eng::Object> piece = divisions[static_cast<std::size_t>(pieceIndex)];
  if (!piece) co_return;
  const float target = static_cast<float>(answers[static_cast<std::size_t>(pieceIndex)]) * 90.f;
  const float from = piece->transform().localRotation();
  const float turn = shortestTurn(from, target);
  eng::SpriteRenderer* sr = piece->get<eng::SpriteRenderer>();
  const int order = sr ? sr->sortingOrder : 0;
  if (sr) sr->sortingOrder = order + kTurningOrder;
  for (float t = 0; t < rotationTime;) {
    co_await eng::nextFrame();
    if (!piece) co_return;
    t += eng::time().deltaTime();
    piece->transform().setLocalRotation(from + turn * std::min(1.f, t / rotationTime));
  }
  if (!piece) co_return;
  // A turn from 270 ends at 360; setting the target brings it back to 0. This also covers a
  // rotationTime of 0, where the loop never runs.
  piece->transform().setLocalRotation(target);
  if (eng::SpriteRenderer* s = piece->get<eng::SpriteRenderer>()) s->sortingOrder = order;
  // Several turns can end after the last piece came upright; the picture is solved once.
  if (wrong == 0 && !solved_) {
    solved_ = true;
    // Solved has no handle in turns_, so it is not stopped when it calls buildPieces, which stops
    // the turns.
    startRoutine(Solved());
  }
}

eng::Routine Controller::Solved() {
  if (currentLevel == 0)
    if (Hand* h = hand.get()) {
      eng::Object& o = h->object();
      (o.parent() ? *o.parent() : o).destroy();
    }
  seams::rewards().StarsExplosionAt(150, modelPos, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
  Main* m = Main::Instance();
  if (m) m->OnAnswerGoodCoinLevel(this);
  ++currentLevel;
  if (ProgressBarUI* b = bar.get()) b->SetAmount(static_cast<float>(currentLevel) / static_cast<float>(std::max(iterations, 1)));
  stopRoutine(talkRoutine_);
  if (shownPicture >= 0 && !textures[static_cast<std::size_t>(shownPicture)].clip.empty())
    seams::sound().PlayNarration(textures[static_cast<std::size_t>(shownPicture)].clip);
  if (m) m->OnAnswerGoodLevel(this);
  Nilo("ok");
  co_await eng::waitSeconds(levelCompletedTime);
  Nilo("idle");
  if (currentLevel < iterations) {
    buildPieces();
  } else {
    eng::log::info("END");
    End(true);
  }
}

eng::Routine Controller::TalkFor(float seconds) {
  co_await eng::waitSeconds(seconds);
  Nilo("idle");
}

void Controller::Nilo(const char* animation) {
  eng::SkeletonAnimation* rig = nilo ? nilo->get<eng::SkeletonAnimation>() : nullptr;
  if (!rig) return;
  const std::string name = animation;
  if (name == "idle" || name == "talk") {
    rig->setAnimation(0, name, true);
    return;
  }
  // A TalkFor still waiting would set idle in the middle of the cheer.
  stopRoutine(talkRoutine_);
  rig->setAnimation(0, name, false);
  rig->addAnimation(0, "idle", true, 0);
}

// No field is reset here; the new start comes from loading the scene.
void Controller::Restart2() {
  seams::sound().StopType(SoundEffect);
  ManagerScenes::LoadScene("Rotation");
}

}  // namespace MatchRotation
