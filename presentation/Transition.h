#pragma once
// Transition: a scene change behind a curtain of one colour. The screen turns to the colour in
// 0.2 s, stays covered for as long as the load takes and clears in 0.3 s once the new scene is
// there. One instance lives for the whole run.
#include <string>

#include "core/Singleton.h"
#include "engine/core/Math.h"

class Transition : public Singleton<Transition> {
 public:
  static constexpr float kCoverSeconds = 0.2f;
  static constexpr float kClearSeconds = 0.3f;

  eng::Color fadeColor = eng::Color::white();
  eng::Color fadeColor1;  ///< fadeColor with alpha 0

  /// Fades out, loads the scene (replacing the current one) and fades back in.
  void GoToScene(const std::string& scene);

 protected:
  void OnAwakeCallback() override;

 private:
  eng::Routine LoadBehindCurtain(std::string scene);
};
