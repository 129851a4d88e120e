#pragma once

#include <set>

#include "engine/scene/Template.h"
#include "game/play/traffic/PathTrafficCar.h"
#include "game/play/traffic/TrafficCarPath.h"

namespace Ovyn::TrafficSystem {

struct TrafficSystemConfig : Asset {
    std::vector<std::shared_ptr<Template>> TrafficCars;
    int MaxNumberOfCars = 30;  ///< shared evenly among the templates, rounding down
    float SpawnRefreshRate = 5;
    bool AutoHideIfInactive = true;
    float InActivityResetTime = 15;  ///< s that a car may stand out of sight
    float HideDistance = 50;

    static void Describe(Description<TrafficSystemConfig>& type);
};

struct SpawnPlace : LanePoint {
    int Index = 0;
    bool ReverseOrder = false;
    int Lane = 1;
};

/// Fills a path with cars, and puts those that have dropped out back on it. Every client has its own.
class TrafficController : public Component {
public:
    bool AutoInitialize = true;
    std::shared_ptr<TrafficSystemConfig> Config;
    Ref<TrafficCarPath> Path;
    bool UseFocusPoint = true;
    Ref<SceneObject> FocusCenterPoint;
    std::vector<Ref<TrafficCar>> Cars;

    static void Describe(Description<TrafficController>& type);

    bool HasValidPath() const { return Path && Path->Count() > 0; }
    void Init();
    /// A point that no spawn has taken since all were last used up, on a random lane. The path must be valid.
    SpawnPlace GetRandomPoint();
    Routine ResetCar(Ref<TrafficCar> car);

    void OnStart() override;

private:
    void Spawn(int kind, int copy);

    std::set<int> usedPoints;
};

}  // namespace Ovyn::TrafficSystem
