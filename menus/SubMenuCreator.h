#pragma once
// The chapter sub-menu. Its shared state lives for the whole run.
class SubMenuCreator {
 public:
  /// The chosen chapter, 0 to 3.
  static inline int index = 0;
  /// Position within the chapter of the scene being played; -1 after returning to a menu.
  static inline int buttonIndex = 0;
};
