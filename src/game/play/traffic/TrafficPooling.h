#pragma once

#include "engine/scene/Template.h"
#include "game/play/traffic/TrafficCar.h"

namespace Ovyn {

/// Keeps a fixed pool of cars on the lanes of a straight road along x, round the local player's car. Every client has
/// its own.
class TrafficPooling : public Component {
public:
    struct TrafficCars {
        std::shared_ptr<Template> trafficCar;
        int frequence = 1;  ///< copies to make

        static void Describe(Description<TrafficCars>& type);
    };

    /// The first two lanes run toward -x, the others toward +x.
    std::vector<Ref<SceneObject>> lines;
    std::vector<TrafficCars> trafficCars;

    static void Describe(Description<TrafficPooling>& type);
    /// The one in the scenes, if any.
    static Ref<TrafficPooling> Instance();

    const std::vector<Ref<TrafficCar>>& Cars() const { return _trafficCars; }

    void CreateTraffic();
    /// Places again each car that is out of range.
    void AnimateTraffic();
    /// Puts the car on the next lane, ahead of the player and behind in turn; it is parked if that spot is taken.
    void ReAlignTraffic(TrafficCar& realignableObject);
    bool CheckIfClipping(const BoxCollider& trafficCarBound) const;
    /// Whether the point of `target` that is nearest to `t` lies in `bounds`.
    static bool ContainBounds(const SceneObject& t, const Bounds& bounds, const Bounds& target);

private:
    static constexpr int kFirstMargin = 100;

    void OnStart() override;
    void OnFrame() override;
    Routine StartTraffic();
    void ChooseNextPlace();

    std::vector<Ref<TrafficCar>> _trafficCars;
    Ref<SceneObject> container;
    bool isPlaced = false;
    int randomLine = 0;
    int positionMarginX = kFirstMargin;  // m
    int forward = 1;
};

}  // namespace Ovyn
