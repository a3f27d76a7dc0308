#pragma once
// The parents' corner's words in the game's languages. Latin shows the Spanish ones, as the
// chapter titles and the gate do.
#include <string>

enum class CornerText {
  Title, Progress, Pictures, Music, Effects, Voices, Sound, Language, Menu, SideMenu, TopMenu,
  Erase, EraseAsk, EraseYes, EraseNo, Quit, NotSaved, NotErased,
};

/// The text in the language of the code; English for a code the game does not have.
const std::string& cornerText(CornerText what, const std::string& code);
