#pragma once
// Wallet: the one reward component. It owns the star emitter in the colours of the character
// of the game being played, bursts stars (at the camera, at a point, at a place of the screen,
// or sized by a score) and launches coin flights.
#include <array>

#include "core/Characters.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace eng {
class Camera;
class ParticleEmitter;
class RectTransform;
}  // namespace eng

class Wallet : public eng::Component {
 public:
  static inline eng::Ref<Wallet> instance;

  int maxScore = 100;
  int minStars = 5, maxStars = 40;
  float timePadding = 0.2f;
  float duration = 1;
  float starsPerScore = 1;
  eng::Template coinTemplate;
  std::array<eng::Template, kCharacterCount> particlesTemplate;
  /// Where a coin flight starts (the hook start() takes the plain name), the point it passes
  /// half-way, where it ends.
  eng::Vec3 startPos, mid, end;
  int nCoins = 3;
  int nStars = 0;
  eng::Ref<eng::ParticleEmitter> starsPS;
  eng::Ref<eng::Camera> cam;

  /// Switches the star emitter to the one of character `index`.
  void InitializeParticles(int index);
  /// `n` stars at the camera with the standard spread.
  void StarsExplosion(int n);
  /// `n` stars at a point with the given ranges.
  void StarsExplosion(int n, eng::Vec3 position, float minVel, float maxVel, float minLife, float maxLife, float minSize,
                      float maxSize);
  /// `n` stars where a user-interface rectangle is on the screen.
  void StarsExplosionUI(int n, const eng::RectTransform& rect);
  /// `n` stars at a screen point (pixels, origin bottom left).
  void StarsExplosionUI(int n, eng::Vec2 screenPosition);
  /// A burst that grows with the score, at the camera; `speed` has no effect.
  void ScorePoints(int score, float speed);
  void ScorePoints(eng::Vec3 position, int score, float speed);
  /// The coin flight: nCoins coins from start through mid to end, timePadding s apart.
  eng::Routine PayAnimation(float speed);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

 private:
  void OnSceneLoaded();
  void FollowCamera();
  eng::Vec3 CameraPosition() const;
  bool duplicate_ = false;
};

namespace core {

/// The six star emitters, in the main and accent colours of each character.
std::array<eng::Template, kCharacterCount> starTemplates();
/// The end colour that turns an emitter's particles from `start` into `to` over their life
/// while they fade out (an emitter multiplies its end colour into the start colour).
eng::Color fadeInto(eng::Color start, eng::Color to);
/// A coin that flies along its curve.
eng::Template coinTemplate();
/// Builds the wallet as a root object kept across scene loads.
Wallet& buildWallet();

}  // namespace core
