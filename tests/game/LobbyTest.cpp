// The title screen's five friends: a tap makes one answer, and they never blink together.
#include "engine/anim/SkeletonAnimation.h"
#include "menus/LobbyFriend.h"
#include "tests/game/NavigationFixture.h"

namespace {

// Starts the lobby, taps each friend and reads its animation track, then counts closed eyes across
// the five frame by frame. The fixture turns a short name such as "nilo" into the object
// "Cast_nilo" and reaches its skeleton, pose and place on the screen from there. Both tests call
// startAt("Lobby") first, because the helpers use what find returns without a check.
class TitleScreen : public test::Navigation {
 protected:
  static constexpr const char* kFriends[] = {"nilo", "brax", "keld", "suvi", "heli"};
  eng::SkeletonAnimation& rig(const char* name) { return *find(std::string("Cast_") + name)->get<eng::SkeletonAnimation>(); }
  /// Where a finger touches a friend: the middle of its body.
  eng::Vec2 bodyOf(const char* name) {
    // The offset grows with the friend's own scale: at a y scale of 0.5 the tap lands 0.6 units
    // above its position.
    const eng::Transform& t = find(std::string("Cast_") + name)->transform();
    return eng::Camera::main()->worldToScreen(t.position().xy() + eng::Vec2{0, 1.2f * t.localScale().y});
  }
  bool blinking(const char* name) {
    const eng::SkeletonState& s = rig(name).state();
    for (std::size_t p = 0; p < s.pose().size(); ++p)
      if (s.sprite(static_cast<int>(p)).find("eyes_closed") != std::string::npos) return true;
    return false;
  }
};

TEST_F(TitleScreen, ATappedFriendAnswersInTurnWithAChirpThenGoesBackToIdle) {
  startAt("Lobby");
  for (const char* name : kFriends) {
    SCOPED_TRACE(name);
    EXPECT_EQ(rig(name).state().current(0), "idle");
    // The count keeps running from friend to friend, so the check is on the difference of one.
    const int chirps = count("effect:FriendHello");
    tapAt(bodyOf(name));
    EXPECT_EQ(rig(name).state().current(0), "ok");
    EXPECT_EQ(count("effect:FriendHello"), chirps + 1);
    seconds(1.2);
    EXPECT_EQ(rig(name).state().current(0), "idle") << "back to breathing";
    tapAt(bodyOf(name));
    EXPECT_EQ(rig(name).state().current(0), "talk") << "the next tap, the other answer";
  }
  EXPECT_EQ(activeName(), "Lobby") << "a friend is no play button";
}

TEST_F(TitleScreen, TheFiveFriendsNeverBlinkAtTheSameMoment) {
  startAt("Lobby");
  int blinks = 0;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    int closed = 0;
    for (const char* name : kFriends) closed += blinking(name);
    EXPECT_LE(closed, 1) << "at frame " << frame;
    // Adds one per friend and frame, so a blink that lasts four frames counts four.
    blinks += closed;
    frames(1);
  }
  EXPECT_GT(blinks, 5 * 2) << "each of them still blinks";
}

}  // namespace
