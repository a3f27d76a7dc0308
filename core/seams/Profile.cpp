/*
 * Connects the profile seam to ManagerUser's static state and events. The default functions
 * capture nothing and read that state on each call, so they follow later loads and language
 * changes. Subscriptions are keyed by the owner pointer, which the caller must pass again to
 * remove them.
 */
#include "core/seams/Profile.h"

#include "core/Main.h"
#include "core/ManagerUser.h"
#include "engine/core/Log.h"

namespace seams {

ProfileSeam::ProfileSeam()
    : DataLoad([]() -> User* { return &ManagerUser::DataLoad(); }),
      ScoreLevel([](int score, const std::string& scene) { ManagerUser::ScoreLevel(score, scene); }),
      DataSave([] { ManagerUser::DataSave(); }),
      SaveProblem([]() -> std::optional<std::string> {
        // The text is fetched only after a failed save is confirmed, so an engaged optional always
        // means there is a problem to show.
        if (!ManagerUser::CouldNotSave()) return std::nullopt;
        return ManagerUser::SaveProblem();
      }),
      Ready([] { return ManagerUser::READY; }),
      Language([] { return ManagerUser::UserInfo.Language.value_or(std::string()); }),
      ChangeLanguage([](const std::string& code) {
        // The code is checked before the manager is touched, so a refused language leaves the
        // profile as it was.
        if (!Main::IsLanguage(code)) {
          eng::log::error("Language \"{}\" is not one of the game's languages; the profile keeps \"{}\"", code,
                          ManagerUser::UserInfo.Language.value_or("?"));
          return false;
        }
        ManagerUser::ChangeLanguage(code);
        return true;
      }),
      EraseProgress([] { return ManagerUser::EraseProgress(); }),
      SetMuted([](bool muted) { ManagerUser::UserInfo.Muted = muted; }),
      SubscribeDataLoad([](const void* owner, std::function<void()> fn) { ManagerUser::OnDataLoad.subscribe(owner, std::move(fn)); }),
      SubscribeChangeLenguage(
          [](const void* owner, std::function<void()> fn) { ManagerUser::OnChangeLenguage.subscribe(owner, std::move(fn)); }),
      UnsubscribeDataLoad([](const void* owner) { ManagerUser::OnDataLoad.unsubscribe(owner); }),
      UnsubscribeAll([](const void* owner) {
        ManagerUser::OnDataLoad.unsubscribe(owner);
        ManagerUser::OnChangeLenguage.unsubscribe(owner);
      }) {}

ProfileSeam& profile() {
  static ProfileSeam s;
  return s;
}

}  // namespace seams
