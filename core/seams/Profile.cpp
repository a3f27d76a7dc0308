#include "core/seams/Profile.h"

#include "core/ManagerUser.h"

namespace seams {

ProfileSeam::ProfileSeam()
    : DataLoad([]() -> UserRecord* { return &ManagerUser::DataLoad(); }),
      ScoreLevel([](int score, const std::string& scene) { ManagerUser::ScoreLevel(score, scene); }),
      DataSave([] { ManagerUser::DataSave(); }) {}

ProfileSeam& profile() {
  static ProfileSeam s;
  return s;
}

}  // namespace seams
