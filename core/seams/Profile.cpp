#include "core/seams/Profile.h"

#include "core/seams/NotWired.h"

namespace seams {

ProfileSeam::ProfileSeam()
    : DataLoad([]() -> UserRecord* {
        // No save file yet: a new profile for this run, said once so nobody expects it kept.
        notWired("ManagerUser.DataLoad (a new profile is kept in memory for this run)");
        static UserRecord record;
        record = UserRecord{};
        return &record;
      }),
      ScoreLevel([](int, const std::string&) { notWired("ManagerUser.ScoreLevel (no win is recorded)"); }),
      DataSave([] { notWired("ManagerUser.DataSave (nothing is written)"); }) {}

ProfileSeam& profile() {
  static ProfileSeam s;
  return s;
}

}  // namespace seams
