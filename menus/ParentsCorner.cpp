/*
 * Runs the parents' corner: it reads the child's record, the settings and the sound state into the
 * labels and pictures the scene builder handed over, and carries out the adult's presses. A press
 * that changes a setting updates the live value, stores it, then calls Refresh, which redraws
 * everything from the current state instead of patching single labels. Volumes and menu style are
 * saved with ParentSettings, the mute with the profile. The static flag shown keeps a second
 * corner from being asked for while one is up.
 */
#include "menus/ParentsCorner.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Main.h"
#include "core/ManagerScenes.h"
#include "core/ParentSettings.h"
#include "core/seams/Profile.h"
#include "core/seams/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuStyleSwitch.h"
#include "menus/ParentalControl.h"
#include "menus/ParentsCornerTexts.h"

namespace menus {

void OpenParentsCorner() {
  if (ParentsCorner::shown) return;
  // The merge waits in the gate's callback, so the corner loads only after a right answer.
  ParentalControl::Open([] { ManagerScenes::LoadSceneAdditiveMerge("ParentsCorner"); });
}

}  // namespace menus

namespace {

const eng::Color kShown = eng::Color::white();
const eng::Color kDimmed = eng::Color::rgb(0x8A96A3, 0.45f);

User* profile() { return Main::Instance() ? Main::Instance()->UserInfo : nullptr; }

// Answers a reference into the current settings, so ChangeVolume writes straight into the values
// that saveSettings stores.
float& volumeOf(ParentsCorner::Volume v) {
  ParentSettings& s = ParentSettings::current();
  return v == ParentsCorner::Volume::Music ? s.music : v == ParentsCorner::Volume::Effects ? s.effects : s.voices;
}

int soundType(ParentsCorner::Volume v) {
  return v == ParentsCorner::Volume::Music ? SoundBackground : v == ParentsCorner::Volume::Effects ? SoundEffect : SoundNarration;
}

// Looks the game up by its scene name, not by position, and takes the first match. A game without
// a record, or with a negative counter, has 0 wins.
int wins(const User& u, int gameID) {
  if (!u.Scores) return 0;
  for (const auto& s : *u.Scores)
    if (s && s->level && *s->level == kGameSceneNames[static_cast<std::size_t>(gameID)]) return std::max(0, s->counter);
  return 0;
}

// The size is checked before the read, so a profile with a shorter list of flags counts the rest
// as locked.
bool flag(const User& u, std::size_t i) { return u.puzzleLock && i < u.puzzleLock->size() && (*u.puzzleLock)[i]; }

void playClick() {
  if (Main* m = Main::Instance()) seams::sound().PlayEffect(m->clickButtonMenu);
}

}  // namespace

void ParentsCorner::awake() { shown = true; }

void ParentsCorner::start() {
  seams::profile().SubscribeChangeLenguage(this, [this] { Refresh(); });
  Refresh();
}

void ParentsCorner::onDestroy() {
  shown = false;
  // The confirmation is a canvas of its own, not a child of this one, so it would stay behind if
  // it were not destroyed here.
  if (eng::Object* c = confirm.get()) c->destroy();
  seams::profile().UnsubscribeAll(this);
}

void ParentsCorner::update() {
  // The language panel over the corner takes the back key first; the gate is never over it.
  if (eng::input().keyDown(eng::Key::Escape) && !eng::Engine::current().scenes().find("Lenguage")) {
    // With the erase question up, the back key answers "no" to it; only the next press closes the
    // corner.
    if (eng::Object* c = confirm.get(); c && c->activeSelf())
      CallbackEraseNo();
    else
      CallbackClose();
    return;
  }
  // Asked every frame, because a save can start or stop failing while nobody presses a key here.
  showNotice();
}

eng::Object& ParentsCorner::say(CornerText what, eng::Text& label) {
  // Kept so that Refresh can write the label again in the new language.
  words_.emplace_back(label, what);
  label.text = cornerText(what, seams::profile().Language());
  return label.object();
}

eng::Object& ParentsCorner::sayOn(CornerText what, eng::Object& key) {
  if (eng::Object* l = key.find("Label"))
    if (eng::Text* t = l->get<eng::Text>()) say(what, *t);
  return key;
}

void ParentsCorner::Refresh() {
  const std::string language = seams::profile().Language();
  for (auto& [label, what] : words_)
    if (eng::Text* t = label.get()) t->text = cornerText(what, language);
  const User* u = profile();
  for (int g = 0; g < kGameCount; ++g) {
    const auto i = static_cast<std::size_t>(g);
    // A game counts as won by its record or by its first jigsaw picture, which only a win opens.
    const int n = u ? wins(*u, g) : 0;
    // Each game owns two picture flags in a row and the first is tested here: game 3 looks at flag
    // 6.
    const bool won = u && (n > 0 || flag(*u, 2 * i));
    if (eng::Image* img = gamePictures[i].get()) img->color = won ? kShown : kDimmed;
    // A game known as won only by its picture has n = 0 and still shows "×1"; 1000 wins show
    // "×999+".
    if (eng::Text* t = gameWins[i].get()) t->text = won ? "×" + (n > 999 ? std::string("999+") : std::to_string(std::max(n, 1))) : "";
  }
  for (std::size_t p = 0; p < jigsawPictures.size(); ++p)
    if (eng::Image* img = jigsawPictures[p].get()) img->color = u && flag(*u, p) ? kShown : kDimmed;
  for (Volume v : {Volume::Music, Volume::Effects, Volume::Voices})
    if (eng::Text* t = volumeValues[static_cast<std::size_t>(v)].get())
      t->text = std::to_string(static_cast<int>(std::lround(volumeOf(v) * 100))) + " %";
  if (eng::Image* img = muteImage.get()) img->sprite = seams::sound().IsMuted() ? "menus/sound_off" : "menus/sound_on";
  std::string code = language;
  // The cast to unsigned char matters: toupper is undefined for negative char values.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (eng::Text* t = languageCode.get()) t->text = code;
  const MenuStyle style = Main::Instance() ? Main::Instance()->menuStyle : ParentSettings::current().menuStyle;
  if (eng::Image* img = sideStyle.get()) img->color = style == MenuStyle::Side ? kShown : kDimmed;
  if (eng::Image* img = topStyle.get()) img->color = style == MenuStyle::DropDown ? kShown : kDimmed;
  if (eng::Object* o = sideTick.get()) o->setActive(style == MenuStyle::Side);
  if (eng::Object* o = topTick.get()) o->setActive(style == MenuStyle::DropDown);
  showNotice();
}

void ParentsCorner::showNotice() {
  const std::optional<std::string> problem = seams::profile().SaveProblem ? seams::profile().SaveProblem() : std::nullopt;
  // A failed erase keeps the notice up until a later erase succeeds or the corner goes.
  const bool on = problem.has_value() || eraseFailed_;
  if (eng::Object* o = notice.get(); o && o->activeSelf() != on) o->setActive(on);
  if (eng::Object* o = title.get(); o && o->activeSelf() == on) o->setActive(!on);  // the notice lies over it
  if (!on) return;
  const std::string code = seams::profile().Language();
  // The failed erase takes precedence over the save problem in the main line; the reason line
  // below still shows the save problem, if there is one.
  if (eng::Text* t = noticeText.get()) t->text = cornerText(eraseFailed_ ? CornerText::NotErased : CornerText::NotSaved, code);
  if (eng::Text* t = noticeReason.get()) t->text = problem.value_or("");
}

void ParentsCorner::saveSettings() { ParentSettings::Save(ParentSettings::PathBesideProfile()); }

void ParentsCorner::ChangeVolume(Volume which, int steps) {
  playClick();
  float& v = volumeOf(which);
  // Rounding to tenths keeps repeated steps from drifting and brings odd stored values onto the
  // grid: 0.33 and one step up gives 0.43, rounded to 0.4. The clamp holds 1.0 at 1.0 when stepped
  // up.
  v = std::clamp(std::round((v + kVolumeStep * static_cast<float>(steps)) * 10.f) / 10.f, 0.f, 1.f);
  seams::sound().SetTypeVolume(soundType(which), v);
  saveSettings();
  Refresh();
}

void ParentsCorner::CallbackMute() {
  playClick();
  auto& sound = seams::sound();
  sound.Mute();
  // The state is read back after Mute(), so the profile stores what the sound side now reports.
  seams::profile().SetMuted(sound.IsMuted());
  seams::profile().DataSave();
  Refresh();
}

void ParentsCorner::CallbackLanguage() {
  playClick();
  if (Main* m = Main::Instance()) m->OnClickLenguage(nullptr);
}

void ParentsCorner::ChooseMenuStyle(MenuStyle style) {
  playClick();
  ParentSettings::current().menuStyle = style;
  // Must come before ApplyMenuStyle, which reads the style from Main and not from the settings.
  if (Main* m = Main::Instance()) m->menuStyle = style;
  menus::ApplyMenuStyle();  // the chosen menu takes over at once
  saveSettings();
  Refresh();
}

void ParentsCorner::CallbackErase() {
  playClick();
  if (eng::Object* c = confirm.get()) c->setActive(true);
}

void ParentsCorner::CallbackEraseYes() {
  playClick();
  if (eng::Object* c = confirm.get()) c->setActive(false);
  // Without an erase function in the profile seam the attempt counts as failed; a success clears
  // an earlier failure.
  eraseFailed_ = !(seams::profile().EraseProgress && seams::profile().EraseProgress());
  Refresh();
}

void ParentsCorner::CallbackEraseNo() {
  playClick();
  if (eng::Object* c = confirm.get()) c->setActive(false);
}

void ParentsCorner::CallbackQuit() {
  playClick();
  eng::log::info("Quitting from the parents' corner");
  eng::Engine::current().quit();
}

void ParentsCorner::CallbackClose() {
  playClick();
  // Cleared at once, without waiting for onDestroy, which clears it again for the case where the
  // scene takes the corner down.
  shown = false;
  object().destroy();
}
