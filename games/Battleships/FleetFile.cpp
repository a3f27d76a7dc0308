/*
 * Turns the duel's settings text into a Tuning, line by line, reporting and leaving out what it
 * cannot use. Single values are stored as they are read, while boats are collected with their line
 * numbers and checked in a second pass, because the board's size may come after them. The number
 * of solo shots is settled last, against the fleet that was accepted.
 */
#include "games/Battleships/FleetFile.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"
#include "engine/io/WordLines.h"

namespace Battleships {
int Tuning::totalHits() const {
  int n = 0;
  for (const ShipModel& m : shipModels) n += m.size * m.amount;
  return n;
}

Tuning parseTuning(std::string_view text, std::string_view file) {
  Tuning t;
  struct Line {
    int line, size, amount;
  };
  std::vector<Line> ships;
  auto refuse = [&](int line, const std::string& field, std::string_view why) {
    eng::log::error("Battleships: {} line {}: field '{}': {}; left out", file, line, eng::io::printable(field), why);
  };
  int n = 0;
  for (const std::string& raw : eng::io::linesOf(text)) {
    // Blank lines are counted too, so the number in a message matches the text.
    ++n;
    const std::vector<std::string> w = eng::io::wordsOf(raw);
    if (w.empty()) continue;
    const std::string& key = w[0];
    if (key == "ship") {
      // The length and the amount are both required, so the words must be exactly three.
      if (w.size() != 3) {
        refuse(n, "ship", "a ship is \"ship <length> <amount>\"");
        continue;
      }
      std::optional<int> size = eng::io::integer(w[1], 1, kLongestShip);
      std::optional<int> amount = eng::io::integer(w[2], 1, 9);
      if (!size)
        refuse(n, "length", "a whole number from 1 to " + std::to_string(kLongestShip));
      else if (!amount)
        refuse(n, "amount", "a whole number from 1 to 9");
      else
        ships.push_back({n, *size, *amount});
      continue;
    }
    if (w.size() != 2) {
      refuse(n, key, "one value after the name");
      continue;
    }
    if (key == "size") {
      // A refused value leaves the setting as it was: the default, or the value from an earlier
      // valid line. When a name is repeated, the last valid line wins.
      if (std::optional<int> v = eng::io::integer(w[1], 3, 8)) t.size = *v;
      else refuse(n, key, "a whole number from 3 to 8");
    } else if (key == "soloTries") {
      if (std::optional<int> v = eng::io::integer(w[1], 1, 64)) t.soloTries = *v;
      else refuse(n, key, "a whole number from 1 to 64");
    } else if (key == "spacing") {
      if (std::optional<float> v = eng::io::decimal(w[1], 0, 20)) t.spacing = *v;
      else refuse(n, key, "a number from 0 to 20");
    } else if (key == "cellOffsetTime") {
      if (std::optional<float> v = eng::io::decimal(w[1], 0, 1)) t.cellOffsetTime = *v;
      else refuse(n, key, "a number of seconds from 0 to 1");
    } else if (key == "computerDelay") {
      if (std::optional<float> v = eng::io::decimal(w[1], 0, 5)) t.computerDelay = *v;
      else refuse(n, key, "a number of seconds from 0 to 5");
    } else {
      refuse(n, key, "not a setting of the duel (size, soloTries, spacing, cellOffsetTime, computerDelay, ship)");
    }
  }
  // The fleet is checked against the board once the board's size is known, wherever it was set.
  const int room = t.size * t.size / 2;
  int cells = 0;
  for (const Line& s : ships) {
    // A longer boat could not lie on the board in either direction.
    if (s.size > t.size) {
      refuse(s.line, "length", "longer than the board's " + std::to_string(t.size) + " cells");
      continue;
    }
    // A board of 5 has room for 12 boat cells, 25 halved and rounded down. After two boats of 3,
    // two of 4 would make 14 and the whole line is dropped; a smaller boat on a later line may
    // still fit.
    if (cells + s.size * s.amount > room) {
      refuse(s.line, "amount", "the fleet would fill more than half of the board");
      continue;
    }
    cells += s.size * s.amount;
    const std::string length = std::to_string(s.size);
    t.shipModels.push_back({"battleships/ship_" + length, "battleships/ship_keld_" + length, s.size, s.amount});
  }
  // A game alone needs at least one shot for each boat cell: 5 shots against 7 cells are raised to
  // 7.
  if (!t.shipModels.empty() && t.soloTries < cells) {
    eng::log::warn("Battleships: {}: {} shots cannot sink {} ship cells; a game alone gets {}", file, t.soloTries, cells, cells);
    t.soloTries = cells;
  }
  return t;
}

Tuning loadTuning(std::string_view resource) {
  std::optional<std::string> text = eng::resources::readText(resource);
  if (!text) {
    eng::log::error("Battleships: no settings '{}', so there is no fleet to play with", resource);
    // Without the text the caller still gets a Tuning, holding just its defaults.
    Tuning t;
    return t;
  }
  return parseTuning(*text, resource);
}

}  // namespace Battleships
