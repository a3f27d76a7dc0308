#pragma once
// A left picture and its cable. Pressed, the cable's end follows the finger; dropped on the
// partner it stays plugged in there (MouseUpConnect), anywhere else it springs back to its
// socket (MouseUp). The cable is two lines, the colour over its ink, and a plug at its end.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace eng {
class LineRenderer;
class Object;
}  // namespace eng

namespace Bonding {

class Controller;

class LeftConnection : public eng::Component, public eng::PointerHandler {
 public:
  static inline eng::Ref<Controller> controller;

  /// The picture's place in the controller's LeftButtons.
  int index = -1;
  /// From the picture to the cable's anchor, its socket.
  eng::Vec3 offset;
  bool isDragging = false;
  bool isConnected = false;
  /// Where the cable is anchored (the socket), in the world.
  eng::Vec3 initialPos;
  /// The cable in the picture's colour (point 1 the anchor, point 0 the moving end), its ink
  /// underneath, and the plug at its end; found among the children when not set.
  eng::Ref<eng::LineRenderer> line;
  eng::Ref<eng::LineRenderer> ink;
  eng::Ref<eng::Object> plug;

  /// A new board: the cable takes the new picture's colour and goes back to its socket.
  void Restart();
  /// Dropped on the partner at `rightPos`: the cable stays plugged in beside it.
  void MouseUpConnect(eng::Vec3 rightPos);
  /// Dropped elsewhere: the cable springs back to its socket.
  void MouseUp();
  /// Moves the cable's end (and the plug) to a world point.
  void SetEnd(eng::Vec2 end);
  /// The cable's end in the world.
  eng::Vec2 End() const;

  void onPointerDown(const eng::PointerEventData& data) override;
  bool handlesDrag() const override { return false; }

 protected:
  void start() override;
  void update() override;

 private:
  void Prepare();
  void Colour();
  bool prepared_ = false;
};

}  // namespace Bonding
