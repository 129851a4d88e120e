/*
 * Runs the world frame by frame and checks what happens in a frame, in which order, and what stops
 * when its owner goes away. Hooks, systems, routines, timers, tweens and event handlers report by
 * calling Note, which appends a word to the shared trace, so an expected string states both order
 * and count. SetUp empties the trace before each FrameTest. The last test needs no world and
 * samples the easing curves directly.
 */
#include "engine/scene/MainThread.h"
#include "engine/scene/Tween.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

std::string trace;

void Note(std::string_view step) {
    // The space follows each word, so an expected trace ends in a space too.
    trace += fmt::format("{} ", step);
}

class Tracer : public Component {
public:
    // Both parameters are taken by value because the coroutine outlives the call: they are kept in
    // its frame until it resumes.
    Routine NoteAfter(Detail::Wait wait, std::string step) {
        co_await wait;
        Note(step);
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class TracingSystem : public System {
    void BeginFrame() override { Note("input"); }
    void PhysicsStep() override { Note("solve"); }
    void Animate() override { Note("animate"); }
    void Layout() override { Note("layout"); }
    void Render() override { Note("render"); }
};

class Worker : public Component {
public:
    int Ticks = 0;

    Routine TickAsRoutine() {
        // The count rises after the wait returns, so Ticks is the number of times the routine was
        // resumed.
        for (;; ++Ticks) co_await NextFrame();
    }

    Task<int> Answer(float seconds) {
        co_await Seconds(seconds);
        // Thrown inside the coroutine, so it reaches whoever awaits the task rather than the
        // caller of Answer.
        if (seconds < 0) throw std::runtime_error("no answer");
        co_return 42;
    }

    Routine DestroyItself() {
        co_await NextFrame();
        Node().DestroyNow();
        // The routine's owner is gone by now, so this wait must not return; if it did, "went on"
        // would show up in the trace.
        co_await NextFrame();
        Note("went on");
    }
};

class Thrower : public Component {
    // The Ref is empty, and using it raises the exception that the frame has to survive.
    void OnFrame() override { Ref<SceneObject>()->SetActive(false); }
};

Task<> NoteResult(Task<int> task) {
    try {
        Note(std::to_string(co_await task));
    } catch (const std::exception& error) {
        Note(error.what());
    }
}

class FrameTest : public SceneTest {
    void SetUp() override { trace.clear(); }
};

TEST_F(FrameTest, RunsItsStepsInOrder) {
    world.AddSystem<TracingSystem>();
    Tracer& tracer = Make<Tracer>();
    tracer.NoteAfter(EndOfFrame(), "end");
    tracer.NoteAfter(NextFrame(), "routine");
    tracer.NoteAfter(NextPhysicsStep(), "stepped");
    Tween::Progress(tracer, 1, [](float) { Note("tween"); });
    MainThread::Post([] { Note("posted"); });
    // Destroy is put off to the end of the frame, which is why "disable destroy" closes the trace
    // after a full frame.
    tracer.Node().Destroy();
    // A frame of 0.021 seconds has room for one physics step, so "step solve stepped" appears
    // once; the tests that pass 0 get none.
    RunFrames(1, 0.021f);
    EXPECT_EQ(trace,
              "create enable input posted start step solve stepped frame routine tween animate late layout render end "
              "disable destroy ");
}

TEST_F(FrameTest, AnInactiveObjectIsCreatedWhenItFirstIsActive) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SceneObject::Create("Child", &parent).Add<Tracer>();
    RunFrames(1, 0);
    EXPECT_EQ(trace, "");
    // OnCreate runs at the first activation alone; the later one brings just another "enable".
    // OnStart waits for the next frame.
    for (const bool active : {true, false, true}) parent.SetActive(active);
    RunFrames(1, 0);
    EXPECT_EQ(trace, "create enable disable enable start frame late ");
}

TEST_F(FrameTest, ALongFrameIsCutShort) {
    RunFrames(1, 5);
    EXPECT_FLOAT_EQ(Time::Now(), Time::kLongestFrame);
}

TEST_F(FrameTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Make<Thrower>();
    Make<Tracer>();
    RunFrames(1, 0);
    EXPECT_TRUE(Logged("Thrower on /Thrower"));
    EXPECT_EQ(trace, "create enable start frame late ");
}

TEST_F(FrameTest, DeactivationEndsRoutinesButNotTimers) {
    Worker& worker = Make<Worker>();
    const Routine routine = worker.TickAsRoutine();
    After(worker, 1, [] { Note("timer"); });
    RunFrames(3);
    worker.Node().SetActive(false);
    // The frames so far add up to 3 + 56 = 59, one short of the second at which the timer is due.
    // The next one fires it, while Ticks has stood at 3 since the deactivation ended the routine.
    RunFrames(56);
    EXPECT_EQ(trace, "");
    RunFrames(1);
    EXPECT_EQ(trace, "timer ");
    EXPECT_EQ(worker.Ticks, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(FrameTest, EverythingEndsWithItsOwnerEvenFromInside) {
    using Begin = void (*)(Worker&, Event<>&);
    // Each entry destroys the worker from within something it owns: a routine, a repeating timer,
    // a tween and an event handler.
    const Begin destroyers[] = {
        [](Worker& worker, Event<>&) { worker.DestroyItself(); },
        [](Worker& worker, Event<>&) { Every(worker, 0, 0, [&] { worker.Node().DestroyNow(); }); },
        [](Worker& worker, Event<>&) { Tween::Progress(worker, 1, [&](float) { worker.Node().DestroyNow(); }); },
        [](Worker& worker, Event<>& event) { event.Subscribe(worker, [&] { worker.Node().DestroyNow(); }); },
    };
    for (const Begin begin : destroyers) {
        Event<> event;
        const Ref<Worker> worker = Make<Worker>();
        begin(*worker, event);
        After(*worker, 0.1f, [] { Note("timer"); });
        Tween::Timeline(*worker).AppendWait(0.1f).OnComplete([] { Note("tween"); });
        event.Subscribe(*worker, [] { Note("event"); });
        RunFrames(1);
        // The fourth destroyer acts here, and the handler subscribed after it for the same owner
        // must not be called by this same raise.
        event.Raise();
        RunFor(1);
        EXPECT_FALSE(worker);
        EXPECT_EQ(trace, "");
    }
}

TEST_F(FrameTest, AwaitingGivesTheResultTheErrorOrNothing) {
    Worker &worker = Make<Worker>(), &doomed = Make<Worker>();
    const TaskSource<int> source;
    NoteResult(worker.Answer(-1));
    NoteResult(worker.Answer(0.5f));
    NoteResult(doomed.Answer(5));
    NoteResult(source.GetTask());
    RunFor(1);
    // An answer cut off by the end of its owner still resumes the one awaiting it, with 0 in place
    // of a result.
    doomed.Node().Destroy();
    RunFrames(2);
    source.Complete(7);
    EXPECT_EQ(trace, "no answer 42 0 7 ");
}

TEST_F(FrameTest, AnErrorThatNobodyAwaitsIsLogged) {
    Make<Worker>().Answer(-1);
    RunFrames(1);
    EXPECT_TRUE(Logged("Worker on /Worker: no answer"));
}

TEST_F(FrameTest, ATimelinePlaysItsAnimationsFromWhereTheValuesAreThen) {
    const Object owner;
    float value = 0;
    Tween::Timeline(owner)
        .Append(Tween::To(owner, value, 10, 1).Eased(Ease::Linear).OnComplete([] { Note("up"); }))
        .AppendWait(1)
        .Append(Tween::To(owner, value, 4, 1).Eased(Ease::Linear))
        .OnComplete([] { Note("done"); });
    // The second animation reads its start when its turn comes: half way from 10 to 4 is 7,
    // whereas a start of 0 read at construction would give 2.
    for (const float expected : {5.0f, 10.0f, 10.0f, 10.0f, 7.0f, 4.0f, 4.0f}) {
        RunFor(0.5f);
        EXPECT_NEAR(value, expected, 1e-3f);
    }
    EXPECT_EQ(trace, "up done ");
}

TEST_F(FrameTest, LoopsRestartOrSwingUntilStopped) {
    const Object owner;
    float restart = 0, swing = 0;
    Tween::To(owner, restart, 1, 1).Eased(Ease::Linear).Looped(Tween::kForever);
    Tween::To(owner, swing, 1, 1).Eased(Ease::Linear).Looped(Tween::kForever, LoopKind::Yoyo).Named("swing");
    // The swing has gone up for 1 second and back for 0.25, so it is stopped at 0.75 and stays
    // there. The other loop runs on to 2.5 seconds, half way through its third round.
    RunFor(1.25f);
    Tween::StopNamed("swing");
    RunFor(1.25f);
    EXPECT_NEAR(restart, 0.5f, 1e-3f);
    EXPECT_NEAR(swing, 0.75f, 1e-3f);
}

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    // The loop ends at InOutBounce, so a curve placed after it in Ease would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto at = [&](int step) { return Evaluate(static_cast<Ease>(i), step / 1000.0f); };
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.02f) << i << " at " << step;
    }
}

}  // namespace
}  // namespace Ovyn
