#pragma once
// A cell of the map editor's grid: a tap moves it on to the next cell type.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace Directions {

class MapCreator;

class EditorCell : public eng::Component, public eng::PointerHandler {
 public:
  eng::Ref<MapCreator> creator;
  int index = 0;

  void onPointerClick(const eng::PointerEventData&) override;
  bool handlesDrag() const override { return false; }
};

}  // namespace Directions
