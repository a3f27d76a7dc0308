/*
 * Runs the matching game from the first deal to the last board. NewConnections picks a group and
 * gives each row a pair; the row number then ties a left picture to its partner, whatever place
 * the partner has on screen. A press reaches BeginDrag, which records the row in leftIndex, and
 * the release is judged in Update2 through Drop, by comparing leftIndex with rightIndex. When the
 * connections equal the rows in play, Update2 either ends the game or starts NextLevelRoutine,
 * which sets the flags that MoveShutter follows frame by frame.
 */
#include "games/Bonding/Controller.h"

#include <algorithm>
#include <numeric>

#include "components/Hand.h"
#include "components/Utils.h"
#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/seams/Rewards.h"
#include "core/seams/Sound.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/routine/Waits.h"
#include "games/Bonding/LeftConnection.h"
#include "games/Bonding/LineColour.h"
#include "games/Bonding/RightConnection.h"

namespace Bonding {
namespace {

/// A cable whose picture gives it no colour is drawn in Nilo's blue.
constexpr eng::Color kFallbackCable = eng::Color::rgb(0x2F7DE1);

void show(const eng::Ref<eng::SpriteRenderer>& picture, bool on) {
  if (eng::SpriteRenderer* sr = picture.get()) sr->object().setActive(on);
}

}  // namespace

// The connections reach the controller through these static references, so they must be set before
// a picture handles a press.
void Controller::awake() {
  LeftConnection::controller = *this;
  RightConnection::controller = *this;
  previousIndex.assign(LeftButtons.size(), -1);
}

void Controller::onDestroy() {
  // The crackle is a sound of the sound manager, which outlives the scene.
  seams::sound().StopSound(mss);
}

// Gives null for an index out of range, so Drop and LetGo can pass leftIndex while it is -1.
LeftConnection* Controller::leftConnection(int index) const {
  if (index < 0 || index >= static_cast<int>(LeftButtons.size())) return nullptr;
  eng::SpriteRenderer* sr = LeftButtons[static_cast<std::size_t>(index)].get();
  return sr ? sr->object().get<LeftConnection>() : nullptr;
}

// The colour is kept per sprite name, the fallback included, so a picture without texture is
// warned about once and not on every deal.
eng::Color Controller::LineColour(const std::string& sprite) {
  auto it = lineColours_.find(sprite);
  if (it != lineColours_.end()) return it->second;
  const std::shared_ptr<eng::Texture> texture = eng::Texture::fromSprite(sprite);
  if (!texture) eng::log::warn("Bonding: the picture '{}' has no texture; its cable is drawn in blue", sprite);
  const eng::Color c = lineColourAt(texture.get(), kColourSampleX, kColourSampleY, kFallbackCable);
  lineColours_.emplace(sprite, c);
  return c;
}

bool Controller::isInArray(int index, int curr) const {
  const int n = std::min(curr, static_cast<int>(previousIndex.size()));
  for (int i = 0; i < n; ++i)
    if (previousIndex[static_cast<std::size_t>(i)] == index) return true;
  return false;
}

void Controller::NewConnections() {
  const int groups = static_cast<int>(arraySeparator.size());
  const int rows = static_cast<int>(LeftButtons.size());
  previousIndex.assign(static_cast<std::size_t>(rows), -1);
  if (groups == 0 || rows == 0) {
    eng::log::error("Bonding: there is no group of pairs to deal (or no row to deal it to)");
    rowsInPlay_ = 0;
    return;
  }
  const int g = eng::random().range(0, groups);
  // Sizes {4, 3, 5} with g = 2 give s = 7, so the group is pairs 7 to 11. If the left list holds
  // only 10 sprites, the next line cuts the size from 5 to 3. The right list is not measured: it
  // must be as long as the left one.
  const int s = std::accumulate(arraySeparator.begin(), arraySeparator.begin() + g, 0);
  const int size = std::max(0, std::min(arraySeparator[static_cast<std::size_t>(g)], static_cast<int>(allLeftSprites.size()) - s));
  currentGroup_ = g;
  // Each row draws among the pairs of the group not dealt yet, so a thin group cannot keep
  // the draw going for ever; the rows it cannot fill stay empty.
  rowsInPlay_ = std::min(rows, size);
  if (rowsInPlay_ < rows)
    eng::log::warn("Bonding: group {} holds {} pairs for a board of {} rows; {} rows stay empty", g, size, rows, rows - rowsInPlay_);
  std::vector<int> left;
  for (int c = 0; c < rowsInPlay_; ++c) {
    // Never empty when drawn from: c pairs are taken and c is below rowsInPlay_, which is at most
    // size, so at least one remains.
    left.clear();
    for (int a = s; a < s + size; ++a)
      if (!isInArray(a, c)) left.push_back(a);
    const int a = left[static_cast<std::size_t>(eng::random().range(0, static_cast<int>(left.size())))];
    previousIndex[static_cast<std::size_t>(c)] = a;
  }
  for (int c = 0; c < rows; ++c) {
    const bool inPlay = c < rowsInPlay_;
    show(LeftButtons[static_cast<std::size_t>(c)], inPlay);
    if (!inPlay) continue;
    if (eng::SpriteRenderer* sr = LeftButtons[static_cast<std::size_t>(c)].get())
      sr->sprite = allLeftSprites[static_cast<std::size_t>(previousIndex[static_cast<std::size_t>(c)])];
    // Restart reads the sprite to colour the cable, so it has to come after the new sprite is set.
    if (LeftConnection* lc = leftConnection(c)) lc->Restart();
  }
  // The partners take places at random; the empty rows of a thin group stay at the bottom.
  std::stable_sort(rightButtons.begin(), rightButtons.end(), [](const auto& a, const auto& b) {
    // Higher pictures sort first. The last shuffle left the list out of step with the screen, and
    // without this sort the entries hidden on a thin board could be anywhere in the column.
    const eng::SpriteRenderer *x = a.get(), *y = b.get();
    return x && y && x->transform().position().y > y->transform().position().y;
  });
  Mossbright::Utils::ShuffleArray(std::span(rightButtons).first(static_cast<std::size_t>(std::min(rowsInPlay_, static_cast<int>(rightButtons.size())))));
  for (std::size_t i = 0; i < rightButtons.size(); ++i) {
    const bool inPlay = static_cast<int>(i) < rowsInPlay_;
    show(rightButtons[i], inPlay);
    eng::SpriteRenderer* sr = rightButtons[i].get();
    if (!sr || !inPlay) continue;
    // Entry i shows the partner of row i, wherever the shuffle has put it, and carries i as its
    // index for Drop to compare.
    sr->sprite = allRightSprites[static_cast<std::size_t>(previousIndex[i])];
    if (auto* rc = sr->object().get<RightConnection>()) rc->index = static_cast<int>(i);
  }
  leftIndex = -1;
  rightIndex = -1;
}

void Controller::TransitionStart(eng::Object* transitionObj) {
  if (!transitionObj || !transTemplate) return;
  eng::Object& picture = eng::instantiate(transTemplate, transitionObj);
  startRoutine(MoveObj(picture));
}

// Slides the picture to its parent's origin while its scale goes to 0.75: from scale 1.25 and x =
// 4, half the time gives scale 1 and x = 2. It stops early when the transition ends or the picture
// is destroyed. With a duration of zero the loop is not entered, so f never divides by zero.
eng::Routine Controller::MoveObj(eng::Ref<eng::Object> go) {
  float t = 0;
  const float s0 = go ? go->transform().localScale().x : 1.f;
  const eng::Vec3 p0 = go ? go->transform().localPosition() : eng::Vec3{};
  while (t < transitionSeconds && transitionMode) {
    eng::Object* o = go.get();
    if (!o) co_return;
    const float f = t / transitionSeconds;
    const float s = s0 + (0.75f - s0) * f;
    o->transform().setLocalScale(eng::Vec3{s, s, o->transform().localScale().z});
    o->transform().setLocalPosition(eng::Vec3{p0.x * (1 - f), p0.y * (1 - f), p0.z});
    t += eng::time().deltaTime();
    co_await eng::nextFrame();
  }
}

void Controller::Start2() {
  NewConnections();
  // The instruction, then what goes with what on this board, with Nilo telling it.
  float talk = 0;
  if (!instructionSound.empty())
    if (auto length = seams::sound().PlayNarration(instructionSound.name)) talk += *length;
  // The two lengths are added: a 3 second instruction and a 2 second group narration keep Nilo
  // talking for 5. A narration that gives no length adds nothing.
  talk += SayGroup();
  if (talk > 0) {
    Cheer("talk");
    talkRoutine_ = startRoutine(TalkFor(talk));
  }
  // The hand drags the first picture's cable to its partner, until the first connection.
  eng::Object* h = hand.get();
  LeftConnection* first = leftConnection(0);
  Hand* demo = h ? h->get<Hand>() : nullptr;
  if (!demo || !first) return;
  for (const auto& r : rightButtons)
    if (eng::SpriteRenderer* sr = r.get())
      if (auto* rc = sr->object().get<RightConnection>(); rc && rc->index == 0) {
        demo->HoldAndTravel(eng::Vec3{first->transform().position().xy(), 0}, eng::Vec3{sr->transform().position().xy(), 0}, 2);
        return;
      }
}

eng::Routine Controller::TalkFor(float seconds) {
  co_await eng::waitSeconds(seconds);
  Cheer("idle");
}

// Returns 0 before the first deal, for a group beyond the end of the narration list and for an
// empty clip, so callers can add the result unchecked.
float Controller::SayGroup() {
  if (currentGroup_ < 0 || currentGroup_ >= static_cast<int>(groupNarrations.size())) return 0;
  const std::string& clip = groupNarrations[static_cast<std::size_t>(currentGroup_)];
  if (clip.empty()) return 0;
  return seams::sound().PlayNarration(clip).value_or(0.f);
}

void Controller::Cheer(const char* animation) {
  eng::SkeletonAnimation* rig = niloAnim ? niloAnim->get<eng::SkeletonAnimation>() : nullptr;
  if (!rig) return;
  const std::string name = animation;
  if (name == "idle" || name == "talk") {
    rig->setAnimation(0, name, true);
    return;
  }
  // A TalkFor still waiting would switch to idle in the middle of this one-shot animation. Idle is
  // queued behind it instead.
  stopRoutine(talkRoutine_);
  rig->setAnimation(0, name, false);
  rig->addAnimation(0, "idle", true, 0);
}

void Controller::BeginDrag(int index) {
  leftIndex = index;
  if (eng::ParticleEmitter* sparks = sparkPart.get()) {
    // Moved before play, so that the sparks start at the cable's end and not where the last drag
    // left them.
    if (LeftConnection* lc = leftConnection(index)) sparks->transform().setPosition(eng::Vec3{lc->End(), 0});
    sparks->play();
  }
  // mss holds one sound only; overwriting it while a crackle plays would leave nothing to stop
  // that crackle with.
  seams::sound().StopSound(mss);
  mss = seams::sound().PlaySound(sparkSound, true, 1, 10, SoundEffect);
}

void Controller::StopSparks() {
  if (eng::ParticleEmitter* sparks = sparkPart.get()) sparks->stop();
  seams::sound().StopSound(mss);
  mss = {};
}

void Controller::Drop() {
  LeftConnection* lc = leftConnection(leftIndex);
  // Row 2 dropped on index 2 connects; on index 0 it springs back with a shake of the head, and on
  // -1 it just springs back. The test of lc also keeps two indices of -1 from passing as a match.
  if (lc && leftIndex == rightIndex) {
    // Dropped on the partner.
    if (eng::Object* h = hand.get()) {
      h->destroy();
      hand = {};
    }
    ++connectionCont;
    lc->MouseUpConnect(rightPos);
    if (Main* m = Main::Instance()) m->OnAnswerGoodCoinLevel(this);
    seams::rewards().StarsExplosionAt(15, rightPos, {0.5f, 25}, {0.8f, 1}, {0.3f, 1});
    // Narrations are listed by pair, not by row, so the row is turned back into the pair dealt to
    // it.
    const int pair = previousIndex[static_cast<std::size_t>(leftIndex)];
    if (pair >= 0 && pair < static_cast<int>(pairNarrations.size()) && !pairNarrations[static_cast<std::size_t>(pair)].empty())
      seams::sound().PlayNarration(pairNarrations[static_cast<std::size_t>(pair)]);
  } else if (lc) {
    lc->MouseUp();
    // On another picture Nilo shakes his head, without a word; on empty space nothing at all.
    if (rightIndex != -1) Cheer("wrong");
  }
  StopSparks();
  // Cleared last, as the code above still needs the row. LeftConnection refuses a new press until
  // this is -1.
  leftIndex = -1;
}

void Controller::Update2() {
  const eng::Input& in = eng::input();
  // Handled before the count below, so the drop that completes a board is noticed in the same
  // frame.
  if (in.pointerUp(0) && leftIndex != -1) Drop();

  // An empty deal has 0 connections for 0 rows and would pass as complete without the second test;
  // shutterBusy_ keeps a board from being counted while the next one is being brought in.
  if (connectionCont == rowsInPlay_ && rowsInPlay_ > 0 && !shutterBusy_) {
    ++gameCont;
    if (gameCont < iterations) {
      isTransitionDown = true;
      startRoutine(NextLevelRoutine());
    } else {
      End(true);
      // Keeps the finished board from being counted again on a later update.
      connectionCont = 0;
    }
  }

  // Deals the next board at once (an aid for checking the boards).
  if (in.keyDown(eng::Key::A) && eng::Engine::current().settings().developer && !shutterBusy_) startRoutine(NextLevelRoutine());

  MoveShutter();
}

// With finalMaskPosY 10 and a shutter time of 1, a timeCont of 0.25 puts y at -2.5 when closing
// and -7.5 when opening. Progress stops at 1, so a long frame cannot overshoot, and a time of zero
// jumps straight to the end. Between the two moves neither flag is set and timeCont stands still.
void Controller::MoveShutter() {
  if (!isTransitionDown && !isTransitionUp) return;
  timeCont += eng::time().deltaTime();
  const float p = transitionShutterTime > 0 ? std::min(timeCont / transitionShutterTime, 1.f) : 1.f;
  const float d = isTransitionDown ? finalMaskPosY * p : finalMaskPosY * (1 - p);
  if (eng::Object* shutter = iterationMask.get()) shutter->transform().setPosition(eng::Vec3{shutter->transform().position().x, -d, 0});
}

void Controller::LetGo() {
  if (LeftConnection* lc = leftConnection(leftIndex)) lc->MouseUp();
  StopSparks();
  leftIndex = -1;
}

void Controller::End2() {
  // Only the developer's W ends a game in the middle of a drag; the crackle must not outlast it.
  LetGo();
}

eng::Routine Controller::NextLevelRoutine() {
  // Set before the first wait, because Update2 and the developer key both test it before starting
  // this routine.
  shutterBusy_ = true;
  LetGo();  // a drag under way when the board is taken away (only the aid does that)
  Cheer("ok");
  if (Main* m = Main::Instance()) m->OnAnswerGoodLevel(this);
  // Update2 has set this already when a board was completed; the developer key has not.
  isTransitionDown = true;
  connectionCont = 0;
  seams::sound().PlayEffect(metalicBlind);
  co_await eng::waitSeconds(transitionShutterTime);
  // Dealt only after the closing time has passed, so the pictures change behind the shutter.
  // timeCont then restarts from 0 for the opening.
  NewConnections();
  timeCont = 0;
  isTransitionDown = false;
  co_await eng::waitSeconds(frezeeMaskTime);
  isTransitionUp = true;
  seams::sound().PlayEffect(metalicBlind);
  SayGroup();
  co_await eng::waitSeconds(transitionShutterTime);
  isTransitionUp = false;
  timeCont = 0;
  // Cleared last: until then the board counts as changing. With the default times that is about 1
  // + 0.5 + 1 = 2.5 seconds.
  shutterBusy_ = false;
}

void Controller::Restart2() {
  ManagerScenes::LoadScene("Bonding");
  seams::sound().StopType(SoundEffect);
}

}  // namespace Bonding
