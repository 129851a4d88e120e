/*
 * Renders the game's audio into a loopback device and measures loudness, peak and pitch while a
 * car is driven. SetUp must install the device before a car makes a sound, and Listen then drains
 * it frame by frame during a drive. The test compares measurements of the same car with each
 * other, so most limits are ratios.
 */
#include "CarTest.h"
#include "engine/audio/AudioSystem.h"

namespace Ovyn {
namespace {

/// A car as it is heard from the chase camera, through the whole mixer.
class SoundMixTest : public CarTest {
protected:
    struct Heard {
        float Level = 0;  ///< root mean square
        float Peak = 0;
        float Brightness = 0;  ///< about the mean frequency, in Hz
    };

    void SetUp() override {
        auto loopback = SoundDevice::OpenLoopback();
        ASSERT_TRUE(loopback);
        // Ownership moves to the audio system on the next line, so a plain pointer is kept for
        // capturing.
        device = loopback.get();
        AudioSystem::Current().SetDevice(std::move(loopback));
    }

    void SpawnWithListener(const std::string& id) {
        Spawn(id);
        SceneObject& ears = SceneObject::Create("Ears", &car->Node());
        ears.SetLocalPosition({0, 2, -6});
        ears.Add<SoundListener>();
    }

    Heard Listen(const TolvexCarInputs& inputs, float seconds) {
        std::vector<Vec2> frames;
        Drive(inputs, seconds,
              [&] { std::ranges::copy(device->Capture(SoundDevice::kLoopbackRate / 60), std::back_inserter(frames)); });
        Heard heard;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            heard.Level += frames[i].x * frames[i].x;
            heard.Peak = std::max({heard.Peak, std::abs(frames[i].x), std::abs(frames[i].y)});
            // Counts upward zero crossings per second: 200 of them in 2 seconds give 100 Hz.
            if (frames[i - 1].x < 0 && frames[i].x >= 0) heard.Brightness += 1 / seconds;
        }
        heard.Level = std::sqrt(heard.Level / static_cast<float>(frames.size()));
        return heard;
    }

    SoundDevice* device = nullptr;
};

TEST_F(SoundMixTest, EachEngineGetsLouderAndHigherWithTheRevsAndADriftDoesNotClip) {
    for (const char* id : {"Hatch", "Sedan", "Muscle", "Truck"}) {
        SCOPED_TRACE(id);
        SpawnWithListener(id);
        // This result is dropped so that the sounds of starting up do not count as idling.
        Listen({}, 1);
        const Heard idle = Listen({}, 1);
        Reach(60);
        const Heard pulling = Listen({.throttleInput = 1}, 1);
        const Heard drifting =
            Listen({.throttleInput = 1, .steerInput = 1, .handbrakeInput = 1, .boostInput = 1}, 1.5f);

        EXPECT_GT(idle.Level, 0.01f);
        EXPECT_GT(pulling.Level, 1.5f * idle.Level);
        EXPECT_GT(pulling.Brightness, 1.5f * idle.Brightness);
        EXPECT_LT(drifting.Peak, 0.99f);
    }
}

}  // namespace
}  // namespace Ovyn
