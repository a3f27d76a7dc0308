/*
 * Holds the words of the parents' corner in eight languages and picks one by text and language
 * code. Each row of the table is one text and each column one language; cornerText turns the code
 * into a column and the CornerText value into a row. Nothing is computed from names, so the order
 * of the rows must follow the enumerators and the order of the cells must follow kColumns.
 */
#include "menus/ParentsCornerTexts.h"

#include <array>
#include <string_view>

namespace {

// Columns: es en de fr pt ru it ko.
constexpr std::array<std::string_view, 8> kColumns = {"es", "en", "de", "fr", "pt", "ru", "it", "ko"};
using Row = std::array<std::string, 8>;

// The table is built on the first call and lives until the program ends, which is what lets
// cornerText hand out references into it.
const std::array<Row, 18>& table() {
  // A new text needs a row at the place of its enumerator and a larger count in both array types.
  // Too many rows do not compile, but a row with fewer than eight cells does, and its last
  // languages then show empty text.
  static const std::array<Row, 18> rows = {{
      {"Rincón de los padres", "Parents' corner", "Für Eltern", "Coin des parents", "Cantinho dos pais", "Для родителей",
       "Angolo dei genitori", "부모님 코너"},
      {"Juegos ganados", "Games won", "Gewonnene Spiele", "Jeux gagnés", "Jogos ganhos", "Пройденные игры", "Giochi vinti",
       "이긴 게임"},
      {"Dibujos abiertos", "Pictures open", "Offene Bilder", "Images ouvertes", "Imagens abertas", "Открытые картинки",
       "Immagini aperte", "열린 그림"},
      {"Música", "Music", "Musik", "Musique", "Música", "Музыка", "Musica", "음악"},
      {"Efectos", "Effects", "Effekte", "Effets", "Efeitos", "Эффекты", "Effetti", "효과음"},
      {"Voces", "Voices", "Stimmen", "Voix", "Vozes", "Голоса", "Voci", "목소리"},
      {"Sonido", "Sound", "Ton", "Son", "Som", "Звук", "Suono", "소리"},
      {"Idioma", "Language", "Sprache", "Langue", "Idioma", "Язык", "Lingua", "언어"},
      {"Menú", "Menu", "Menü", "Menu", "Menu", "Меню", "Menu", "메뉴"},
      {"Lateral", "Side", "Seite", "Côté", "Lateral", "Сбоку", "Laterale", "옆"},
      {"Arriba", "Top", "Oben", "En haut", "Em cima", "Сверху", "In alto", "위"},
      {"Borrar progreso", "Erase progress", "Fortschritt löschen", "Effacer la progression", "Apagar progresso",
       "Стереть прогресс", "Cancella progressi", "진행 삭제"},
      {"¿Borrar todas las victorias y los dibujos?", "Erase every win and every picture?", "Alle Siege und Bilder löschen?",
       "Effacer toutes les victoires et les images ?", "Apagar todas as vitórias e imagens?", "Стереть все победы и картинки?",
       "Cancellare tutte le vittorie e le immagini?", "모든 승리와 그림을 지울까요?"},
      {"Borrar", "Erase", "Löschen", "Effacer", "Apagar", "Стереть", "Cancella", "지우기"},
      {"Conservar", "Keep", "Behalten", "Garder", "Manter", "Оставить", "Tieni", "유지"},
      {"Salir del juego", "Quit the game", "Spiel beenden", "Quitter le jeu", "Sair do jogo", "Выйти из игры", "Esci dal gioco",
       "게임 종료"},
      {"El progreso no se guarda. Libera espacio en el dispositivo: el juego lo volverá a intentar.",
       "Progress is not being saved. Free some space on the device: the game will try again.",
       "Der Fortschritt wird nicht gespeichert. Geben Sie Speicher frei: das Spiel versucht es erneut.",
       "La progression n'est pas enregistrée. Libérez de l'espace : le jeu réessaiera.",
       "O progresso não está a ser guardado. Liberte espaço no aparelho: o jogo tentará de novo.",
       "Прогресс не сохраняется. Освободите место на устройстве: игра попробует снова.",
       "I progressi non vengono salvati. Libera spazio sul dispositivo: il gioco riproverà.",
       "진행이 저장되지 않습니다. 저장 공간을 비우면 게임이 다시 시도합니다."},
      {"No se ha borrado nada: no se pudo guardar la copia del progreso.", "Nothing was erased: the backup could not be written.",
       "Nichts gelöscht: die Sicherung ließ sich nicht schreiben.", "Rien n'a été effacé : la sauvegarde a échoué.",
       "Nada foi apagado: a cópia de segurança falhou.", "Ничего не стёрто: не удалось сохранить копию.",
       "Nulla è stato cancellato: la copia non è riuscita.", "백업을 만들 수 없어 아무것도 지우지 않았습니다."},
  }};
  return rows;
}

}  // namespace

// Gives the text for a language code, compared exactly and in lower case. The value of what is
// used as a row index without a range check, so it has to lie between 0 and 17.
const std::string& cornerText(CornerText what, const std::string& code) {
  // "la" has no column of its own and reads the Spanish one. The view points into the caller's
  // string, which outlives this call.
  const std::string_view lookup = code == "la" ? std::string_view("es") : std::string_view(code);
  // Stays at 1 when no column matches, so an unknown or empty code gives English.
  std::size_t column = 1;  // English
  for (std::size_t i = 0; i < kColumns.size(); ++i)
    if (kColumns[i] == lookup) column = i;
  // A value of 3 with the code "de" reads row 3, column 2: "Musik". With "la" the same row gives
  // column 0, "Música".
  return table()[static_cast<std::size_t>(what)][column];
}
