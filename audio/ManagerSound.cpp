/*
 * Plays effects, narrations and background music through sources made from one template, and keeps
 * track of them in static state. Each source sits in two lists: the queue of its channel, which
 * decides what plays next, and the list of its type, through which volume changes reach it.
 * PlaySound adds a source to both, and StopSound takes it out of both and wakes the next in the
 * queue. Init must run first, since it supplies the template and the volume limits. Narrations are
 * looked up by clip name in the current language's folder, which loads in the background.
 */
#include "audio/ManagerSound.h"

#include <cmath>

#include "audio/ManagerSoundSource.h"
#include "core/Main.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void ManagerSound::Init(const eng::Template& sourceModel, float backgroundMax, float effectMax, float narrationMax,
                        float globalMax) {
  Source = sourceModel;
  MAX_BACKGROUND = backgroundMax;
  MAX_EFFECTS = effectMax;
  MAX_NARRATIONS = narrationMax;
  MAX_GLOBAL = globalMax;
  // A second start (a new engine in the same run) begins unmuted, so the stored mute applied
  // right after Init toggles from a known state.
  MUTED = false;
  SetGlobalVolume(1);
  SetEffectVolume(1);
  SetNarrationVolume(1);
  SetBackgroundVolume(1);
  chFirstFree_ = 1;
  for (auto& ch : Channels) ch.clear();
  EffectsL.clear();
  NarrationsL.clear();
  BackgroundsL.clear();
  Narrations.clear();
  // Emptied before LoadNarrations, which would otherwise release the earlier folder from the new
  // engine's library.
  loadedFolder_.clear();
  LoadNarrations();
}

bool ManagerSound::Ready() { return static_cast<bool>(Source); }

// High priority on channel 1: an effect starts at once, without stopping those already playing
// there.
ManagerSoundSource* ManagerSound::PlayEffect(const eng::ClipPtr& effect) {
  return PlaySound(effect, false, 1, FLAG_PRIORITY_HIGH, TYPE_EFFECT);
}

// Looped on channel 0 and clearing it first, so new music replaces the old.
ManagerSoundSource* ManagerSound::PlayBackground(const eng::ClipPtr& background) {
  return PlaySound(background, true, 0, FLAG_CLEAR_CHANNEL, TYPE_BACKGROUND);
}

// Low priority on channel 2, so narrations wait their turn. The given clip only supplies a name;
// what plays is the clip of that name in the loaded language.
ManagerSoundSource* ManagerSound::PlayNarration(const eng::ClipPtr& narration) {
  return PlaySound(FindNarration(narration), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

ManagerSoundSource* ManagerSound::PlayNarration(std::string_view narration) {
  return PlaySound(FindNarration(narration), false, 2, FLAG_PRIORITY_LOW, TYPE_NARRATION);
}

// Any unknown type falls through to the effects, which is why StopType checks the type before it
// calls this.
ManagerSound::SourceList& ManagerSound::ListFor(int type) {
  if (type == TYPE_NARRATION) return NarrationsL;
  if (type == TYPE_BACKGROUND) return BackgroundsL;
  return EffectsL;
}

float ManagerSound::VolumeFor(int type) {
  if (type == TYPE_NARRATION) return VOLUME_GLOBAL * VOLUME_NARRATIONS;
  if (type == TYPE_BACKGROUND) return VOLUME_GLOBAL * VOLUME_BACKGROUND;
  return VOLUME_GLOBAL * VOLUME_EFFECTS;
}

// Returns null after logging when nothing can be played, so callers must check the result before
// using it.
ManagerSoundSource* ManagerSound::PlaySound(const eng::ClipPtr& clip, bool looped, int channel, int priority, int type) {
  if (!clip) {
    Error("clip is NULL.");
    return nullptr;
  }
  if (channel < 0 || channel >= MAX_CHANNELS) {
    Error("channel is (<0) or (>MAX_CHANNELS).");
    return nullptr;
  }
  if (!Ready() || !eng::Engine::exists()) {
    Error("Init has not run; no source template to play \"" + clip->name() + "\".");
    return nullptr;
  }
  eng::Object& object = eng::instantiate(Source);
  // Without this the sound would end with the scene that started it.
  eng::scenes().keepAcrossLoads(object);
  auto* mss = object.get<ManagerSoundSource>();
  if (!mss) {
    Error("the source template \"" + Source.name + "\" has no ManagerSoundSource.");
    object.destroy();
    return nullptr;
  }
  object.setName("Sound " + clip->name());

  SourceList& list = ListFor(type);
  mss->Init(clip, looped, channel, &list);
  mss->SetVolume(VolumeFor(type));
  list.push_back(mss);

  SourceList& queue = Channels[static_cast<std::size_t>(channel)];
  if (priority & FLAG_CLEAR_CHANNEL) {
    // Must come before the push, or the new source would be stopped along with the old ones.
    StopChannel(channel);
    queue.push_back(mss);
    mss->Play();
  } else if (priority & FLAG_PRIORITY_LOW) {
    queue.push_back(mss);
    // Plays only when it is alone in the queue. A second narration makes the size 2 and waits
    // until StopSound removes the first and HitNext starts it.
    if (queue.size() == 1) mss->Play();
  } else if (priority & FLAG_PRIORITY_HIGH) {
    // Goes to the front, ahead of sources that are still playing; HitNext leaves those alone later
    // because they have already started.
    queue.insert(queue.begin(), mss);
    mss->Play();
  }
  if (channel == chFirstFree_) FindFree();
  return mss;
}

void ManagerSound::Remove(ManagerSoundSource* mss) {
  if (mss->channel >= 0 && mss->channel < MAX_CHANNELS) std::erase(Channels[static_cast<std::size_t>(mss->channel)], mss);
  if (mss->reference) std::erase(*mss->reference, mss);
}

void ManagerSound::StopSound(ManagerSoundSource* mss) {
  // The flag makes a repeated stop harmless: a second call would otherwise remove, advance the
  // queue and destroy again.
  if (!mss || mss->stopped_) return;
  mss->stopped_ = true;
  // Has to precede HitNext, which looks at the front of the queue and must find the successor
  // there, not this source.
  Remove(mss);
  if (mss->source) mss->source->stop();
  HitNext(mss->channel);
  mss->object().destroy();  // also ends its routines
}

void ManagerSound::StopChannel(int channel, float /*duration*/) {
  if (channel < 0 || channel >= MAX_CHANNELS) return;
  SourceList& queue = Channels[static_cast<std::size_t>(channel)];
  // StopSound shortens the queue itself, so the loop takes the front afresh each time instead of
  // iterating.
  while (!queue.empty()) {
    ManagerSoundSource* head = queue.front();
    StopSound(head);
    if (!queue.empty() && queue.front() == head) queue.erase(queue.begin());  // never spin on a stale entry
  }
}

void ManagerSound::StopType(int type, float /*duration*/) {
  if (type != TYPE_BACKGROUND && type != TYPE_EFFECT && type != TYPE_NARRATION) {
    Error("StopType knows the types 1, 2 and 4 only; nothing stopped for " + std::to_string(type) + ".");
    return;
  }
  SourceList& list = ListFor(type);
  while (!list.empty()) {
    ManagerSoundSource* first = list.front();
    StopSound(first);
    if (!list.empty() && list.front() == first) list.erase(list.begin());  // never spin on a stale entry
  }
}

void ManagerSound::StopAll(float duration) {
  for (int ch = 0; ch < MAX_CHANNELS; ++ch) StopChannel(ch, duration);
}

void ManagerSound::HitNext(int channel) {
  if (channel < 0 || channel >= MAX_CHANNELS) return;
  SourceList& queue = Channels[static_cast<std::size_t>(channel)];
  if (queue.empty()) return;
  ManagerSoundSource* head = queue.front();
  // A head that was started already has the channel, even in the frame its clip runs out.
  if (!head->Started() && !head->paused) head->Play();
}

// Toggles and returns the new state. Only the background volume changes; effects and narrations
// stay audible.
bool ManagerSound::Mute() {
  MUTED = !MUTED;
  SetBackgroundVolume(MUTED ? 0.f : 1.f);
  return MUTED;
}

// Accepts both a 0 to 1 scale and a percentage, and is applied to limit times volume: a limit of
// 80 at volume 0.5 gives 40, hence 0.4. Exactly 1 is full volume, but 2 is read as 2 percent. NaN
// is tested by name because it fails every comparison and would otherwise come out as 1.
float ManagerSound::ClampedVolume(float volume) {
  if (std::isnan(volume) || volume < 0) return 0;
  if (volume <= 1) return volume;
  if (volume < 100) return volume / 100;
  return 1;
}

void ManagerSound::UpdateVolumes(const SourceList& list, float typeVolume) {
  for (ManagerSoundSource* mss : list) mss->SetVolume(VOLUME_GLOBAL * typeVolume);
}

// The global factor is part of every source's volume, so all three lists are updated; the other
// setters touch only their own.
void ManagerSound::SetGlobalVolume(float volume) {
  VOLUME_GLOBAL = ClampedVolume(MAX_GLOBAL * volume);
  UpdateVolumes(BackgroundsL, VOLUME_BACKGROUND);
  UpdateVolumes(EffectsL, VOLUME_EFFECTS);
  UpdateVolumes(NarrationsL, VOLUME_NARRATIONS);
}

void ManagerSound::SetBackgroundVolume(float volume) {
  VOLUME_BACKGROUND = ClampedVolume(MAX_BACKGROUND * volume);
  UpdateVolumes(BackgroundsL, VOLUME_BACKGROUND);
}

void ManagerSound::SetEffectVolume(float volume) {
  VOLUME_EFFECTS = ClampedVolume(MAX_EFFECTS * volume);
  UpdateVolumes(EffectsL, VOLUME_EFFECTS);
}

void ManagerSound::SetNarrationVolume(float volume) {
  VOLUME_NARRATIONS = ClampedVolume(MAX_NARRATIONS * volume);
  UpdateVolumes(NarrationsL, VOLUME_NARRATIONS);
}

std::string ManagerSound::NarrationFolder(std::string_view language) {
  return "Narrations/" + std::string(language);
}

// Switches to the current language's set. The old folder is released and its clips dropped before
// the language is checked, so an unknown language leaves no set at all rather than the previous
// one.
void ManagerSound::LoadNarrations() {
  if (!eng::Engine::exists()) {
    Error("no engine to load the narrations with.");
    return;
  }
  const std::string language = CurrentLanguage ? CurrentLanguage() : std::string();
  auto& library = eng::Engine::current().service<eng::ClipLibrary>();
  if (!loadedFolder_.empty()) library.releaseFolder(loadedFolder_);
  Narrations.clear();
  loadedFolder_.clear();
  // The code comes from the save file: only the game's own codes name a narration folder.
  if (!Main::IsLanguage(language)) {
    Error("language \"" + language + "\" has no narration set.");
    return;
  }
  loadedFolder_ = NarrationFolder(language);
  // The set is read on a worker thread and arrives at the start of a later frame; a narration
  // asked for meanwhile is found on its own (FindNarration), so nothing waits for the set.
  library.folderLoaded.unsubscribe(&loadedFolder_);
  // Subscribed under the address of loadedFolder_, after removing any earlier subscription, so
  // repeated loads leave a single handler. The comparison ignores a folder that arrives after the
  // language has changed again.
  library.folderLoaded.subscribe(&loadedFolder_, [](const std::string& folder) {
    if (folder == loadedFolder_) TakeInNarrations();
  });
  library.loadFolderInBackground(loadedFolder_);
  // The library may hold the folder already, in which case the set is taken in at once.
  if (library.holds(loadedFolder_)) TakeInNarrations();
}

void ManagerSound::TakeInNarrations() {
  auto& library = eng::Engine::current().service<eng::ClipLibrary>();
  Narrations = library.loadFolder(loadedFolder_);
  if (Narrations.empty()) Error("the narration set \"" + loadedFolder_ + "\" holds no clips.");
}

void ManagerSound::UnloadNarrations() {
  if (!loadedFolder_.empty() && eng::Engine::exists())
    eng::Engine::current().service<eng::ClipLibrary>().releaseFolder(loadedFolder_);
  Narrations.clear();
  // With the name cleared, a folder that arrives late no longer matches and is not taken in.
  loadedFolder_.clear();
}

eng::ClipPtr ManagerSound::FindNarration(const eng::ClipPtr& clip) {
  if (!clip) {
    Error("AudioClip is null");
    return nullptr;
  }
  return FindNarration(clip->name());
}

eng::ClipPtr ManagerSound::FindNarration(std::string_view name) {
  if (name.empty()) {
    Error("AudioClip is null");
    return nullptr;
  }
  if (eng::ClipPtr clip = NarrationClip(name)) return clip;
  // Tells a set that was never chosen from a clip missing in the chosen one.
  if (loadedFolder_.empty()) Error("narration \"" + std::string(name) + "\" asked for, but no narration set is loaded.");
  else Error("narration \"" + std::string(name) + "\" is not in the set \"" + loadedFolder_ + "\".");
  return nullptr;
}

// Looks without logging, leaving the complaint to FindNarration. The loaded set is searched first.
eng::ClipPtr ManagerSound::NarrationClip(std::string_view name) {
  for (const eng::ClipPtr& c : Narrations)
    if (c && c->name() == name) return c;
  // Still on its way: the library opens that one clip by its header, so its length is known now.
  if (!loadedFolder_.empty() && eng::Engine::exists()) {
    auto& library = eng::Engine::current().service<eng::ClipLibrary>();
    if (library.loading(loadedFolder_)) return library.clipInFolder(loadedFolder_, name);
  }
  return nullptr;
}

// Starts at 1, so channel 0, where the background plays, is never offered. With channel 1 in use
// and 2 empty the result is 2; when all are taken it falls back to 1.
void ManagerSound::FindFree() {
  for (int ch = 1; ch < MAX_CHANNELS; ++ch)
    if (Channels[static_cast<std::size_t>(ch)].empty()) {
      chFirstFree_ = ch;
      return;
    }
  chFirstFree_ = 1;
}

void ManagerSound::Error(std::string_view msg) { eng::log::error("ManagerSound error: {}", msg); }
