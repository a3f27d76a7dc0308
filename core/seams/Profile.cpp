#include "core/seams/Profile.h"

#include <algorithm>

#include "core/Main.h"
#include "core/seams/NotWired.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace seams {
namespace {
// The root's record stands in for the manager's until the manager is merged.
UserRecord* record() {
  Main* m = Main::Instance();
  return m ? m->UserInfo : nullptr;
}
eng::Event<>& dataLoaded() {
  static eng::Event<> e;
  return e;
}
eng::Event<>& languageChanged() {
  static eng::Event<> e;
  return e;
}
}  // namespace

ProfileSeam::ProfileSeam()
    : DataLoad([]() -> UserRecord* {
        // No save file yet: a new profile for this run, said once so nobody expects it kept.
        notWired("ManagerUser.DataLoad (a new profile is kept in memory for this run)");
        static UserRecord rec;
        rec = UserRecord{};
        return &rec;
      }),
      ScoreLevel([](int, const std::string&) { notWired("ManagerUser.ScoreLevel (no win is recorded)"); }),
      DataSave([] { notWired("ManagerUser.DataSave (nothing is written)"); }),
      Ready([] { return record() != nullptr; }),
      Language([] {
        const UserRecord* r = record();
        return r ? r->Language : std::string();
      }),
      ChangeLanguage([](const std::string& code) {
        UserRecord* r = record();
        if (!r) {
          eng::log::error("Language \"{}\" not kept: no profile is loaded", code);
          return false;
        }
        if (std::find(Main::Languages.begin(), Main::Languages.end(), code) == Main::Languages.end()) {
          eng::log::error("Language \"{}\" is not one of the game's languages; the profile keeps \"{}\"", code, r->Language);
          return false;
        }
        r->Language = code;
        profile().DataSave();
        notWired("ManagerSound narration sets (the narration keeps its language)");
        languageChanged()();
        return true;
      }),
      SetMuted([](bool muted) {
        if (UserRecord* r = record()) r->Muted = muted;
      }),
      SubscribeDataLoad([](const void* owner, std::function<void()> fn) { dataLoaded().subscribe(owner, std::move(fn)); }),
      SubscribeChangeLenguage(
          [](const void* owner, std::function<void()> fn) { languageChanged().subscribe(owner, std::move(fn)); }),
      UnsubscribeDataLoad([](const void* owner) { dataLoaded().unsubscribe(owner); }),
      UnsubscribeAll([](const void* owner) {
        dataLoaded().unsubscribe(owner);
        languageChanged().unsubscribe(owner);
      }) {
  dataLoaded().clear();
  languageChanged().clear();
}

ProfileSeam& profile() {
  static ProfileSeam s;
  return s;
}

}  // namespace seams
