/*
 * Keeps one table for the whole program, from scene name to the function that puts that scene's
 * bot on an object. registerBots() fills it, and must run before find() can return anything but
 * null for these scenes. The caller then invokes the factory with a host object, and the factory
 * passes it on to the game's own playInStory().
 */
#include "games/Bots.h"

#include <map>

#include "games/Areas/Bot.h"
#include "games/Battleships/Bot.h"
#include "games/BattleshipsWorld/Bot.h"
#include "games/Bonding/Bot.h"
#include "games/Build/Bot.h"
#include "games/ColorCreator/Bot.h"
#include "games/Crossword/Bot.h"
#include "games/Directions/Bot.h"
#include "games/FindPairs/Bot.h"
#include "games/FireMan/Bot.h"
#include "games/FireStation/Bot.h"
#include "games/Helicopter/Bot.h"
#include "games/Labyrinth/Bot.h"
#include "games/MatchRotation/Bot.h"
#include "games/Racing/Bot.h"
#include "games/ShopList/Bot.h"
#include "games/SleepSheep/Bot.h"
#include "games/Tamagochi/Bot.h"
#include "games/TidyUp/Bot.h"
#include "games/Topos/Bot.h"
#include "games/Tracing/Bot.h"

namespace game {
namespace {
// The table is built on first use, so it exists however early add() is called. std::less<> lets
// find() search with a string_view without making a string.
std::map<std::string, BotFactory, std::less<>>& registry() {
  static std::map<std::string, BotFactory, std::less<>> bots;
  return bots;
}
}  // namespace

// Assigning through operator[] means the later of two registrations for a scene wins.
void Bots::add(std::string scene, BotFactory factory) { registry()[std::move(scene)] = std::move(factory); }

// The pointer leads into the table itself: adding other scenes leaves it valid, but clear() makes
// it dangle, so don't keep it across that call.
const BotFactory* Bots::find(std::string_view scene) {
  auto it = registry().find(scene);
  return it == registry().end() ? nullptr : &it->second;
}

void Bots::clear() { registry().clear(); }

void registerBots() {
  // One line per game bot, as the games are built.
  Bots::add("Labyrinth", [](eng::Object& host) { Labyrinth::Bot::playInStory(host); });
  Bots::add("Crosswords", [](eng::Object& host) { Crossword::Bot::playInStory(host); });
  Bots::add("Directions", [](eng::Object& host) { Directions::Bot::playInStory(host); });
  Bots::add("FireStation", [](eng::Object& host) { FireStation::Bot::playInStory(host); });
  Bots::add("Topos", [](eng::Object& host) { Topos::Bot::playInStory(host); });
  Bots::add("Bonding", [](eng::Object& host) { Bonding::Bot::playInStory(host); });
  // The key is the scene's name, not the namespace: here 'PaintShopping' leads to ShopList, and
  // further down 'Memory' leads to FindPairs.
  Bots::add("PaintShopping", [](eng::Object& host) { ShopList::Bot::playInStory(host); });
  Bots::add("Tamagochi", [](eng::Object& host) { Tamagochi::Bot::playInStory(host); });
  Bots::add("Tracing", [](eng::Object& host) { Tracing::Bot::playInStory(host); });
  Bots::add("Build", [](eng::Object& host) { Build::Bot::playInStory(host); });
  Bots::add("Racing", [](eng::Object& host) { Racing::Bot::playInStory(host); });
  Bots::add("SleepSheep", [](eng::Object& host) { SleepSheep::Bot::playInStory(host); });
  Bots::add("ColorCreator", [](eng::Object& host) { ColorCreator::Bot::playInStory(host); });
  Bots::add("Areas", [](eng::Object& host) { Areas::Bot::playInStory(host); });
  Bots::add("FireMan", [](eng::Object& host) { FireMan::Bot::playInStory(host); });
  Bots::add("Memory", [](eng::Object& host) { FindPairs::Bot::playInStory(host); });
  Bots::add("Rotation", [](eng::Object& host) { MatchRotation::Bot::playInStory(host); });
  Bots::add("TidyUp&Clean", [](eng::Object& host) { TidyUp::Bot::playInStory(host); });
  Bots::add("Helicopter", [](eng::Object& host) { Helicopter::Bot::playInStory(host); });
  // Keys are compared whole, so this one and 'Battleships' cannot be taken for each other.
  Bots::add("BattleshipsWorld", [](eng::Object& host) { BattleshipsWorld::Bot::playInStory(host); });
  Bots::add("Battleships", [](eng::Object& host) { Battleships::Bot::playInStory(host); });
}

}  // namespace game
