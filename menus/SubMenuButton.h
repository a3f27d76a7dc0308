#pragma once
// A chapter or game button of the menus. Its shared state lives for the whole run.
class SubMenuButton {
 public:
  /// Menu buttons act on a click; false while a menu load is pending or the language panel is open.
  static inline bool canRaycast = true;
};
