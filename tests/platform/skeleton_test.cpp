/*
 * Checks that a skeleton's bones, slots, skins and animations end up as the right sprites in the
 * right places. A small puppet is read from JSON text and put on a node; tests then set skins or
 * tracks, let time pass and look at what DrawnSprites gives, in slot order. Unknown names are
 * faults that leave the skeleton usable, while a malformed file throws.
 */
#include "platform/skeleton.h"

#include "base/json.h"
#include "platform/drawn_sprites.h"
#include "platform/resources.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The face hangs from the root, so it rests at (10, 20). The body slot names an attachment that
// only skins supply, whereas the eyes name a sprite directly. Skin values add to the bone's own:
// with "tall" the face is at 20 + 30 = 50.
constexpr char kPuppet[] = R"({
  "bones": {"root": {"x": 10}, "face": {"parent": "root", "y": 20}},
  "slots": {"body": {"bone": "root", "attachment": "body"}, "eyes": {"bone": "face", "attachment": "circle"}},
  "skins": {
    "plain": {"attachments": {"body": "circle"}},
    "tall": {"bones": {"face": {"y": 30, "scale": 0.5}}},
    "red": {"attachments": {"body": {"sprite": "circle", "x": 5, "color": "FF0000"}}}
  },
  "animations": {
    "turn": {"bones": {"root": {"rotation": [[0, 0], [1, 90]]}}},
    "blink": {"length": 1, "slots": {"eyes": {"color": [[0, "00FF00"]], "attachment": [[0.5, null]]}}}
  }
})";

class SkeletonTest : public EngineTest {
 protected:
  // The order of these members matters, since the puppet is made from both the root and the data.
  Node& root = Build([](Node&) {});

  const SkeletonData data = SkeletonData::Read("puppet", Json::Parse(kPuppet));
  Skeleton& puppet = root.AddChild("Puppet").Add<Skeleton>(data);
};

TEST_F(SkeletonTest, SkinsAreComposedAndPlaceBones) {
  EXPECT_EQ(DrawnSprites(puppet).size(), 1u) << "only skins have a body";

  // Later skins win where they overlap: the body comes from "red", moved by 5 from the root's 10
  // to 15, while "tall" still places the face. An empty name is accepted and adds nothing.
  puppet.SetSkins({"plain", "", "tall", "red"});
  const auto drawn = DrawnSprites(puppet);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].bounds.Centre(), Vec2(15, 0));
  EXPECT_THAT(drawn[0].color, ElementsAre(255, 0, 0, 255));
  EXPECT_EQ(drawn[1].bounds.Centre(), Vec2(10, 50));
  // Both slots draw the same sprite, so the face's scale of 0.5 shows as half the size.
  EXPECT_EQ(drawn[1].bounds.Size(), drawn[0].bounds.Size() / 2.0f);

  const auto inWorld = DrawnSprites(puppet, 0.25f);
  EXPECT_EQ(inWorld[1].bounds.min, drawn[1].bounds.min / 4.0f);
  EXPECT_EQ(inWorld[1].bounds.max, drawn[1].bounds.max / 4.0f);

  // SetSkin replaces the whole set, so the face returns to 20 and the body loses its red. The
  // tint's alpha gives 0.2 * 255 = 51.
  puppet.SetSkin("plain");
  puppet.tint = Color::White().WithAlpha(0.2f);
  EXPECT_EQ(DrawnSprites(puppet)[1].bounds.Centre(), Vec2(10, 20));
  EXPECT_EQ(DrawnSprites(puppet)[0].color[3], 51);
}

TEST_F(SkeletonTest, TracksPlayTogetherAndLeaveNothingBehind) {
  puppet.SetAnimation(0, "turn", false);
  puppet.SetAnimation(1, "blink", true);
  EXPECT_THAT(DrawnSprites(puppet).at(0).color, ElementsAre(0, 255, 0, 255));
  // From 0.5 s on, blink has no attachment for the eyes, and without a skin there is no body
  // either.
  driver.Wait(0.7f);
  EXPECT_THAT(DrawnSprites(puppet), IsEmpty());
  driver.Wait(0.5f);
  // At 1.2 s the turn has ended and holds its 90 degrees, which carries the face's (0, 20) to
  // (-20, 0), or -10 in x with the root's 10. Blink has gone round to 0.2 s, so the eyes are back.
  EXPECT_LT(Distance(DrawnSprites(puppet).at(0).bounds.Centre(), {-10, 0}), 0.01f);

  puppet.SetToSetupPose();
  EXPECT_EQ(DrawnSprites(puppet).at(0).bounds.Centre(), Vec2(10, 20));
  EXPECT_THAT(DrawnSprites(puppet).at(0).color, ElementsAre(255, 255, 255, 255));
}

TEST_F(SkeletonTest, CompletionComesOnceOrEveryRoundAndMayStartTheNext) {
  std::vector<std::string> completed;
  // The handler changes the animation from inside its own completion call, after adding the name,
  // so the sizes 1 and 3 mean the first and third completion.
  puppet.onComplete.Subscribe(&puppet, [&](const std::string& name) {
    completed.push_back(name);
    if (completed.size() == 1) puppet.SetAnimation(0, "blink", true);
    if (completed.size() == 3) puppet.SetAnimation(0, "turn", false);
  });
  puppet.SetAnimation(0, "turn", false);
  puppet.timeScale = 0;
  driver.Wait(2);
  EXPECT_THAT(completed, IsEmpty());

  puppet.timeScale = 2;
  // Twice the speed makes this 2.4 s of animation: turn ends at 1 and blink at 2. Blink's next
  // round ends at 3 and starts the turn, which ends at 4 and, not being looped, stays silent for
  // the rest.
  driver.Wait(1.2f);
  EXPECT_THAT(completed, ElementsAre("turn", "blink"));
  driver.Wait(3);
  EXPECT_THAT(completed, ElementsAre("turn", "blink", "blink", "turn"));
}

TEST_F(SkeletonTest, UnknownNamesAreFaults) {
  EXPECT_THAT(puppet.AnimationNames(), ElementsAre("turn", "blink"));
  EXPECT_TRUE(puppet.HasSkin("red"));
  EXPECT_FALSE(puppet.HasSkin("blue"));

  puppet.SetAnimation(0, "turn", true);
  puppet.SetAnimation(0, "fly", true);
  // The unknown skin is dropped and the known one beside it still applies, just as an unknown
  // animation leaves the current one playing.
  puppet.SetSkins({"blue", "red"});
  SkeletonData::Read("typo",
                     Json::Parse(R"({"bones": {"a": {}}, "slots": {"s": {"bone": "a", "attachment": "cirkle"}}})"));
  EXPECT_EQ(puppet.CurrentAnimation(), "turn");
  EXPECT_THAT(puppet.SkinNames(), ElementsAre("red"));
  EXPECT_THAT(driver.GetEngine().TakeFaults(), ElementsAre(HasSubstr("fly"), HasSubstr("blue"), HasSubstr("cirkle")));
}

TEST_F(SkeletonTest, AMalformedFileIsRefused) {
  // Each file has one mistake. In the first the parent does exist but comes after its child, so
  // the order of bones matters; in the last the key times run backwards from 1 to 0.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": {"a": {"parent": "b"}, "b": {}}})", "unknown bone \"b\""},
      {R"({"bones": {"a": {"angle": 3}}})", "unknown key \"angle\""},
      {R"({"bones": {"a": {}}, "slots": {"s": {"bone": "a", "color": "orange"}}})", "unknown colour"},
      {R"({"animations": {"m": {"slots": {"s": {}}}}})", "unknown slot"},
      {R"({"bones": {"a": {}}, "animations": {"m": {"bones": {"a": {"x": [[1, 0], [0, 1]]}}}}})", "out of order"},
  };
  for (const auto& [file, message] : cases) {
    EXPECT_THAT([&] { SkeletonData::Read("bad", Json::Parse(file)); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
  EXPECT_THAT([] { SkeletonData::Load("absent"); }, ThrowsMessage<FatalError>(HasSubstr("Skeletons/absent.json")));
}

TEST_F(SkeletonTest, EveryPackagedSkeletonLoadsOnceAndShowsInEveryAnimation) {
  for (const std::string& name : Resources::List("Skeletons", ".json")) {
    // Equal addresses show that the second load hands back the data of the first.
    EXPECT_EQ(&SkeletonData::Load(name), &SkeletonData::Load(name));
    Skeleton& skeleton = root.AddChild(name).Add<Skeleton>(name);
    for (const std::string& animation : skeleton.AnimationNames()) {
      skeleton.SetAnimation(0, animation, true);
      driver.Wait(0.4f);
      EXPECT_FALSE(DrawnSprites(skeleton).empty()) << name << " " << animation;
    }
  }
}

}  // namespace
}  // namespace skewer
