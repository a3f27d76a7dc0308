#pragma once
// Rain over the transition screen: streaks falling through the rectangle of its object, each at
// its own speed, coming back in at the top, at a new place across, once past the bottom.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

namespace FindPairs {

class RainFall : public eng::Component {
 public:
  std::string streak = "findpairs/rain";
  int count = 36;
  eng::Vec2 streakSize{16, 56};      ///< canvas units
  eng::Vec2 speedRange{520, 700};    ///< canvas units a second, straight down with a little slant
  float slant = 0.17f;               ///< units across for each unit down

  /// The streaks, made on the first frame.
  std::vector<eng::Ref<eng::Object>> drops;

 protected:
  void start() override;
  void update() override;

 private:
  std::vector<float> speeds_;
};

}  // namespace FindPairs
