/*
 * Populates a path with cars from the config's templates and returns dropped cars to it. OnStart
 * checks the references and may call Init, which spawns the cars; ResetCar later gives a single
 * car a new place. Both take their places from GetRandomPoint, which shares usedPoints between
 * them so that starts are spread over the path.
 */
#include "game/play/traffic/TrafficController.h"

#include "engine/core/Random.h"
#include "game/common/values/Extensions.h"

namespace Ovyn::TrafficSystem {
namespace {

constexpr int kHiddenFrames = 3;
constexpr int kSideDraws = 999999;

}  // namespace

void TrafficSystemConfig::Describe(Description<TrafficSystemConfig>& type) {
    OVYN_FIELDS(type, TrafficCars, MaxNumberOfCars, SpawnRefreshRate, AutoHideIfInactive, InActivityResetTime,
                HideDistance);
}

void TrafficController::Describe(Description<TrafficController>& type) {
    OVYN_FIELDS(type, AutoInitialize, Config, Path, UseFocusPoint, FocusCenterPoint);
    OVYN_STATE(type, Cars);
    type.Method("Init", &TrafficController::Init);
}

void TrafficController::OnStart() {
    if (!Config) return Log::Error("[Ovyn][TrafficController]: Traffic config object is not set.");
    if (!Path) return Log::Error("[Ovyn][TrafficController]: Cars path is not set.");
    usedPoints.clear();
    // The ends of an open path count as taken from the start, so the first round of places leaves
    // them out.
    if (!Path->IsClosedPath) usedPoints = {0, Path->Count() - 1};
    if (AutoInitialize) Init();
}

void TrafficController::Init() {
    if (!HasValidPath()) return TrafficCar::LogInvalidPath();
    const int kinds = Config ? static_cast<int>(Config->TrafficCars.size()) : 0;
    for (int kind = 0; kind < kinds; ++kind) {
        // The division drops the remainder: 30 cars over 4 templates make 7 of each, 28 in all. An
        // unset template is skipped and its share is not passed on. With no templates the loop is
        // never entered, so nothing is divided by zero.
        for (int copy = 0; Config->TrafficCars[kind] && copy < Config->MaxNumberOfCars / kinds; ++copy)
            Spawn(kind, copy);
    }
    // Spawning leaves the list grouped by template; this mixes it.
    Extensions::Shuffle(Cars);
}

void TrafficController::Spawn(int kind, int copy) {
    const SpawnPlace place = GetRandomPoint();
    SceneObject& object = Instantiate(*Config->TrafficCars[kind],
                                      {.Parent = &Node(), .Position = place.Position, .Rotation = place.Rotation});
    object.Name += fmt::format(" [{0}] :: [{1}]", kind, copy);

    const Ref<TrafficCar> car = object.Get<TrafficCar>();
    car->Init(this, place.Index, place.ReverseOrder, place.Lane);
    car->IsCarActive = true;
    car->CarUpdateIndex = kind + 1;
    Cars.push_back(car);
}

SpawnPlace TrafficController::GetRandomPoint() {
    // Must come before the draw: with every index taken, the loop below would never end.
    if (std::ssize(usedPoints) >= Path->Count()) usedPoints.clear();
    int index = 0;
    do {
        index = Random::Range(0, Path->Count());
    } while (!usedPoints.insert(index).second);

    const bool reverseOrder = Random::Range(0, kSideDraws) % 2 == 0;
    // At least one lane is assumed, so the draw below always has a value to give. The upper bound
    // is exclusive, hence the + 1: two lanes draw from 1 and 2.
    const int lanes = std::max(1, reverseOrder ? Path->LeftLanes : Path->RightLanes);
    const int lane = Random::Range(1, lanes + 1);
    return {Path->GetPoint(index, lane, reverseOrder ? -1 : 1), index, reverseOrder, lane};
}

Routine TrafficController::ResetCar(Ref<TrafficCar> car) {
    for (int frame = 0; frame < kHiddenFrames; ++frame) co_await NextFrame();
    // The car or the path may have gone during the wait, so both are checked only now. The car is
    // passed by value because a reference could dangle across the suspension.
    if (!car || !HasValidPath()) co_return;

    const SpawnPlace place = GetRandomPoint();
    car->Node().SetPose(place.Position, place.Rotation);
    car->Init(this, place.Index, place.ReverseOrder, place.Lane);
    car->IsCarActive = true;
    // Shown last, when its pose and its place on the path are already the new ones.
    car->Node().SetActive(true);
}

}  // namespace Ovyn::TrafficSystem
