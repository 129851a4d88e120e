/*
 * Builds one figure with two states, "Move" and "Jump", and runs it through whole frames to check
 * pose, root motion, transitions and callbacks. The clips hold the arm at known heights, so the
 * height that is read back tells which motions are playing and in what share. The witness listens
 * to "Move" alone and gathers what it is told in one string.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Types.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

/// Raises the node "Arm" from one height to another in a second.
std::shared_ptr<AnimationClip> Lift(float from, float to) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Tracks = {{"Arm", AnimationClip::Channel::Position, {0, 1}, {{0, from, 0, 0}, {0, to, 0, 0}}}};
    clip->Duration = 1;
    return clip;
}

struct Witness : StateBehaviour {
    void OnStateEnter(Animator&) override { Told += "enter "; }
    void OnStateExit(Animator&) override { Told += "exit "; }

    std::string Told;
};

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        RegisterAnimationTypes();
        // Built inactive, so that the clips, the witness and the system are all in place before
        // the figure first becomes active.
        figure = Build(R"({"active": false, "rotation": [0, 90, 0], "children": {"Arm": {}}, "Animator": {"States": [
            {"Name": "Move", "BlendBy": "Speed", "Motions": [{"At": 0}, {"At": 1, "Velocity": [0, 0, 4]}],
             "Transitions": [{"To": "Jump", "When": [{"Parameter": "Jump", "Is": "Trigger"}], "Fade": 0.2}]},
            {"Name": "Jump", "Loop": false, "Motions": [{}], "Transitions": [{"To": "Move", "After": 1, "Fade": 0}]}]}})");
        animator = figure->Get<Animator>();
        animator->States[0].Motions[0].Clip = Lift(0, 0);
        animator->States[0].Motions[1].Clip = Lift(0, 2);
        animator->States[1].Motions[0].Clip = Lift(10, 10);
        witness = figure->Add<Witness>();
        witness->State = "Move";
        world.AddSystem<AnimationSystem>();
        figure->SetActive(true);
    }

    float ArmHeight() const { return figure->Find("Arm")->LocalPosition().y; }

    Ref<SceneObject> figure;
    Ref<Animator> animator;
    Ref<Witness> witness;
};

TEST_F(AnimatorTest, AParameterBlendsClipsAndTheirRootMotionAndTheStateLoops) {
    Vec3 carried;
    animator->OnRootMotion.Subscribe(*figure, [&](const Vec3& step) { carried += step; });
    animator->SetFloat("Speed", 0.25f);
    RunFor(1.5f);
    // The loop is 0.5 s into its second round, where the second clip stands at 1; a quarter share
    // of it gives 0.25.
    EXPECT_NEAR(ArmHeight(), 0.25f, 0.02f);
    // A quarter of 4 m/s for 1.5 s is 1.5 m, along x because the figure is turned by 90 degrees.
    EXPECT_THAT(carried, IsNear(Vec3(1.5f, 0, 0), 0.02f));
}

TEST_F(AnimatorTest, ATriggerFadesToItsStateOnceAndBehavioursAreTold) {
    animator->SetTrigger("Jump");
    RunFor(0.1f);
    // Half of the 0.2 s fade has passed, so the arm is midway between 0 and 10.
    EXPECT_NEAR(ArmHeight(), 5, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(ArmHeight(), 10);
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Move");
    // A second "exit" would mean that the trigger had outlasted the jump it set off.
    EXPECT_EQ(witness->Told, "enter exit enter ");

    animator->Play("Fly");
    EXPECT_TRUE(Logged("has no state \"Fly\""));
}

}  // namespace
}  // namespace Ovyn
