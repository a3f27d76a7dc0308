#pragma once
// The stars of the night sky come out one by one while the lullaby plays, so a child sees how
// much of the song is left: when the last star shines, the song is over. A loss starts the
// song again, and the sky goes dark again with it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace SleepSheep {

class NightSky : public eng::Component {
 public:
  /// The stars in the order they come out; each is shown when lit.
  std::vector<eng::Ref<eng::Object>> stars;

  /// Lights the share `heard` (0 to 1) of the stars and puts out the others.
  void Show(float heard);
  /// Stars shining now.
  int lit() const { return lit_; }

 protected:
  void awake() override;
  void update() override;

 private:
  int lit_ = 0;
  std::vector<double> litAt_;  // game time each star came out
};

}  // namespace SleepSheep
