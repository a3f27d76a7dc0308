/*
 * Turns the text list of groups into a PairGroups, one line at a time. loadGroups() reads the
 * resource and passes it to parseGroups(), which feeds numbered lines to a Reader and takes the
 * result from finish(). The Reader collects pairs in one open group, which reaches the output only
 * when the next 'group' line or finish() closes it. Problems are logged and the bad part dropped,
 * so the caller gets what was readable, possibly an empty list.
 */
#include "games/Bonding/PairGroups.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/Printable.h"
#include "engine/io/Resources.h"

namespace Bonding {
namespace {

constexpr std::string_view kArtFolder = "bonding/";

/// A picture's name in the file: lower-case words and folders, nothing that climbs out.
bool plainPictureName(const std::string& name) {
  // The character test below lets '/' through, so misplaced slashes are caught here; dots fail
  // that test, which refuses '../x'.
  if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/'; });
}

/// A narration clip's name: what the narration files allow.
bool plainClipName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '&' ||
           c == '\'';
  });
}

// Two flags steer the reading: open_ means current_ is collecting pairs, skipping_ means the last
// 'group' line was refused. They are never both set between lines, because group() closes the old
// group first and sets open_ only once the new header has passed.
class Reader {
 public:
  Reader(std::string_view file, int rows) : file_(file), rows_(rows) {}

  // Fields are split at white space, and '#' starts a comment only at the beginning of a line:
  // 'pair a b # note' gives four fields and is refused.
  void line(int number, const std::string& text) {
    number_ = number;
    std::istringstream words(text);
    std::string keyword;
    if (!(words >> keyword) || keyword[0] == '#') return;
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    if (keyword == "group")
      group(fields);
    else if (keyword == "pair")
      pair(fields);
    else
      error("the line", fmt::format("'{}' is neither 'group' nor 'pair'", eng::io::printable(keyword)));
  }

  PairGroups finish() {
    // The last group has no 'group' line after it, so it must be closed here, before the list is
    // tested for being empty.
    closeGroup();
    if (out_.groups.empty()) eng::log::error("Bonding groups '{}': no group holds a pair, so there is no board to deal", file_);
    // This empties the Reader's result, so finish() is the last call on a Reader.
    return std::move(out_);
  }

 private:
  void group(const std::vector<std::string>& fields) {
    // The previous group is stored even when the new header turns out to be broken.
    closeGroup();
    // A group that cannot be read takes its pairs with it, without a line for each of them.
    skipping_ = true;
    if (fields.empty() || fields.size() > 2) {
      error("group", fmt::format("expected a name and at most a narration clip, got {} words", fields.size()), "the group");
      return;
    }
    if (!plainClipName(fields[0])) {
      error("group name", fmt::format("'{}' is not a plain name", eng::io::printable(fields[0])), "the group");
      return;
    }
    if (fields.size() == 2 && !plainClipName(fields[1])) {
      error("group narration", fmt::format("'{}' is not a clip name", eng::io::printable(fields[1])), "the group");
      return;
    }
    skipping_ = false;
    open_ = true;
    // The whole record is replaced, so no pair or narration of an earlier group carries over.
    current_ = {fields[0], fields.size() == 2 ? fields[1] : std::string(), {}};
  }

  void pair(const std::vector<std::string>& fields) {
    if (skipping_) return;
    if (!open_) {
      error("pair", "comes before any 'group' line");
      return;
    }
    if (fields.size() < 2 || fields.size() > 3) {
      error("pair", fmt::format("expected a left picture, a right picture and at most a narration clip, got {} words", fields.size()));
      return;
    }
    // Built apart and added only after the last check, so a refused line leaves the open group
    // untouched.
    PicturePair p;
    if (!picture("left picture", fields[0], p.left) || !picture("right picture", fields[1], p.right)) return;
    if (fields.size() == 3) {
      if (!plainClipName(fields[2])) {
        error("pair narration", fmt::format("'{}' is not a clip name", eng::io::printable(fields[2])));
        return;
      }
      p.narration = fields[2];
    }
    // Sides are compared crosswise too: after 'pair a b', 'pair c a' is refused and the message
    // names 'a'. Only the open group is searched, so another group may use the same picture again.
    for (const PicturePair& q : current_.pairs)
      if (q.left == p.left || q.right == p.right || q.left == p.right || q.right == p.left) {
        // Two equal pictures on one board could not be told apart.
        error("pair", fmt::format("'{}' is already in the group '{}'", q.left == p.left || q.right == p.left ? fields[0] : fields[1],
                                 current_.name));
        return;
      }
    current_.pairs.push_back(std::move(p));
  }

  // Tests the form of the name before the lookup. 'left/wrench' becomes the sprite
  // 'bonding/left/wrench', looked up as 'art/bonding/left/wrench.svg'. `sprite` is already filled
  // when the lookup fails, so use it only after true.
  bool picture(const char* field, const std::string& name, std::string& sprite) {
    if (!plainPictureName(name)) {
      error(field, fmt::format("'{}' is not a plain picture name", eng::io::printable(name)));
      return false;
    }
    sprite = fmt::format("{}{}", kArtFolder, name);
    if (!eng::resources::find(fmt::format("art/{}.svg", sprite))) {
      error(field, fmt::format("no picture '{}' (assets/art/{}.svg is missing)", name, sprite));
      return false;
    }
    return true;
  }

  // Does nothing when no group is open, so group() and finish() can call it without asking first.
  void closeGroup() {
    if (!open_) return;
    open_ = false;
    if (current_.pairs.empty()) {
      eng::log::error("Bonding groups '{}': the group '{}' holds no pair and is left out", file_, current_.name);
      return;
    }
    if (static_cast<int>(current_.pairs.size()) < rows_)
      eng::log::warn("Bonding groups '{}': the group '{}' holds {} pairs for a board of {} rows; its boards show fewer rows", file_,
                     current_.name, current_.pairs.size(), rows_);
    out_.groups.push_back(std::move(current_));
  }

  // Relies on number_, which line() sets before anything else. closeGroup() logs without it, since
  // by then number_ has moved past the group's own lines.
  void error(const char* field, const std::string& why, const char* leftOut = "the line") {
    eng::log::error("Bonding groups '{}' line {}: {}: {}; {} is left out", file_, number_, field, why, leftOut);
  }

  std::string file_;
  int rows_;
  int number_ = 0;
  bool open_ = false;
  bool skipping_ = false;
  PairGroup current_;
  PairGroups out_;
};

}  // namespace

int PairGroups::pairCount() const {
  int n = 0;
  for (const PairGroup& g : groups) n += static_cast<int>(g.pairs.size());
  return n;
}

PairGroups parseGroups(std::string_view text, int rows, std::string_view file) {
  Reader reader(file, rows);
  std::istringstream lines{std::string(text)};
  std::string line;
  // Blank and comment lines are counted as well, so the logged numbers match the text.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    reader.line(number, line);
  }
  return reader.finish();
}

PairGroups loadGroups(int rows, std::string_view file) {
  auto text = eng::resources::readText(file);
  if (!text) {
    eng::log::error("Bonding: no list of groups '{}', so there is no board to deal", file);
    return {};
  }
  return parseGroups(*text, rows, file);
}

}  // namespace Bonding
