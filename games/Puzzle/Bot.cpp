/*
 * Plays the gallery through simulated pointer input and counts what happens. Play runs as one
 * routine: for each difficulty it taps an open picture, taps the difficulty's button, then calls
 * Carry until the board has no pieces left. The helpers turn game state into screen points, and a
 * missing point ends the run with a reason. Since the scene can change during any wait, the
 * controller and the board are looked up again after waiting.
 */
#include "games/Puzzle/Bot.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "games/BotMoves.h"
#include "games/Puzzle/Controller.h"
#include "games/Puzzle/PiecesMenuItem.h"
#include "games/Puzzle/Puzzle.h"
#include "games/TouchPoint.h"

namespace Puzzle {
namespace {

// One move per frame, so the pointer crosses the screen in 12 small steps instead of jumping.
constexpr int kCarrySteps = 12;

/// The first gallery slot that shows an open picture.
eng::Object* openSlot(const Controller& c) {
  // Openness is read from what the slot shows: a sprite that is neither empty nor the locked
  // picture. The tap goes to the image's parent, so that is what is returned; null means nothing
  // is open.
  for (const auto& ref : c.imageMenuImages)
    if (const eng::Image* img = ref.get(); img && !img->sprite.empty() && img->sprite != c.lockedPuzzle)
      return img->object().parent();
  return nullptr;
}

/// The list entry shown highest in the list's view, or null.
const PiecesMenuItem* topEntry(const Puzzle& board) {
  const eng::Object* list = board.scroll ? &board.scroll->object() : nullptr;
  const auto* view = list ? list->get<eng::RectTransform>() : nullptr;
  if (!view) return nullptr;
  const eng::Rect v = view->screenRect();
  const PiecesMenuItem* best = nullptr;
  float bestY = 0;
  for (const auto& ref : board.menuItems) {
    const eng::Object* entry = ref.get();
    // A used entry can still be in menuItems while it waits to be destroyed.
    if (!entry || entry->destroyPending()) continue;
    const auto* rt = entry->get<eng::RectTransform>();
    const auto* item = entry->get<PiecesMenuItem>();
    if (!rt || !item) continue;
    const eng::Vec2 c = rt->screenRect().center();
    // Carry presses at this centre, so an entry whose centre is scrolled out of view cannot be
    // taken.
    if (!v.contains(c)) continue;
    // Screen y grows upwards, so the largest y is the highest entry.
    if (!best || c.y > bestY) best = item, bestY = c.y;
  }
  return best;
}

// Answers nothing when there is no main camera, the id is out of range or the slot is gone.
std::optional<eng::Vec2> slotOnScreen(const Puzzle& board, int id) {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam || id < 0 || id >= static_cast<int>(board.slots.size())) return std::nullopt;
  const eng::Object* slot = board.slots[static_cast<std::size_t>(id)].get();
  if (!slot) return std::nullopt;
  return cam->worldToScreen(slot->transform().position().xy());
}

}  // namespace

void Bot::start() {
  game::claimRun(runsTheScene, "Puzzle bot");
  startRoutine(Play());
}

void Bot::finish(bool won, const char* why) {
  game::finishRun(runsTheScene, "Puzzle bot", won, why);
}

eng::Routine Bot::Carry(eng::Vec2 from, eng::Vec2 to) {
  eng::input().press(from);
  // held still until the entry lets the piece out
  co_await eng::waitFrames(PiecesMenuItem::kJudgeStep + 2);
  for (int s = 1; s <= kCarrySteps; ++s) {
    // At the last step s / kCarrySteps is 12 / 12 = 1, so the pointer is already on the target a
    // frame before it lets go.
    eng::input().move(eng::Vec2::lerp(from, to, static_cast<float>(s) / kCarrySteps));
    co_await eng::nextFrame();
  }
  eng::input().release(to);
  co_await eng::nextFrame();
}

eng::Routine Bot::Play() {
  co_await eng::waitSeconds(1.0);  // a child looks at the gallery first
  if (!controller) {
    finish(false, "no gallery in the scene");
    co_return;
  }
  if (runsTheScene && !openSlot(*controller) && !controller->items.empty() && !controller->imageMenuImages.empty()) {
    // A new profile has won no picture yet. Played alone, the gallery shows its first picture
    // for this run only, so the demo has something to put together; the profile is not touched.
    eng::log::info("Puzzle bot: no picture is open in this profile; the first one is shown for this run only");
    // Both changes are needed: openSlot looks at the slot's sprite, while
    // Controller::SelectPuzzleImage accepts the tap only for an unlocked item with that same
    // picture.
    controller->items.front().unlocked = true;
    if (eng::Image* first = controller->imageMenuImages.front().get()) first->sprite = controller->items.front().puzzleImage;
  }
  for (int difficulty : difficulties) {
    eng::Object* slot = controller ? openSlot(*controller) : nullptr;
    const std::optional<eng::Vec2> at = slot ? game::touchPoint(*slot) : std::nullopt;
    if (!at) {
      finish(false, "no picture is open in this profile");
      co_return;
    }
    co_await game::tap(*at);
    eng::Object* popUp = controller ? controller->difficultyPopUp.get() : nullptr;
    if (!popUp || !popUp->activeInHierarchy()) {
      finish(false, "a tap on an open picture did not offer the difficulties");
      co_return;
    }
    co_await eng::waitSeconds(0.5);
    eng::Object* button = popUp->find("Panel/Difficulty" + std::to_string(difficulty));
    const std::optional<eng::Vec2> choice = button ? game::touchPoint(*button) : std::nullopt;
    if (!choice) {
      finish(false, "the pop-up has no button for the difficulty");
      co_return;
    }
    co_await game::tap(*choice);
    co_await eng::waitFrames(2);  // the board is cut on its first frame
    int tries = 0;
    while (controller && controller->puzzle && controller->puzzle->remainingPieces > 0) {
      const Puzzle& board = *controller->puzzle;
      const PiecesMenuItem* entry = topEntry(board);
      const std::optional<eng::Vec2> to = entry ? slotOnScreen(board, entry->id) : std::nullopt;
      // Allows three carries per list entry, so drops that keep missing cannot loop forever: with
      // 4 entries the 13th try ends the run.
      if (!entry || !to || ++tries > 3 * static_cast<int>(board.menuItems.size())) {
        finish(false, "a piece could not be taken from the list to its place");
        co_return;
      }
      // Copied before the carry, because the board may be gone by the time it ends; `board` and
      // `entry` must not be used after that wait.
      const int before = board.remainingPieces;
      co_await Carry(entry->object().get<eng::RectTransform>()->screenRect().center(), *to);
      if (!controller || !controller->puzzle) break;
      // A drop counts as placed only if the number of remaining pieces went down.
      if (controller->puzzle->remainingPieces < before) ++piecesPlaced;
      else ++wrongDrops;
      co_await eng::waitSeconds(0.3);
    }
    // the cheering, then the gallery again
    co_await eng::waitUntil([this] { return !controller || (!controller->puzzle && !controller->finishing()); });
    // Leaves boardsDone short of the number of difficulties, which the check after the loop
    // reports as a failure.
    if (!controller) break;
    ++boardsDone;
    co_await eng::waitSeconds(0.5);
  }
  if (boardsDone != static_cast<int>(difficulties.size())) {
    finish(false, "the gallery went away before every board was done");
    co_return;
  }
  finish(true, "every board is done and the gallery is back");
}

}  // namespace Puzzle
