#include "core/seams/Sound.h"

#include "core/seams/NotWired.h"

namespace seams {
namespace {
// Without the manager the mute state is still kept, so the sound button shows what was asked.
bool& unwiredMuted() {
  static bool muted = false;
  return muted;
}
}  // namespace

SoundSeam::SoundSeam()
    : Init([](const eng::Template&, float, float, float, float) { notWired("ManagerSound.Init (no sound in this run)"); }),
      Mute([] {
        notWired("ManagerSound.Mute (nothing to mute)");
        unwiredMuted() = !unwiredMuted();
      }),
      IsMuted([] { return unwiredMuted(); }),
      StopAll([] { notWired("ManagerSound.StopAll (nothing plays)"); }),
      PlayEffect([](const SoundClip&) { notWired("ManagerSound.PlayEffect (nothing is played)"); }),
      PlayBackground([](const SoundClip&) { notWired("ManagerSound.PlayBackground (nothing is played)"); }),
      PlayNarration([](const std::string&) -> std::optional<float> {
        notWired("ManagerSound.PlayNarration (nothing is said)");
        return std::nullopt;
      }),
      StopType([](int) { notWired("ManagerSound.StopType (nothing plays)"); }) {
  unwiredMuted() = false;
}

SoundSeam& sound() {
  static SoundSeam s;
  return s;
}

}  // namespace seams
