#include "audio/ManagerSoundSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"

void ManagerSoundSource::awake() {
  if (!source) source = get<eng::AudioSource>();
  if (!source) ManagerSound::Error("source object \"" + object().name() + "\" has no AudioSource.");
}

void ManagerSoundSource::onDestroy() {
  // Deleted by something other than a stop (the engine closing): never leave a dangling entry.
  if (!stopped_) {
    stopped_ = true;
    ManagerSound::Remove(this);
  }
}

void ManagerSoundSource::Init(eng::ClipPtr c, bool l, int ch, ManagerSound::SourceList* ref) {
  clip = std::move(c);
  loop = l;
  channel = ch;
  reference = ref;
  if (source) {
    source->setClip(clip);
    source->setLoop(loop);
  }
}

void ManagerSoundSource::Play() {
  if (stopped_) return;
  started_ = true;
  if (source) {
    if (source->clip() != clip) source->setClip(clip);
    source->setLoop(loop);
    source->play();
    if (paused) source->pause();
  }
  stopRoutine(watch_);
  if (!loop) watch_ = startRoutine(WatchEnd());
}

// Ends the sound once its clip has been heard to the end. It follows the real playback, so a
// pitch set after Play and a pause are both honoured; a sound the mixer had no voice for lasts
// its clip's length in real time, so a queue behind it still moves on.
eng::Routine ManagerSoundSource::WatchEnd() {
  if (source && (source->isPlaying() || source->isPaused())) {
    co_await eng::waitUntil([this] { return !paused && !(source && (source->isPlaying() || source->isPaused())); });
  } else {
    const float pitch = source ? source->pitch() : 1.f;
    co_await eng::waitRealSeconds(clip ? clip->length() / pitch : 0.0);
    if (paused) co_await eng::waitUntil([this] { return !paused; });
  }
  Stop(0);
}

void ManagerSoundSource::Pause(bool p) {
  paused = p;
  if (source) {
    if (p) source->pause();
    else source->unPause();
  }
  // A waiting head that was held by its pause gets the channel now.
  if (!p && !started_) ManagerSound::HitNext(channel);
}

void ManagerSoundSource::Stop(float duration) {
  if (stopped_) return;
  if (duration > 0) {
    if (!fading_) {
      fading_ = true;
      startRoutine(FadeOut(duration));
    }
    return;
  }
  ManagerSound::StopSound(this);
}

// Fades on real time, like the sound itself, so a paused game still finishes its fades.
eng::Routine ManagerSoundSource::FadeOut(float duration) {
  const float v = Volume();
  float t = 0;
  for (;;) {
    co_await eng::nextFrame();
    t += eng::time().unscaledDeltaTime();
    if (t >= duration) break;
    SetVolume(v * (1 - t / duration));
  }
  ManagerSound::StopSound(this);
}

float ManagerSoundSource::Volume() const { return source ? source->volume() : 0.f; }

void ManagerSoundSource::SetVolume(float volume) {
  if (source) source->setVolume(volume);
}

void ManagerSoundSource::SetPitch(float pitch) {
  if (source) source->setPitch(pitch);
}

eng::Template ManagerSoundSource::DefaultTemplate() {
  return {"SoundSource", [](eng::Object& o) {
            auto& audio = o.add<eng::AudioSource>();
            o.add<ManagerSoundSource>().source = &audio;
          }};
}
