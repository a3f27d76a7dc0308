#pragma once
// The jigsaw gallery in the real game (root, side menu, build list) on an in-memory profile,
// played by pointer input as a child would: tap a picture, tap a difficulty, drag pieces from
// the list onto the board.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "games/Puzzle/Controller.h"
#include "games/Puzzle/PiecesMenuItem.h"
#include "games/Puzzle/Puzzle.h"
#include "tests/game/NavigationFixture.h"

namespace test {

class Gallery : public Navigation {
 protected:
  /// Opens the gallery with these jigsaw flags set.
  void open(const std::vector<int>& flags = {}) {
    for (int f : flags) (*profile.puzzleLock)[static_cast<std::size_t>(f)] = true;
    startAt("Puzzle");
  }
  Puzzle::Controller* controller() const {
    eng::Object* root = find("Puzzle");
    return root ? root->get<Puzzle::Controller>() : nullptr;
  }
  Puzzle::Puzzle* board() const {
    Puzzle::Controller* c = controller();
    return c ? c->puzzle.get() : nullptr;
  }
  /// Taps gallery picture i.
  void tapPicture(int i) { tap("Gallery/Slot" + std::to_string(i)); }
  /// Taps a picture, then a difficulty of the pop-up; the board has had its first frame.
  void play(int picture, int difficulty) {
    tapPicture(picture);
    frames(20);  // the pop-up grows in
    tap("PopUp/Panel/Difficulty" + std::to_string(difficulty));
    frames(2);
  }
  /// The screen point of a list entry's middle, and of the slot of piece `id`.
  eng::Vec2 entryPoint(int id) const {
    eng::Object* entry = board()->menuItems[static_cast<std::size_t>(id)].get();
    return entry->get<eng::RectTransform>()->screenRect().center();
  }
  eng::Vec2 slotPoint(int id) const {
    eng::Object* slot = board()->slots[static_cast<std::size_t>(id)].get();
    return eng::Camera::main()->worldToScreen(slot->transform().position().xy());
  }
  /// The id of the entry shown highest in the list, or -1.
  int topEntry() const {
    const eng::Rect view = board()->scroll->object().get<eng::RectTransform>()->screenRect();
    int best = -1;
    float bestY = -1;
    for (std::size_t i = 0; i < board()->menuItems.size(); ++i) {
      eng::Object* e = board()->menuItems[i].get();
      if (!e || e->destroyPending()) continue;
      const eng::Vec2 c = e->get<eng::RectTransform>()->screenRect().center();
      if (view.contains(c) && c.y > bestY) best = static_cast<int>(i), bestY = c.y;
    }
    return best;
  }
  /// A finger presses at `from`, stays `hold` frames, slides to `to` in `steps` moves and lifts.
  void carry(eng::Vec2 from, eng::Vec2 to, int hold = 6, int steps = 10) {
    engine->input().press(from);
    frames(hold);
    for (int s = 1; s <= steps; ++s) {
      engine->input().move(eng::Vec2::lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
      frames(1);
    }
    engine->input().release(to);
    frames(1);
  }
  /// Puts piece `id` (shown in the list) in its own slot.
  void place(int id) { carry(entryPoint(id), slotPoint(id)); }
  /// Places every piece, topmost entry first.
  void placeAll() {
    for (int guard = 0; guard < 64 && board() && board()->remainingPieces > 0; ++guard) {
      const int id = topEntry();
      ASSERT_GE(id, 0) << "no piece in view";
      place(id);
      frames(2);
    }
  }
  eng::Renderer& renderer() { return engine->service<eng::Renderer>(); }
  /// Draws the frame and writes it to the temporary folder ("quorvalen-screens") for a person to see.
  void shoot(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / "quorvalen-screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer().saveScreenshot((dir / (name + ".png")).string())) << name;
  }
};

}  // namespace test
