/*
 * Compares how long four kinds of shared component live, then checks lifecycle callbacks and the
 * levels of the debug logger. The lifetime tests create instances through Instance() or by hand,
 * change scenes or destroy nodes, and look at which instance is found afterwards. References are
 * compared by id or tested for being empty, since the objects behind them may be gone.
 */
#include "game/common/DebugLogger.h"
#include "game/common/Instancer.h"
#include "game/common/LifecycleEvents.h"
#include "game/common/Singleton.h"
#include "game/common/TolvexSingleton.h"
#include "support/GameTest.h"

namespace Ovyn {

// These types are empty, so what the tests see comes from the bases. The expected log lines spell
// names such as Ovyn::Lobby, which is why the types stand outside the unnamed namespace.
struct Concierge : Common::Singleton<Concierge> {};
struct Lobby : Common::Instancer<Lobby> {};
struct Porter : Common::InstancerF<Porter> {};
struct Mechanic : TolvexSingleton<Mechanic> {};

namespace {

using Common::DebugLogger;

class LifetimeTest : public SceneTest {
protected:
    void LoadEmptyScene() {
        AddContent("scenes/Empty.json", "{}");
        Scenes::Load("Empty");
        RunFrames(3);
    }
};

TEST_F(LifetimeTest, OnlyASingletonOutlivesItsScene) {
    // An Instancer gives nothing when none exists, whereas the three types below create an
    // instance on request.
    EXPECT_FALSE(Lobby::Instance());
    const Ref<Concierge> concierge = Concierge::Instance();
    const Ref<Porter> porter = Porter::Instance();
    const Ref<Mechanic> mechanic = Mechanic::Instance();
    EXPECT_EQ(concierge->Node().Name, "[Concierge]");
    EXPECT_EQ(porter->Node().Name, "[Porter]");
    EXPECT_EQ(mechanic->Node().Name, "Mechanic");
    EXPECT_TRUE(Logged("A New Instance of [Concierge] Created."));

    LoadEmptyScene();
    EXPECT_EQ(Concierge::Instance().Id(), concierge.Id());
    EXPECT_FALSE(Logged("A New Instance of [Concierge]"));
    // Both references went empty with the old scene. Asking for the Mechanic again makes a new
    // one.
    EXPECT_FALSE(porter || mechanic);
    EXPECT_TRUE(Mechanic::Instance());
}

TEST_F(LifetimeTest, TheFirstSingletonWins) {
    const Concierge& first = Make<Concierge>();
    const SceneObject& host = Make<Concierge>().Node();
    RunFrames(1);
    EXPECT_TRUE(host.IsAlive());
    EXPECT_FALSE(host.Get<Concierge>());
    // Removing the duplicate leaves no instance registered, although the first one is still alive.
    EXPECT_FALSE(Concierge::HasInstance());

    // A newcomer loses even in this state, and the next Instance() call finds the first one again.
    const SceneObject& hostWhileUnregistered = Make<Concierge>().Node();
    RunFrames(1);
    EXPECT_FALSE(hostWhileUnregistered.Get<Concierge>());
    EXPECT_EQ(Concierge::Instance().Get(), &first);
}

TEST_F(LifetimeTest, TheNewestInstancerWins) {
    EXPECT_FALSE(Lobby::Instance());
    const Lobby& older = Make<Lobby>();
    const Lobby& newer = Make<Lobby>();
    EXPECT_TRUE(Logged("[Ovyn][Instancer] Multiple instances of Ovyn::Lobby found!"));
    EXPECT_EQ(Lobby::Instance().Get(), &newer);

    newer.Node().DestroyNow();
    // Once the newer one is destroyed, the lookup falls back to the one that is left.
    EXPECT_EQ(Lobby::Instance().Get(), &older);
}

TEST(Lifetime, NothingIsMadeOnceTheApplicationQuits) {
    struct Straggler : Component {
        bool* foundAny = nullptr;
        void OnDestroy() override { *foundAny = Concierge::Instance() || Porter::Instance(); }
    };
    // The watch is created outside the world's block, so it also hears what is logged while the
    // world is torn down.
    LogWatch log;
    // Starting with true makes the test fail if OnDestroy is not run at all.
    bool foundAny = true;
    {
        World world;
        SceneObject::Create("Straggler").Add<Straggler>().foundAny = &foundAny;
    }
    EXPECT_FALSE(foundAny);
    EXPECT_TRUE(log.Take("[Ovyn::Concierge] is already destroyed. Returning null."));
}

using LifecycleEventsTest = GameTest;

TEST_F(LifecycleEventsTest, ReachListenersOfContentAndOfCode) {
    // The listener described in the content turns the lamp on when the panel starts, which takes a
    // frame. The one added in code counts how often the panel is disabled.
    SceneObject& root = Build(R"({"children": {"Lamp": {"active": false}, "Panel": {"LifecycleEvents": {
        "StartedCallbacks": {"Listeners": [{"Target": "Lamp", "Method": "SetActive", "Arguments": [true]}]}}}}})");
    int disabled = 0;
    root.GetInChildren<LifecycleEvents>()->DisabledCallbacks.Subscribe(root, [&] { ++disabled; });
    RunFrames(1);
    EXPECT_TRUE(root.Find("Lamp")->IsActive());
    root.Find("Panel")->SetActive(false);
    EXPECT_EQ(disabled, 1);
}

TEST(DebugLogger, TheLevelDecidesWhatIsWrittenAndWithWhichTail) {
    using enum DebugLogger::LoggingLevel;
    // Errors carry a call stack in all rows and warnings appear at Full. At Informational the flag
    // decides whether plain messages get a stack, while Full adds it without the flag. Forcing
    // makes ErrorsOnly write the same as Full.
    const struct {
        DebugLogger::LoggingLevel level;
        bool printCallStack;
        bool forced;
        const char* written;
    } cases[] = {
        {ErrorsOnly, true, false, "> error+stack "},
        {Informational, false, false, "> info > error+stack "},
        {Informational, true, false, "> info+stack > error+stack "},
        {Full, false, false, "> info+stack > warning+stack > error+stack "},
        {ErrorsOnly, false, true, "> info+stack > warning+stack > error+stack "},
    };
    for (const auto& [level, printCallStack, forced, expected] : cases) {
        std::string written;
        const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) {
            // A blank line separates the message from its stack, so the text is cut there and the
            // tail is noted as "+stack".
            const std::size_t tail = line.find("\n\n");
            written += fmt::format("{}{} ", line.substr(0, tail), tail == line.npos ? "" : "+stack");
        });
        DebugLogger::ForceEnabled = forced;
        const DebugLogger logger("> ", level, printCallStack);
        logger.Log("info");
        logger.LogWarning("warning");
        logger.LogError("error");
        // The forced flag is static and the sink refers to the local string, so both are put back
        // before the next round.
        DebugLogger::ForceEnabled = false;
        Log::SetSink(previous);
        EXPECT_EQ(written, expected);
    }
}

}  // namespace
}  // namespace Ovyn
