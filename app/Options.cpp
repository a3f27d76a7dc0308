/*
 * Turns the command-line arguments into an Options value, or into a one-line error that makes main
 * exit with code 2. parseOptions walks the arguments once from left to right; the first malformed
 * one ends the walk, and an option given twice keeps its last value. Checks that involve two
 * options wait until the walk is over, so the order they were typed in does not matter. A start
 * scene is looked up in a list filled by the same registration the launcher uses, before any
 * engine exists.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>

#include "engine/core/BuildList.h"
#include "engine/io/Printable.h"
#include "games/BuildList.h"

namespace app {
namespace {

// One rule for every number on the command line: digits only (no sign, no spaces), in range.
template <class T> bool parseNumber(const std::string& text, T& out) {
  // all_of is true for an empty text, so emptiness needs its own test. Refusing a sign also means
  // that the -1 defaults of frames and monkey cannot be typed in.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // A number too large for T gives result_out_of_range and leaves `out` as it was: for the 32-bit
  // seed, 4294967295 is accepted and 4294967296 is refused.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string quoted(const std::string& s) {
  std::string q(1, '\'');
  q += eng::io::printable(s);
  q += '\'';
  return q;
}

// The start scene must be one the game can open: refused here, with the scenes it could be,
// rather than logged once the game runs.
std::string checkStartScene(const std::string& scene, bool developer) {
  eng::BuildList list;
  game::registerScenes(list);
  const eng::BuildList::Entry* entry = nullptr;
  std::size_t index = 0;
  // Digits are tried as a build index before any lookup by name, so "007" means index 7.
  if (parseNumber(scene, index)) {
    // The range is checked as size_t before the cast to int, so a huge index cannot wrap round to
    // a valid one.
    entry = index < std::size_t(list.size()) ? list.at(static_cast<int>(index)) : nullptr;
    // A slot within the range can still lack a builder or a name; it is refused just like an index
    // past the end.
    if (!entry || !entry->build || entry->name.empty())
      return "--scene " + scene + ": build index " + scene + " holds no scene in this build";
  } else if (auto at = list.indexOf(scene)) {
    entry = list.at(*at);
  } else {
    // The suggestions leave out developer scenes, even when --dev was given.
    std::string names;
    for (int i = 0; i < list.size(); ++i)
      if (const auto* e = list.at(i); e && e->build && !e->name.empty() && e->access == eng::SceneAccess::Everyone)
        names += (names.empty() ? "" : ", ") + e->name;
    return "--scene " + quoted(scene) + " is not a scene of this build (" + names + ", or a build index)";
  }
  // Checked after both lookups, so a build index does not get round the need for --dev.
  if (entry->access == eng::SceneAccess::Developer && !developer)
    return "--scene " + quoted(scene) + " is a developer scene; it opens only with --dev";
  // Empty means accepted: the result goes straight into ParseResult::error, which ok() tests.
  return {};
}

}  // namespace

// Kept in step with parseOptions by hand. The profile command is described here, but main takes it
// out before parseOptions runs.
std::string usage() {
  return "Usage: quorvalen [options]\n"
         "  --headless        no window and no sound device; frames run as fast as the machine allows\n"
         "  --frames N        stop cleanly after N frames\n"
         "  --scene NAME|N    after start-up go straight to this scene (name or build index)\n"
         "  --seed N          seed of the random source (default 0)\n"
         "  --data-dir DIR    folder for the saved profile\n"
         "  --dev             developer keys: W wins the running game, S skips its transition screen\n"
         "  --locale CODE     stands in for the system language (for example ca_ES, ja)\n"
         "  --screenshot FILE write the last frame as a PNG when the run ends\n"
         "  --renderer software|gpu\n"
         "                    draw the window through its accelerated renderer (gpu, the default) or in\n"
         "                    software; headless runs always draw in software\n"
         "  --fullscreen      start fullscreen (F11 switches)\n"
         "  --autoplay        the game plays itself as a child would (the demo); headless it exits 0 where the\n"
         "                    story stops; with --scene, that game's bot plays it to its win\n"
         "  --monkey N        feed N random presses, drags, taps and keys (seeded by --seed), then exit; 0 when\n"
         "                    nothing failed\n"
         "  --menu STYLE      this run's menu, side or dropdown, whatever the parents' corner chose\n"
         "  --help            this text\n"
         "\n"
         "       quorvalen profile show [--json] [--data-dir DIR] [FILE]\n"
         "                    prints the saved profile (default: the one in the data folder)\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value of `a` and moves i onto it, so the loop's own ++i lands
    // on the following option: in "--frames 10 --dev", i goes from 0 to 1 here and then to 2. A
    // next argument that starts with "--" counts as a missing value, so "--scene --dev" is an
    // error and not a scene called "--dev". On false, r.error is already set and the caller only
    // has to return r.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = "Option " + a + " needs a value (see --help)";
        return false;
      }
      if (args[i + 1].empty()) {
        r.error = "Option " + a + " needs a value, not an empty one (see --help)";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--dev") {
      o.developer = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, and main looks at the error first, so a bad option later on
      // the line wins over the help text.
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      if (!parseNumber(v, o.frames)) {
        r.error = "--frames needs a whole number of frames, 0 or more, not " + quoted(v);
        return r;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      std::uint32_t seed = 0;
      if (!parseNumber(v, seed)) {
        r.error = "--seed needs a whole number from 0 to 4294967295, not " + quoted(v);
        return r;
      }
      o.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--locale") {
      if (!value(o.locale)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--menu") {
      if (!value(v)) return r;
      if (v == "side") {
        o.menu = MenuStyle::Side;
      } else if (v == "dropdown") {
        o.menu = MenuStyle::DropDown;
      } else {
        r.error = "--menu is side or dropdown, not " + quoted(v);
        return r;
      }
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--renderer") {
      if (!value(v)) return r;
      if (v != "gpu" && v != "software") {
        r.error = "--renderer is gpu or software, not " + quoted(v);
        return r;
      }
      o.renderer = v == "gpu" ? Options::Renderer::Gpu : Options::Renderer::Software;
      // Tells an explicit "--renderer gpu" from the default, which is Gpu too; without it, plain
      // --headless would be refused below.
      o.rendererAsked = true;
    } else if (a == "--monkey") {
      if (!value(v)) return r;
      // Zero is a real request: the launcher starts the monkey for any value from 0 up.
      if (!parseNumber(v, o.monkey)) {
        r.error = "--monkey needs a whole number of actions, 0 or more, not " + quoted(v);
        return r;
      }
    } else {
      r.error = "Unknown option " + quoted(a) + " (see --help)";
      return r;
    }
  }
  if (o.headless && o.rendererAsked && o.renderer == Options::Renderer::Gpu) {
    r.error = "--renderer gpu needs a window; headless runs draw in software";
    return r;
  }
  // Has to follow the loop, because --dev may come after --scene. An empty scene can only mean
  // that the option was not given, since value() refuses empty text.
  if (!o.scene.empty()) r.error = checkStartScene(o.scene, o.developer);
  return r;
}

}  // namespace app
