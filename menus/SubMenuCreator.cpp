/*
 * Keeps the game buttons in step with the chosen chapter. awake makes this object reachable for
 * the buttons, start begins the sound and dresses them, and their presses and releases come back
 * through ButtClick and ButtUp to swap pictures. The static index, set by a chapter button before
 * this scene loads, selects the entry of subMenus.
 */
#include "menus/SubMenuCreator.h"

#include "core/seams/SideMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/SubMenuButton.h"
#include "presentation/GameTransition.h"

// Chapter 3 uses child 1 at positions 0 and 2, chapters 1 and 2 use it at positions 1 and 4;
// elsewhere these positions use child 0. Position 3 has no variant.
int SubMenuCreator::VariantChild(int chapter, int position) {
  switch (position) {
    case 0:
    case 2:
      return chapter == 3 ? 1 : 0;
    case 1:
    case 4:
      return (chapter == 1 || chapter == 2) ? 1 : 0;
    default:
      return -1;
  }
}

void SubMenuCreator::awake() {
  SubMenuButton::subMenuCreator = *this;
  GameTransition::characters = Characters::Extra;
}

void SubMenuCreator::start() {
  seams::sideMenu().OnStartLevel(nullptr);
  seams::sound().PlayBackground(backgroundSound);
  seams::sound().PlayNarration(narrationClip);
  // A negative index leaves the buttons as they were built, without the error that chapter() would
  // log.
  if (index >= 0) SetButtons();
}

void SubMenuCreator::update() {
  // Developer keys, only with --dev: 1 to 4 choose a chapter without redrawing, Space redraws.
  if (!eng::Engine::current().settings().developer) return;
  const eng::Input& in = eng::input();
  const eng::Key keys[] = {eng::Key::Num1, eng::Key::Num2, eng::Key::Num3, eng::Key::Num4};
  for (int k = 0; k < 4; ++k)
    if (in.keyDown(keys[k])) index = k;
  if (in.keyDown(eng::Key::Space)) SetButtons();
}

const SubMenuData* SubMenuCreator::chapter() const {
  if (index < 0 || index >= static_cast<int>(subMenus.size())) {
    eng::log::error("Sub-menu: chapter {} does not exist (0 to 3); the buttons keep their pictures", index);
    return nullptr;
  }
  return &subMenus[static_cast<std::size_t>(index)];
}

void SubMenuCreator::SetButtons() {
  const SubMenuData* data = chapter();
  if (!data) return;
  for (int p = 0; p < kButtons; ++p) {
    eng::SpriteRenderer* r = buttons[static_cast<std::size_t>(p)].get();
    if (!r) continue;
    r->sprite = data->spriteButtons[static_cast<std::size_t>(p)];
    // Relies on the variants being the button's first two children: a child placed before them
    // would receive a badge picture. An empty name leaves the badge's picture alone.
    for (std::size_t v = 0; v < data->variants.size(); ++v)
      if (eng::Object* badge = r->object().child(v); badge && !data->variants[v].empty())
        if (auto* picture = badge->get<eng::SpriteRenderer>()) picture->sprite = data->variants[v];
    // Positions 0 and 1 keep their blocker in the state the scene gave it.
    if (p >= 2)
      if (eng::Object* blocker = r->object().find("Blocker")) blocker->setActive(false);
    HardCodedAnim(p);
  }
}

// SetButtons gives both badges a picture; this makes one of them visible. For button 0 of chapter
// 3 that is child 1.
void SubMenuCreator::HardCodedAnim(int i) {
  if (i < 0 || i >= kButtons) return;
  eng::SpriteRenderer* r = buttons[static_cast<std::size_t>(i)].get();
  const int child = VariantChild(index, i);
  if (!r || child < 0) return;
  if (eng::Object* variant = r->object().child(static_cast<std::size_t>(child))) variant->setActive(true);
}

void SubMenuCreator::ButtClick(int currIndex) {
  const SubMenuData* data = chapter();
  if (!data || currIndex < 0 || currIndex >= kButtons) return;
  // Pressed pictures follow the five normal ones, so button 2 takes entry 7.
  if (eng::SpriteRenderer* r = buttons[static_cast<std::size_t>(currIndex)].get())
    r->sprite = data->spriteButtons[static_cast<std::size_t>(currIndex + 5)];
  buttonIndex = currIndex;
}

void SubMenuCreator::ButtUp(int currIndex) {
  const SubMenuData* data = chapter();
  if (!data || currIndex < 0 || currIndex >= kButtons) return;
  if (eng::SpriteRenderer* r = buttons[static_cast<std::size_t>(currIndex)].get())
    r->sprite = data->spriteButtons[static_cast<std::size_t>(currIndex)];
}
