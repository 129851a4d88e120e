/*
 * Turns JSON templates and scenes held in memory into live objects and checks the result. SetUp
 * registers Winch and stores the Crane template and the Yard scene, so it has to run before a test
 * names either. From there the tests take three ways in: Instantiate makes a template or copies a
 * live object, Build reads a document on the spot, and Scenes::Load works over frames, so its
 * outcome is read after RunFrames.
 */
#include "engine/scene/Binding.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

class Winch : public Component {
public:
    float Speed = 1;
    Ref<SceneObject> Hook;
    std::vector<Ref<Winch>> Partners;
    std::vector<Binding> OnReeled;
    // Stays out of Describe, so no document sets it; it tells whether Hook was already filled in
    // when OnCreate ran.
    bool hadHookWhenCreated = false;

    static void Describe(Description<Winch>& type) {
        OVYN_FIELDS(type, Speed, Hook, Partners, OnReeled);
        type.Method("SetSpeed", &Winch::SetSpeed);
    }

    void SetSpeed(float speed) { Speed = speed; }
    void OnCreate() override { hadHookWhenCreated = Hook != nullptr; }
};

class DocumentsTest : public SceneTest {
    void SetUp() override {
        RegisterTypes<Winch>();
        // "$speed" takes the parameter, which is 2 unless a "with" gives another value. "Hook" is
        // found by name alone although it lies under Arm, and "Arm:Winch#2" means the second Winch
        // on Arm.
        AddContent("templates/Crane.json", R"({
            "params": {"speed": 2},
            "Winch": {"Speed": "$speed", "Hook": "Hook", "Partners": ["Arm:Winch#2"]},
            "children": {
                "Arm": {"position": [0, 1, 0], "Winch": {}, "Winch#2": {"Speed": 5}, "children": {"Hook": {}}},
                "Flag": {}
            }})");
        AddContent("scenes/Yard.json", R"({"children": {"Crane": {"use": "Crane"}}})");
    }
};

TEST_F(DocumentsTest, ACopysReferencesPointIntoTheCopy) {
    SceneObject& original = *Instantiate("Crane");
    SceneObject& outside = SceneObject::Create("Outside");
    original.Find("Arm")->Get<Winch>()->Hook = outside;

    // References within the copied tree move over to the copy, while the one to Outside keeps its
    // target.
    const SceneObject& copy = Instantiate(original);
    const Winch& winch = *copy.Get<Winch>();
    EXPECT_TRUE(winch.hadHookWhenCreated);
    EXPECT_EQ(winch.Hook.Get(), copy.Find("Arm/Hook"));
    EXPECT_EQ(winch.Partners.at(0).Get(), copy.Find("Arm")->GetAll<Winch>().at(1));
    EXPECT_EQ(copy.Find("Arm")->Get<Winch>()->Hook.Get(), &outside);
}

TEST_F(DocumentsTest, AnObjectOverridesWhatItUses) {
    const SceneObject& crane = Build(R"({
        "use": "Crane", "with": {"speed": 7}, "rotation": [0, 90, 0], "scale": 2,
        "Winch": {"OnReeled": [{"Target": "Arm:Winch", "Method": "SetSpeed"}]},
        "children": {"Arm/Hook": {"position": [0, 0, 3]}, "Flag": null}})");
    EXPECT_EQ(crane.Get<Winch>()->Speed, 7);
    // Hook is at (0, 0, 3) in Arm and so at (0, 1, 3) in the crane. Scale 2 makes that (0, 2, 6),
    // and the quarter turn about y carries z over to x: (6, 2, 0).
    EXPECT_THAT(crane.Get<Winch>()->Hook->Position(), IsNear(Vec3(6, 2, 0), 1e-4f));
    EXPECT_FALSE(crane.Find("Flag"));
    InvokeAll(crane.Get<Winch>()->OnReeled, 9);
    EXPECT_EQ(crane.Find("Arm")->Get<Winch>()->Speed, 9);
}

TEST_F(DocumentsTest, AMalformedSceneNamesFileAndKeyAndLeavesTheOldScene) {
    const Ref<SceneObject> old = SceneObject::Create("Old");
    AddContent("templates/Loop.json", R"({"use": "Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Wench": {}})", "Bad.json: /A: Wench: unknown type"},
        {R"({"Winch": {"Sped": 1}})", "Bad.json: Winch on /A: Sped"},
        {R"({"Winch": {"Hook": "Nowhere"}})", "Hook: there is no object \"Nowhere\""},
        {R"({"use": "Crane", "with": {"sped": 1}})", "Bad.json: A: with: sped"},
        {R"({"Winch": {"Speed": "$fast"}})", "Bad.json: A: Winch: Speed: $fast"},
        {R"({"Winch": {"OnReeled": [{"Target": ".:Winch", "Method": "Snap"}]}})", "has no method Snap"},
        {R"({"use": "Loop"})", "uses itself"},
        {R"({"position": )", "Bad.json: parse error at line 1"},
    };
    for (const auto& [object, message] : cases) {
        // Doubled braces stand for literal ones in fmt. The last case leaves "position" without a
        // value, so parsing itself fails.
        AddContent("scenes/Bad.json", fmt::format(R"({{"children": {{"A": {}}}}})", object));
        const auto load = Scenes::Load("Bad");
        RunFrames(1);
        EXPECT_TRUE(load->IsDone && load->HasFailed && old);
        EXPECT_TRUE(Logged(message)) << message;
    }
}

TEST_F(DocumentsTest, AHeldSceneReplacesAllButPersistentObjectsOnceAllowed) {
    const Ref<SceneObject> old = SceneObject::Create("Old"), kept = SceneObject::Create("Kept");
    kept->MakePersistent();
    const auto load = Scenes::Load("Yard");
    load->AllowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(old && !Scenes::FindFirst<Winch>());

    load->AllowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone && !old && kept);

    Scenes::Load("Yard", LoadMode::Additive);
    RunFrames(1);
    // A crane carries three winches, one on its root and two on Arm, and Yard has now been loaded
    // twice.
    EXPECT_EQ(Scenes::FindAll<Winch>().size(), 6);
}

TEST_F(DocumentsTest, ANewParentKeepsTheWorldPose) {
    SceneObject& parent = Build(R"({"position": [1, 2, 3], "rotation": [10, 50, 0], "scale": 2})");
    SceneObject& child = Build(R"({"position": [4, 0, 0], "rotation": [0, 90, 0]})");
    child.SetParent(&parent);
    // The child's forward still points along x from (4, 0, 0) and is not stretched by the parent's
    // scale. Raising the parent by 10 then carries this point to (5, 10, 0).
    EXPECT_THAT(child.PointToWorld(kForward), IsNear(Vec3(5, 0, 0), 1e-4f));
    parent.SetPosition({1, 12, 3});
    EXPECT_THAT(child.PointToLocal({5, 10, 0}), IsNear(kForward, 1e-4f));
}

}  // namespace
}  // namespace Ovyn
