/*
 * Plays generated tones through a loopback device and measures the level and the frequency of what
 * comes out. Most checks compare a level with one heard earlier in the same test, so they do not
 * depend on the absolute loudness. The tests on SilentAudioTest open no loopback and look at the
 * state of the sources and at the log instead.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Assets.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

constexpr int kRate = SoundDevice::kLoopbackRate;

// A sine with a peak of 0.5. With a whole number of hertz and the default second it ends on a full
// cycle, so a loop of it has no click at the seam.
std::shared_ptr<SoundClip> Tone(float hertz, float seconds = 1) {
    Wave wave{kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate))};
    for (int i = 0; i < std::ssize(wave.Samples); ++i) wave.Samples[i] = 0.5f * std::sin(2 * kPi * hertz * i / kRate);
    return std::make_shared<SoundClip>(std::move(wave));
}

SoundSource& PlayLoop(std::shared_ptr<SoundClip> clip) {
    auto& source = SceneObject::Create("Source").Add<SoundSource>();
    source.Clip = std::move(clip);
    source.Loop = true;
    source.Play();
    return source;
}

class LoopbackTest : public SceneTest {
protected:
    struct Heard {
        Vec2 Levels;
        float Hertz = 0;

        float Level() const { return Length(Levels); }
    };

    void SetUp() override {
        auto loopback = SoundDevice::OpenLoopback();
        ASSERT_TRUE(loopback);
        device = loopback.get();
        AudioSystem::Current().SetDevice(std::move(loopback));
    }

    // The mixer outlives a test, so levels set in one would otherwise carry over into the next.
    void TearDown() override { Mixer::Main() = {}; }

    /// Half a second of the output, once the last change has settled.
    Heard Listen() {
        // The frame passes changes in the scene on to the sound; the tenth of a second captured
        // after it is thrown away.
        RunFrames(1);
        device->Capture(kRate / 10);
        const std::vector<Vec2> frames = device->Capture(kRate / 2);
        Heard heard;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            heard.Levels += frames[i] * frames[i];
            // A cycle crosses zero twice and half a second is heard, so the count is the frequency
            // itself: 440 Hz gives 220 cycles and 440 crossings. Only the left channel is counted.
            if ((frames[i].x < 0) != (frames[i - 1].x < 0)) ++heard.Hertz;
        }
        // The root of the mean square, for each ear by itself.
        heard.Levels = glm::sqrt(heard.Levels / static_cast<float>(frames.size()));
        return heard;
    }

    SoundDevice* device = nullptr;
    SoundListener& listener = Make<SoundListener>();
};

TEST_F(LoopbackTest, DistanceLowersTheLevelAndDirectionPicksTheEar) {
    SoundSource& source = PlayLoop(Tone(440));
    source.SpatialBlend = 1;
    source.MinDistance = 5;
    source.MaxDistance = 50;
    source.Node().SetPosition({0, 0, 2});
    const float full = Listen().Level();
    ASSERT_GT(full, 0.1f);

    // Within MaxDistance the share is MinDistance over distance, so 5 / 20 = 0.25. The tolerance
    // is a twentieth of the share, to stay meaningful for the faint one.
    for (auto [distance, share] : {std::pair{5.0f, 1.0f}, {20.0f, 0.25f}, {100.0f, 0.025f}}) {
        source.Node().SetPosition({0, 0, distance});
        EXPECT_NEAR(Listen().Level() / full, share, share / 20) << distance;
    }
    // The listener now faces -x, which puts the source on its right; y is the right ear.
    listener.Node().SetEulerAngles({0, -90, 0});
    const Vec2 levels = Listen().Levels;
    EXPECT_GT(levels.y, 2 * levels.x);
}

TEST_F(LoopbackTest, PitchAndApproachRaiseTheFrequency) {
    SoundSource& source = PlayLoop(Tone(400));
    EXPECT_NEAR(Listen().Hertz, 400, 3);
    source.Pitch = 1.5f;
    EXPECT_NEAR(Listen().Hertz, 600, 3);
    source.Pitch = 0;
    EXPECT_LT(Listen().Level(), 1e-4f);

    source.Pitch = 1;
    source.SpatialBlend = 1;
    // The last step leaves the source 2 m away and not yet seen by a frame. The frame that Listen
    // runs then still finds it approaching, and no later frame ends the approach during the
    // capture.
    for (int frame = 60; frame > 0; --frame) {  // at 60 m/s
        RunFrames(1);
        source.Node().SetPosition({0, 0, frame + 1});
    }
    // 343 m/s is the speed of sound: 400 * 343 / 283 is about 485 Hz.
    EXPECT_NEAR(Listen().Hertz, 400 * 343.0f / (343 - 60), 5);
}

TEST_F(LoopbackTest, FiltersCutWhatLiesBeyondTheirCutoff) {
    const struct {
        float hertz, lowPass, highPass;
        bool passes;
    } cases[] = {{300, 3000, 0, true}, {9000, 1500, 0, false}, {9000, 0, 2000, true}, {300, 0, 2000, false}};
    for (auto [hertz, lowPass, highPass, passes] : cases) {
        SoundSource& source = PlayLoop(Tone(hertz));
        const float plain = Listen().Level();
        source.LowPassCutoff = lowPass;
        source.HighPassCutoff = highPass;
        // The flag serves as the expected share, 1 or 0. A cutoff of 0 leaves that filter off, as
        // the 9000 Hz tone with a low pass of 0 shows.
        EXPECT_NEAR(Listen().Level() / plain, passes, 0.05f) << hertz;
        // The tone loops, so it would sound on into the next case.
        source.Stop();
    }
}

TEST_F(LoopbackTest, AGroupFollowsItsOwnLevelAndTheMaster) {
    PlayLoop(Tone(440)).Group = "SFX";
    const float full = Listen().Level();
    Mixer::Main().SetLevel("Music", -20);
    // -6.02 dB halves the amplitude. The master then halves it again, to 0.25, while the level of
    // "Music" must make no difference.
    Mixer::Main().SetLevel("SFX", -6.02f);
    EXPECT_NEAR(Listen().Level() / full, 0.5f, 0.01f);
    Mixer::Main().SetLevel("Master", -6.02f);
    EXPECT_NEAR(Listen().Level() / full, 0.25f, 0.01f);
    Mixer::Main().SetLevel("Master", Mixer::kSilence);
    EXPECT_LT(Listen().Level(), 1e-4f);
}

TEST_F(LoopbackTest, ALoudSourceIsHeardAmongMoreThanThereAreVoices) {
    const auto hum = Tone(100);
    // Even all together the hums peak at 300 * 0.002 * 0.5 = 0.3, below the tone's 0.5, so the
    // crossings follow the tone if it is heard. It starts last, so it cannot owe its voice to
    // having come first.
    for (int i = 0; i < 300; ++i) PlayLoop(hum).Volume = 0.002f;
    PlayLoop(Tone(1000));
    EXPECT_NEAR(Listen().Hertz, 1000, 10);
}

using SilentAudioTest = SceneTest;

TEST_F(SilentAudioTest, SourcesEndOnGameTimeAndRestartWhenEnabled) {
    SoundSource& source = PlayLoop(Tone(440));
    source.Loop = false;
    source.Pitch = 2;
    // At pitch 2 the clip of one second lasts 0.5 s: it still plays at 0.45 s and is over at 0.55
    // s.
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOnEnable = true;
    source.Node().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Node().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SilentAudioTest, AMissingOrCorruptClipIsLoggedWithItsPath) {
    const std::string good = EncodeWav(Tone(440, 0.1f)->Sound());
    AddContent("sounds/Good.wav", good);
    AddContent("sounds/Cut.wav", good.substr(0, 100));
    AddContent("sounds/Text.wav", "not a sound");
    EXPECT_FLOAT_EQ(Assets::Load<SoundClip>("Good")->Length(), 0.1f);
    // What a failed load returns goes straight into a source, which must then simply not play.
    for (const char* path : {"Cut", "Text", "Absent"}) {
        EXPECT_FALSE(PlayLoop(Assets::Load<SoundClip>(path)).IsPlaying());
        EXPECT_TRUE(Logged(path));
    }
}

}  // namespace
}  // namespace Ovyn
