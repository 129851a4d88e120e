/*
 * Checks the driving rules of computer drivers as plain functions, and the bots of a room as data.
 * A bot list turns each change into room properties, which are applied to a room state, and the
 * names are then read back from that state. The last test damages the properties between writing
 * and reading, as another client could.
 */
#include "game/play/ai/DrivingRules.h"
#include "game/play/bots/GameBotsData.h"
#include "support/GameTest.h"
#include "support/Needed.h"

namespace Ovyn {
namespace {

using testing::ElementsAre;

// A light swerve is added to the path's steering, 0.5 - 0.25 = 0.25, while an urgent one replaces
// it, giving -0.75. In reverse the steering changes sign. In a zone of 50, a speed of 75 brakes by
// 25 / 50 = 0.5 and one of 25 gives gas by the same measure. A zone speed of 0 is a real zone that
// demands a stop, so cases outside a zone leave the field out.
TEST(DrivingRules, ChooseGasBrakeAndSteering) {
    const struct {
        const char* name;
        CarAI::Situation situation;
        float gas, brake, steer;
    } cases[] = {
        {"pulling away at full lock", {.Speed = 5, .PathSteering = 1}, 1, 0, 1},
        {"a fast corner", {.Speed = 80, .PathSteering = -0.8f}, 0.92f, 0.2f, -0.8f},
        {"changing gears", {.Speed = 80, .IsChangingGears = true}, 0, 0, 0},
        {"a light swerve", {.Speed = 20, .PathSteering = 0.5f, .ObstacleSteering = -0.25f}, 0.975f, 0, 0.25f},
        {"an urgent swerve", {.Speed = 20, .PathSteering = 0.5f, .ObstacleSteering = -0.75f}, 1, 0, -0.75f},
        {"in reverse", {.Speed = 5, .Direction = -1, .PathSteering = 0.5f}, 1, 0, -0.5f},
        {"too fast for a zone", {.Speed = 75, .ZoneSpeed = 50}, 0, 0.5f, 0},
        {"slow in a zone", {.Speed = 25, .ZoneSpeed = 50}, 0.5f, 0, 0},
        {"at rest in a stop zone", {.Speed = 0, .ZoneSpeed = 0}, 0, 1, 0},
    };
    for (const auto& [name, situation, gas, brake, steer] : cases) {
        const CarAI::CarInputs inputs = CarAI::ChooseInputs(situation);
        EXPECT_NEAR(inputs.GasInput, gas, 1e-5f) << name;
        EXPECT_NEAR(inputs.BrakeInput, brake, 1e-5f) << name;
        EXPECT_NEAR(inputs.SteerInput, steer, 1e-5f) << name;
    }
    EXPECT_FLOAT_EQ(CarAI::GasUnderLimit(90, 100), 1);
    // Gas fades over the last tenth of the limit, so 95 of 100 is halfway. A limit of 0 must give
    // 0 and not the result of a division by zero.
    EXPECT_FLOAT_EQ(CarAI::GasUnderLimit(95, 100), 0.5f);
    EXPECT_FLOAT_EQ(CarAI::GasUnderLimit(0, 0), 0);
}

class BotsTest : public GameTest {
protected:
    static Bot Named(std::string name, std::string carId = "Sedan") {
        return {std::move(name), std::move(carId), std::make_shared<CarCustomization::CarCustomData>()};
    }

    // Reads from the room's properties and not from the list in the fixture, so it sees what
    // another client would.
    std::vector<std::string> NamesInRoom() const {
        std::vector<std::string> names;
        for (const Bot& bot : RoomBots::Of(room).Bots) names.push_back(bot.NickName);
        return names;
    }

    Relay::RoomState room{.MaxPlayers = 4};
    RoomBots bots;
};

TEST_F(BotsTest, TheRosterRepeatsNoNameUntilAllAreDrawn) {
    const size_t count = GameBotsData::Instance()->Names.size();
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> names;
        for (size_t i = 0; i < count; ++i) names.insert(Needed(GameBotsData::GetRandom()).NickName);
        // A set swallows duplicates, so its size equals the count just when no name came twice in
        // the round.
        EXPECT_EQ(names.size(), count);
    }
    GameBotsData::SetInstance(std::make_shared<GameBotsData>());
    EXPECT_FALSE(GameBotsData::GetRandom());
}

TEST_F(BotsTest, TheRoomsPropertiesFollowTheList) {
    for (const char* name : {"A", "B", "C"}) room.CustomProperties.Apply(bots.Add(Named(name)));
    EXPECT_THAT(NamesInRoom(), ElementsAre("A", "B", "C"));

    room.CustomProperties.Apply(bots.Remove(0));
    EXPECT_THAT(NamesInRoom(), ElementsAre("B", "C"));
    // B and C have moved down to places 0 and 1, so the last key must go, or C would be found
    // twice.
    EXPECT_FALSE(room.CustomProperties.contains("Bot-2"));
}

TEST_F(BotsTest, WhatAnotherPlayerWroteIsChecked) {
    for (const Bot& bot : {Named("Torn"), Named("Sly", "../Crown"), Named("Gone"), Named("Good"), Named("Too many")}) {
        room.CustomProperties.Apply(bots.Add(bot));
    }
    // Place 0 now holds torn JSON, place 1 a car id that leaves its folder, and place 2 nothing.
    // Good, at 3, is still found, so a bad entry is skipped and does not end the reading. Place 4
    // lies beyond the room's four players, whatever the count claims.
    room.CustomProperties.Apply({{"Bot-0", std::string("{\"NickName\":")}, {"Bot-2", {}}, {"BotsCount", 2000000000}});
    EXPECT_THAT(NamesInRoom(), ElementsAre("Good"));
}

}  // namespace
}  // namespace Ovyn
