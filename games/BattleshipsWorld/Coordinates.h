#pragma once
// Coordinates: a row of labels along one edge of the grid (the column letters above it, the
// row numbers beside it). It sits on the first label; Init makes the others beside it, one
// offset apart, and fades them in one after another. A label is a tab with its name on it;
// the game lights the tabs of the column and the row it asks for.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace BattleshipsWorld {

class Coordinates : public eng::Component {
 public:
  /// Seconds a label takes to fade in, and between the starts of two labels' fades.
  static constexpr float kFadeSeconds = 0.7f;
  static constexpr float kFadeStep = 0.2f;

  std::vector<eng::Ref<eng::Object>> objects;
  std::vector<eng::Ref<eng::Text>> textMesh;
  std::vector<eng::Ref<eng::Image>> tabs;
  bool inited = false;
  eng::Color col = eng::Color::white();
  /// The tab's colours: as drawn, and lit (the column or row being asked for).
  eng::Color tabColor = eng::Color::white();
  eng::Color litColor = eng::Color::white();

  /// Makes the labels (`size` of them, named from `chain`, `offset` canvas units apart) and fades
  /// them in; a second call only replays the fades.
  void Init(int size, const std::vector<std::string>& chain, eng::Vec2 offset, eng::Color col);
  /// Lights label `index` (none when out of range) and puts the others back.
  void Light(int index);

  /// Builds one label (tab and text) on `o`, a canvas object; used for the first label and its copies.
  static void MakeLabel(eng::Object& o, eng::Vec2 size, float fontSize);

 protected:
  void onEnable() override;

 private:
  void StartFades();
  eng::Routine Fade(std::size_t index, float delay);
  std::vector<eng::RoutineHandle> fades_;
};

}  // namespace BattleshipsWorld
