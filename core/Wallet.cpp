/*
 * Keeps one star emitter as a child of the wallet and feeds star bursts and coin flights from it.
 * InitializeParticles swaps that emitter for a copy of a character's template; the burst methods
 * then move it and emit from it, or do nothing while there is none. The first live wallet holds
 * the static reference, and a later one destroys itself. Because the wallet outlives scene loads,
 * it looks up the camera again after a load and ties the stars to it. The builders in core
 * assemble the templates and the wallet itself.
 */
#include "core/Wallet.h"

#include <algorithm>

#include "core/CoinAnimation.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CharacterLooks.h"

namespace {
// The standard spread of a burst.
constexpr float kMinVel = 0.5f, kMaxVel = 25, kMinLife = 0.8f, kMaxLife = 1, kMinSize = 0.3f, kMaxSize = 1;
}  // namespace

void Wallet::awake() {
  if (Wallet* live = instance.get(); live && live != this) {
    // The flag makes onEnable and start return early, so a duplicate neither subscribes nor builds
    // an emitter.
    duplicate_ = true;
    object().destroy();
    return;
  }
  instance = *this;
}

void Wallet::onEnable() {
  if (duplicate_) return;
  eng::scenes().sceneLoaded.subscribe(this, [this](eng::Scene&, eng::LoadMode) { OnSceneLoaded(); });
}

void Wallet::onDisable() { eng::scenes().sceneLoaded.unsubscribe(static_cast<const void*>(this)); }

void Wallet::onDestroy() {
  eng::scenes().sceneLoaded.unsubscribe(static_cast<const void*>(this));
  // A duplicate is destroyed too, and must leave the live wallet's reference alone.
  if (instance.get() == this) instance.reset();
}

void Wallet::start() {
  if (duplicate_) return;
  InitializeParticles(0);
}

void Wallet::OnSceneLoaded() {
  cam = eng::Camera::main();
  FollowCamera();
}

void Wallet::FollowCamera() {
  eng::ParticleEmitter* ps = starsPS.get();
  if (!ps) return;
  if (eng::Camera* c = cam.get()) {
    // Stars in flight move with the camera, so a scrolling scene does not leave them behind.
    ps->space = eng::SimulationSpace::Custom;
    ps->customSpace = c->object();
  } else {
    ps->space = eng::SimulationSpace::World;
  }
}

// With no camera this yields a default position, so a camera burst still emits, whereas
// StarsExplosionUI gives up.
eng::Vec3 Wallet::CameraPosition() const {
  if (eng::Camera* c = cam.get()) return c->transform().position();
  if (eng::Camera* c = eng::Camera::main()) return c->transform().position();
  return {};
}

// The old emitter goes before the index is checked, so a bad index leaves starsPS empty and later
// bursts return at their null check.
void Wallet::InitializeParticles(int index) {
  if (eng::ParticleEmitter* old = starsPS.get()) old->object().destroy();
  starsPS.reset();
  if (index < 0 || index >= kCharacterCount) {
    eng::log::error("Wallet: no star emitter for character {}; no stars until the next game", index);
    return;
  }
  eng::Object& copy = eng::instantiate(particlesTemplate[static_cast<std::size_t>(index)], &object());
  starsPS = copy.getInChildren<eng::ParticleEmitter>(true);
  if (!starsPS) {
    eng::log::error("Was null!");
    return;
  }
  if (!cam) cam = eng::Camera::main();
  FollowCamera();
}

void Wallet::StarsExplosion(int n) {
  StarsExplosion(n, CameraPosition(), kMinVel, kMaxVel, kMinLife, kMaxLife, kMinSize, kMaxSize);
}

// Speed, lifetime and size are drawn once per call, not per star. They stay set on the emitter, so
// a following ScorePoints emits with the values of the last burst.
void Wallet::StarsExplosion(int n, eng::Vec3 position, float minVel, float maxVel, float minLife, float maxLife, float minSize,
                            float maxSize) {
  eng::ParticleEmitter* ps = starsPS.get();
  if (!ps) return;
  ps->transform().setPosition(eng::Vec3{position.x, position.y, 0});
  eng::Random& rnd = eng::random();
  ps->startSpeed = rnd.range(minVel, maxVel);
  ps->startLifetime = rnd.range(minLife, maxLife);
  ps->startSize = rnd.range(minSize, maxSize);
  ps->emit(n);
}

void Wallet::StarsExplosionUI(int n, const eng::RectTransform& rect) { StarsExplosionUI(n, rect.screenRect().center()); }

void Wallet::StarsExplosionUI(int n, eng::Vec2 screenPosition) {
  eng::Camera* c = cam.get() ? cam.get() : eng::Camera::main();
  if (!c) {
    eng::log::warn("Wallet: no camera to place stars at screen point ({}, {})", screenPosition.x, screenPosition.y);
    return;
  }
  StarsExplosion(n, eng::Vec3{c->screenToWorld(screenPosition), 0}, kMinVel, kMaxVel, kMinLife, kMaxLife, kMinSize, kMaxSize);
}

void Wallet::ScorePoints(int score, float speed) { ScorePoints(CameraPosition(), score, speed); }

// Scales the star count linearly between minStars and maxStars, with the score's share of maxScore
// clamped to 0..1. With the defaults 5, 40 and 100, a score of 50 gives 5 + 35 x 0.5 = 22.5, cut
// to 22. A maxScore of 0 or less counts as a full score and avoids the division. nStars is updated
// even when there is no emitter.
void Wallet::ScorePoints(eng::Vec3 position, int score, float) {
  const float k = maxScore > 0 ? eng::clamp01(static_cast<float>(score) / static_cast<float>(maxScore)) : 1.f;
  nStars = static_cast<int>(static_cast<float>(minStars) + static_cast<float>(maxStars - minStars) * k);
  eng::ParticleEmitter* ps = starsPS.get();
  if (!ps) return;
  ps->transform().setPosition(eng::Vec3{position.x, position.y, 0});
  ps->emit(nStars);
}

// Later coins fly further right: with speed 1, duration 1 and timePadding 0.2, mid and end shift
// by 1.0, 1.2 and 1.4 in x while the start stays put. The wait also follows the last coin, so
// three coins take about 0.6 s here; the routine does not wait for the flights to finish.
eng::Routine Wallet::PayAnimation(float speed) {
  for (int i = 0; i < nCoins; ++i) {
    const eng::Vec3 offset{speed * (duration + timePadding * static_cast<float>(i)), 0, 0};
    eng::Object& coin = eng::instantiate(coinTemplate, nullptr, startPos);
    coin.transform().setLocalRotation(0);
    if (CoinAnimation* c = coin.get<CoinAnimation>()) {
      c->startPos = startPos;
      c->mid = mid + offset;
      c->end = end + offset;
      c->duration = duration;
      c->ps = starsPS;
    } else {
      eng::log::error("Wallet: the coin template \"{}\" has no CoinAnimation; the coin stays where it is", coinTemplate.name);
    }
    co_await eng::waitSeconds(timePadding);
  }
}

namespace core {

eng::Color fadeInto(eng::Color start, eng::Color to) {
  // Multiplying by to ÷ start lands exactly on `to`; the blend on the way stays between the two
  // colours, never darker than both, as a plain multiply of two colours would be.
  auto ratio = [](float from, float into) { return into / std::max(from, 1.f / 255.f); };
  return {ratio(start.r, to.r), ratio(start.g, to.g), ratio(start.b, to.b), 0.f};
}

std::array<eng::Template, kCharacterCount> starTemplates() {
  static constexpr std::array<const char*, kCharacterCount> kNames = {"Nilo", "Brax", "Keld", "Suvi", "Heli", "Extra"};
  std::array<eng::Template, kCharacterCount> out;
  for (std::size_t c = 0; c < kCharacterCount; ++c) {
    // The look is copied into the lambda because the template runs after this loop variable is
    // gone. The names must keep the order of kCharacterLooks, as both use the same index.
    const CharacterLook look = kCharacterLooks[c];
    out[c] = {std::string("Stars") + kNames[c], [look](eng::Object& o) {
                eng::ParticleEmitter& ps = o.add<eng::ParticleEmitter>();
                ps.sprite = "presentation/star";
                ps.startColor = look.main;
                // Over a star's life: from the main colour into the accent, fading out.
                ps.endColor = fadeInto(look.main, look.accent);
                ps.gravity = {0, -6};
                ps.maxParticles = 2000;
                ps.sortingOrder = 2000;
                ps.looping = false;
              }};
  }
  return out;
}

eng::Template coinTemplate() {
  return {"Coin", [](eng::Object& o) {
            eng::SpriteRenderer& sprite = o.add<eng::SpriteRenderer>("presentation/coin");
            sprite.size = {0.6f, 0.6f};
            sprite.sortingOrder = 1900;
            eng::Animation& anim = o.add<eng::Animation>();
            CoinAnimation& coin = o.add<CoinAnimation>();
            coin.anim = anim;
            coin.coinsSound = {"Coins"};
          }};
}

Wallet& buildWallet() {
  eng::Object& o = eng::Object::create("Wallet");
  Wallet& wallet = o.add<Wallet>();
  // start() instantiates particlesTemplate[0], so the templates have to be in place before it
  // runs.
  wallet.particlesTemplate = starTemplates();
  wallet.coinTemplate = coinTemplate();
  wallet.startPos = {-5, -3, 0};
  wallet.mid = {-2, 2, 0};
  wallet.end = {4, 3, 0};
  eng::Engine::current().scenes().keepAcrossLoads(o);
  return wallet;
}

}  // namespace core
