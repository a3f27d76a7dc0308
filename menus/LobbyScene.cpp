#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/AutotranslatedText.h"
#include "menus/Lobby.h"
#include "menus/LobbyFriend.h"
#include "menus/MenuScenes.h"
#include "menus/SceneKit.h"
#include "presentation/Scenery.h"

namespace menus {

void buildLobby(eng::Scene&) {
  using eng::Vec2;
  kit::camera(eng::Color::rgb(0xA9D1FF));
  kit::sprite("Background", "menus/lobby_background", {0, 0}, -10).get<eng::SpriteRenderer>()->size = {13.34f, 7.5f};
  presentation::buildSkyClouds(4, 1.2f, 2.6f, -9);
  // The five friends stand in a row on the hills, breathing and blinking, each at its own
  // moment of the idle loop (spread over its three seconds), and answer a tap.
  const std::array<const char*, 5> cast = {"nilo", "brax", "keld", "suvi", "heli"};
  const std::array<float, 5> idleOffsets = {0.f, 1.15f, 2.3f, 0.6f, 1.7f};
  for (std::size_t i = 0; i < cast.size(); ++i) {
    const float x = -4.4f + 2.2f * static_cast<float>(i);
    // Keld, in the middle, stands further back on the hill, above the play button.
    const bool middle = i == 2;
    const float y = middle ? -1.75f : ((i % 2 == 0) ? -2.9f : -2.6f);
    eng::Object& friendObj = eng::Object::create(std::string("Cast_") + cast[i]);
    friendObj.transform().setLocalPosition({x, y, 0});
    friendObj.transform().setLocalScale(middle ? 0.72f : 0.85f);
    auto& rig = friendObj.add<eng::SkeletonAnimation>();
    rig.sortingOrder = static_cast<int>(i);
    rig.setRig(std::string("cast/") + cast[i]);
    // A finger finds the friend anywhere on its body: the rig stands on its feet at the origin.
    auto& body = friendObj.add<eng::BoxCollider2D>();
    body.setSize({1.8f, 2.8f});
    body.setOffset({0, 1.4f});
    auto& answer = friendObj.add<LobbyFriend>();
    answer.idleOffset = idleOffsets[i];
    answer.answerSound = {"FriendHello"};
  }

  eng::Object& ui = kit::canvas("Canvas", 10);
  auto& lobby = ui.add<Lobby>();
  lobby.BackgroundClip = {"MusicMenu"};
  lobby.LocutionClip = "Lobby_Greeting";
  kit::label(kit::rect("Title", ui, {0.5f, 1}, {900, 130}, {0, -90}), "Quorvalen", 104, eng::Color::rgb(0x174A8C));

  // The arrow and the word share the button side by side, the word in the space right of it.
  eng::Object& play = kit::image("Play", ui, "menus/lobby_play", {0.5f, 0}, {340, 150}, {0, 100});
  kit::image("Arrow", play, "menus/lobby_play_arrow", {0.5f, 0.5f}, {60, 70}, {-102, 0}).get<eng::Image>()->raycastTarget = false;
  eng::Text& word = kit::label(play, "Play", 52, eng::Color::white());
  word.minFontSize = 36;
  eng::RectTransform::of(word.object()).place({0.5f, 0.5f}, {210, 90}, {43, 0});
  auto& tr = word.object().add<AutotranslatedText>();
  tr.translations = {{"es", "Jugar"}, {"la", "Jugar"}, {"en", "Play"},     {"de", "Spielen"}, {"fr", "Jouer"},
                     {"pt", "Jogar"}, {"ru", "Играть"}, {"it", "Gioca"}, {"ko", "놀기"}};
  kit::onClick(play, lobby, &Lobby::PlayMenu);
}

}  // namespace menus
