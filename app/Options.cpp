#include "app/Options.h"

#include <charconv>

namespace app {
namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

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
         "  --autoplay        the game plays itself as a child would (the demo); headless it exits 0 where the\n"
         "                    story stops; with --scene, that game's bot plays it to its win\n"
         "  --monkey N        feed N random presses, drags and taps (seeded by --seed), then exit; 0 when nothing failed\n"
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
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = "Option " + a + " needs a value (see --help)";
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
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      if (!parseNumber(v, o.frames) || o.frames < 0) {
        r.error = "--frames needs a whole number of frames, 0 or more, not '" + v + "'";
        return r;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--seed") {
      if (!value(v)) return r;
      std::uint32_t seed = 0;
      if (!parseNumber(v, seed)) {
        r.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return r;
      }
      o.seed = seed;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--locale") {
      if (!value(o.locale)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
      if (o.screenshot.empty()) {
        r.error = "--screenshot needs a file name";
        return r;
      }
    } else if (a == "--monkey") {
      if (!value(v)) return r;
      if (!parseNumber(v, o.monkey) || o.monkey < 0) {
        r.error = "--monkey needs a whole number of actions, 0 or more, not '" + v + "'";
        return r;
      }
    } else {
      r.error = "Unknown option '" + a + "' (see --help)";
      return r;
    }
  }
  return r;
}

}  // namespace app
