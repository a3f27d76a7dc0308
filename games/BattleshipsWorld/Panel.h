#pragma once
// Panel: Heli's notepad beside the grid. Its face lists the coordinates still to find, three
// at a time: the first line, large, is the one to tap now; the two below come next. In() pops
// the pad in. A tap on the pad says the first line again (the scene binds it).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "games/BattleshipsWorld/Records.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace BattleshipsWorld {

class Panel : public eng::Component {
 public:
  /// Seconds the pad takes to pop in.
  static constexpr float kInSeconds = 0.35f;

  eng::Ref<eng::Object> adventureObj;  ///< the face with the three lines
  eng::Ref<eng::Object> normalObj;     ///< a second face this game keeps hidden (none in this scene)
  eng::Ref<eng::Text> coordinate1, coordinate2, coordinate3;

  /// Shows the coordinates face (`flagMode` false) with empty lines.
  void Fill(const std::vector<Piece>& pieces, bool flagMode, bool zero);
  void Fill(const std::string& text1, const std::string& text2, const std::string& text3);
  void In();

 private:
  eng::Routine InRoutine();
  eng::RoutineHandle in_;
};

}  // namespace BattleshipsWorld
