#pragma once
// The real screen measured against the reference screen the scenes are laid out for.
namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

class Ratios {
 public:
  static inline float editorX = 1334;
  static inline float editorY = 750;
  static inline float ratioX = 1;  ///< screen width ÷ editorX
  static inline float ratioY = 1;  ///< screen height ÷ editorY
  static inline float ratio = 1334.f / 750.f;  ///< screen width ÷ screen height

  /// Measures the current engine's screen; the game root calls it once at start. A screen
  /// without area (a minimised window) is logged and counted as the reference screen.
  static void Initialize();
  /// Screen width ÷ screen height.
  static float Ratio() { return ratio; }
  /// The larger of ratioY and ratioX (ratioY when they are equal).
  static float BiggestRatio() { return ratioY >= ratioX ? ratioY : ratioX; }
  /// Multiplies the local scale of a user-interface element by ratioY.
  static void SetRectTransformScale(eng::Transform& t);
  /// The same for a rectangle transform: the scale its rectangle is drawn with.
  static void SetRectTransformScale(eng::RectTransform& rt);
};
