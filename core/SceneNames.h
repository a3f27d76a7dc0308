#pragma once
// The scene names of the twenty games by gameID (chapter x 5 + position), the names every
// load, restart and win record uses, the chapters' names, and the menus loaded by name.
#include <array>
#include <string_view>

inline constexpr int kGameCount = 20;
inline constexpr int kScenesPerChapter = 5;

/// The four chapters by index; their narrations and title pictures are named after them.
inline constexpr std::array<std::string_view, kGameCount / kScenesPerChapter> kChapterNames = {
    "ProblemWithThePipes", "Suvi'sLetter", "DayOfMaintenance", "TheGreatStorm"};

inline constexpr std::array<std::string_view, kGameCount> kGameSceneNames = {
    "Labyrinth", "FireStation",      "Topos",        "Bonding",       "Tamagochi",     // chapter 0
    "Tracing",   "Crosswords",       "Directions",   "Racing",        "SleepSheep",    // chapter 1
    "PaintShopping", "ColorCreator", "Areas",        "Build",         "TidyUp&Clean",  // chapter 2
    "Memory",    "BattleshipsWorld", "FireMan",      "Rotation",      "Helicopter",    // chapter 3
};

/// True for a gameID that belongs to a chapter (0 to 19).
constexpr bool isChapterGame(int gameID) { return gameID >= 0 && gameID < kGameCount; }
/// True for a chapter's closing scene (position 4).
constexpr bool isClosingScene(int gameID) { return gameID % kScenesPerChapter == kScenesPerChapter - 1; }
