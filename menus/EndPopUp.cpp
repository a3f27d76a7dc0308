/*
 * Builds and runs the pop-up that closes a game: a title, an opening puzzle box, a burst of stars
 * and two buttons. buildEndPopUp assembles it inactive and hands its root to the level. Activating
 * it runs onEnable, which fits the shade to the camera and writes the title once. SetEndColor then
 * dresses it for a character, with title texture, music and stars, and PuzzleAnim opens the box.
 * The character number indexes the textures, templates and names alike, so their order must agree.
 */
#include "menus/EndPopUp.h"

#include <memory>
#include <utility>

#include "core/Level.h"
#include "core/Main.h"
#include "core/Wallet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/CharacterLooks.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kTitles = {{
    {"es", "Muy Bien"},
    {"la", "¡Muy Bien!"},
    {"it", "Molto Bene!"},
    {"fr", "Très Bien!"},
    {"de", "Gut Gemacht!"},
    {"pt", "Muito Bem!!!"},
    {"ru", "Молодец!"},
    {"ko", "잘 했어요!"},
}};
constexpr std::string_view kDefaultTitle = "Well Done!";
// Stars per second for each effect of the closing scene, twice the 25 a celebration is built with.
constexpr float kClosingSceneRate = 50;

/// Moves a new effect so its template position is an offset from the centre of the camera's view.
void placeBeforeCamera(eng::Object& effect) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const eng::Vec3 c = cam->transform().position();
  // Adds to the position the template set, so it may run only once per copy. An effect at (-5.2,
  // -1) under a camera at (10, 2) goes to (4.8, 1); its depth is kept.
  eng::Vec3 p = effect.transform().localPosition();
  effect.transform().setLocalPosition({p.x + c.x, p.y + c.y, p.z});
}

}  // namespace

// The match is exact, case included: "es" gives "Muy Bien", while "ES" or "en" falls through to
// the default. The returned view points at constants, so it stays valid.
std::string_view EndPopUp::TitleFor(std::string_view language) {
  for (const auto& [code, title] : kTitles)
    if (code == language) return title;
  return kDefaultTitle;
}

void EndPopUp::onEnable() {
  // The shade covers the camera's whole view, wherever the camera looks.
  if (eng::SpriteRenderer* shade = dim.get())
    if (eng::Camera* cam = eng::Camera::main()) {
      const eng::ScreenSize screen = eng::Engine::current().platform().screenSize();
      const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 16.f / 9.f;
      // orthographicSize is half the view's height. With a size of 5 on a 1600 x 800 screen, h is
      // 10 and the aspect 2, so the shade measures 20.2 x 10.2; the extra 0.2 leaves no uncovered
      // edge.
      const float h = 2 * cam->orthographicSize;
      const eng::Vec3 c = cam->transform().position();
      shade->transform().setPosition({c.x, c.y, 0});
      shade->size = {h * aspect + 0.2f, h + 0.2f};
    }
  // The title is written on the first activation only; later ones just fit the shade again.
  if (titleSet_) return;
  titleSet_ = true;
  Main* m = Main::Instance();
  const std::string language = m && m->UserInfo ? m->UserInfo->Language.value_or("en") : std::string("en");
  if (eng::Text* t = wellDoneText.get())
    t->text = std::string(TitleFor(language));
  else
    eng::log::warn("EndPopUp \"{}\": no title label to write", object().path());
}

void EndPopUp::SetEndColor(int currCharacter) {
  // Checked before the number is used as an index into textures and particles.
  if (currCharacter < 0 || currCharacter >= kCharacterCount) {
    eng::log::error("EndPopUp \"{}\": character {} is outside the table; the neutral ending is shown", object().path(),
                    currCharacter);
    currCharacter = index(Characters::Extra);
  }
  const auto c = static_cast<std::size_t>(currCharacter);
  if (eng::Text* t = wellDoneText.get()) t->faceTexture = textures[c];
  seams::sound().PlayBackground(audioBackground);
  if (currCharacter == index(Characters::Extra)) {
    // The closing scene plays the effect of every character before Extra, at the higher rate.
    // Extra's own template is not used, and these copies are not kept in currObj, which holds a
    // single character's effect.
    for (std::size_t i = 0; i < static_cast<std::size_t>(index(Characters::Extra)); ++i) {
      eng::Object& copy = eng::instantiate(particles[i], &object());
      for (eng::ParticleEmitter* ps : copy.getAllInChildren<eng::ParticleEmitter>(true)) ps->rateOverTime = kClosingSceneRate;
      placeBeforeCamera(copy);
    }
    return;
  }
  eng::Object& copy = eng::instantiate(particles[c], &object());
  currObj = copy;
  placeBeforeCamera(copy);
}

void EndPopUp::PuzzleAnim() {
  if (eng::Animator* a = puzzle.get())
    a->play("open");
  else
    eng::log::warn("EndPopUp \"{}\": no puzzle box to open", object().path());
}

namespace menus {
namespace {

// Indexed by character number; the names end up in the template names and in the title texture
// paths, so a change here needs matching art.
constexpr std::array<const char*, kCharacterCount> kLookNames = {"nilo", "brax", "keld", "suvi", "heli", "extra"};

/// A celebration: streams of stars rising on both sides of the panel.
eng::Template celebration(std::size_t c) {
  // Copied, and captured by value below, because the template's function runs after this one has
  // returned.
  const CharacterLook look = kCharacterLooks[c];
  return {std::string("Celebration_") + kLookNames[c], [look, c](eng::Object& o) {
            // Each character's effect stands at its own place around the panel, so the five of a
            // closing scene fill the screen together.
            static constexpr float kX[kCharacterCount] = {-5.2f, 5.2f, -4.6f, 4.6f, 0.f, 0.f};
            static constexpr float kY[kCharacterCount] = {-1.f, -1.f, 2.2f, 2.2f, 3.f, 3.f};
            o.transform().setLocalPosition({kX[c], kY[c], 0});
            eng::ParticleEmitter& ps = o.add<eng::ParticleEmitter>();
            ps.sprite = "presentation/star";
            ps.startColor = look.main;
            ps.endColor = core::fadeInto(look.main, look.accent);
            ps.startSpeed = {2, 5};
            ps.startLifetime = {1, 1.6f};
            ps.startSize = {0.3f, 0.7f};
            ps.spread = 70;
            ps.gravity = {0, -3};
            ps.rateOverTime = 25;
            ps.looping = true;
            ps.playOnAwake = true;
            // Above the shade's 1800, so the stars are not dimmed with the game.
            ps.sortingOrder = 2100;
          }};
}

eng::Object& uiObject(const char* name, eng::Object& parent, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position = {}) {
  eng::Object& o = eng::Object::create(name, &parent);
  eng::RectTransform::of(o).place(anchor, size, position);
  return o;
}

/// The puzzle box: closed until "open" lifts the lid and the new piece pops out.
eng::Animator& buildPuzzleBox(eng::Object& parent) {
  eng::Object& box = uiObject("PuzzleBox", parent, {0.5f, 0.5f}, {220, 180}, {0, -75});
  box.add<eng::Image>("presentation/puzzle_box").raycastTarget = false;
  eng::Object& piece = uiObject("Piece", box, {0.5f, 0.5f}, {110, 110}, {0, 10});
  piece.add<eng::Image>("presentation/puzzle_piece").raycastTarget = false;
  piece.transform().setLocalScale(0.f);  // inside the closed box
  eng::Object& lid = uiObject("Lid", box, {0.5f, 1.f}, {240, 70}, {0, 0});
  lid.add<eng::Image>("presentation/puzzle_lid").raycastTarget = false;
  eng::Animator& animator = box.add<eng::Animator>();
  animator.setUseRealTime(true);
  // Single keys hold the resting pose, the same values the objects were built with. They also
  // match the first keys of "open", so the box does not jump when it starts.
  auto closed = std::make_shared<eng::AnimationClip>("closed");
  closed->setCurve("Piece", eng::AnimatedProperty::PositionY, {{0.f, 10.f}});
  closed->setCurve("Piece", eng::AnimatedProperty::ScaleX, {{0.f, 0.f}});
  closed->setCurve("Piece", eng::AnimatedProperty::ScaleY, {{0.f, 0.f}});
  closed->setCurve("Lid", eng::AnimatedProperty::PositionY, {{0.f, 0.f}});
  closed->setCurve("Lid", eng::AnimatedProperty::Rotation, {{0.f, 0.f}});
  auto open = std::make_shared<eng::AnimationClip>("open");
  // The lid tips open and the piece pops up only as high as the space under the title.
  open->setCurve("Lid", eng::AnimatedProperty::PositionY, {{0.f, 0.f}, {0.35f, 25.f}, {0.8f, 20.f}});
  open->setCurve("Lid", eng::AnimatedProperty::Rotation, {{0.f, 0.f}, {0.35f, 14.f}, {0.8f, 10.f}});
  // The piece waits inside until 0.3 s while the lid is already lifting, rises past its goal to
  // 110 at 0.9 s and settles at 100. Its scale likewise overshoots to 1.15 before resting at 1.
  open->setCurve("Piece", eng::AnimatedProperty::PositionY, {{0.f, 10.f}, {0.3f, 10.f}, {0.9f, 110.f}, {1.2f, 100.f}});
  open->setCurve("Piece", eng::AnimatedProperty::Rotation, {{0.3f, 0.f}, {0.9f, -12.f}, {1.2f, 0.f}});
  for (auto p : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY})
    open->setCurve("Piece", p, {{0.f, 0.f}, {0.3f, 0.f}, {0.7f, 1.15f}, {1.2f, 1.f}});
  animator.addState("closed", closed);
  animator.addState("open", open);
  return animator;
}

// The object must already have its Button: the result of get is used without a test.
void bindClick(eng::Object& o, std::function<void()> onClick) {
  o.get<eng::Button>()->onClick.subscribe(std::move(onClick));
}

}  // namespace

EndPopUp& buildEndPopUp(Level& level) {
  eng::Object& root = eng::Object::create("EndPopUp");
  eng::Canvas& canvas = root.add<eng::Canvas>();
  canvas.sortingOrder = 500;
  // The finished game stays in view behind the pop-up, dimmed (under the win's stars, which
  // fly above it), and takes no more presses.
  eng::Object& block = uiObject("Block", root, {0.5f, 0.5f}, {1334, 750});
  eng::RectTransform::of(block).stretch();
  // Fully transparent, yet still there to catch presses meant for the game. It is created before
  // the panel, so the panel's buttons lie above it and stay usable.
  block.add<eng::Image>().color = eng::Color::rgb(0x2E3A46, 0.f);
  eng::Object& dim = eng::Object::create("Dim", &root);
  eng::SpriteRenderer& shade = dim.add<eng::SpriteRenderer>("menus/dim");
  shade.sortingOrder = 1800;
  eng::Object& panel = uiObject("Panel", root, {0.5f, 0.5f}, {720, 560}, {0, -10});
  panel.add<eng::Image>("presentation/popup_panel");

  // The title keeps between the panel's two corner screws and above the puzzle box; a long
  // one takes a second line, and only then smaller letters.
  eng::Object& title = uiObject("Title", panel, {0.5f, 1.f}, {530, 140}, {0, -98});
  eng::Text& text = title.add<eng::Text>("Well Done!");
  text.fontSize = 84;
  text.minFontSize = 56;
  text.lineSpacing = 0.9f;
  text.bold = true;

  eng::Animator& puzzle = buildPuzzleBox(panel);

  // The button handlers keep this reference and test it at each press, so a press after the level
  // is gone does nothing.
  eng::Ref<Level> lv(level);
  eng::Object& replay = uiObject("Replay", panel, {0.5f, 0.f}, {130, 130}, {-150, 40});
  replay.add<eng::Image>("presentation/button_replay");
  replay.add<eng::Button>();
  bindClick(replay, [lv] {
    if (Level* l = lv.get()) l->Restart();
  });
  eng::Object& next = uiObject("Continue", panel, {0.5f, 0.f}, {130, 130}, {150, 40});
  next.add<eng::Image>("presentation/button_next");
  next.add<eng::Button>();
  bindClick(next, [lv] {
    if (Level* l = lv.get()) l->GoSubMenu();
  });

  EndPopUp& popUp = root.add<EndPopUp>();
  popUp.wellDoneText = text;
  popUp.audioBackground = {"EndMusic"};
  popUp.puzzle = puzzle;
  popUp.dim = shade;
  for (std::size_t c = 0; c < kCharacterCount; ++c) {
    popUp.textures[c] = std::string("menus/title_face_") + kLookNames[c];
    popUp.particles[c] = celebration(c);
  }
  // Hidden only after the fields are filled; the later activation runs onEnable, which reads dim
  // and wellDoneText.
  root.setActive(false);
  level.endPopUp = root;
  return popUp;
}

}  // namespace menus
