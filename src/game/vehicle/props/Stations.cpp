#include "game/vehicle/props/Stations.h"

#include "engine/physics/Collider.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

/// A car's triggers do not count: an AI's detector reaches a station from hundreds of metres away.
TolvexCarControllerV* CarOf(const Collider& collider) {
    return collider.IsTrigger ? nullptr : collider.Node().GetInParents<TolvexCarControllerV>();
}

}  // namespace

void TolvexCarFuelStation::Describe(Description<TolvexCarFuelStation>& type) {
    OVYN_FIELDS(type, refillSpeed);
    OVYN_STATE(type, targetVehicle);
}

void TolvexCarFuelStation::OnTriggerStay(Collider& other) {
    if (!targetVehicle) targetVehicle = CarOf(other);
    if (!targetVehicle) return;
    // Each collider of the car pours in, but the tank holds what it holds, whether or not the car burns fuel.
    float& tank = targetVehicle->fuelTank;
    if (tank < targetVehicle->fuelTankCapacity)
        tank = std::min(tank + refillSpeed * Time::kPhysicsStep, targetVehicle->fuelTankCapacity);
}

void TolvexCarFuelStation::OnTriggerExit(Collider& other) {
    if (CarOf(other)) targetVehicle = nullptr;
}

void TolvexCarRepairStation::Describe(Description<TolvexCarRepairStation>& type) {
    OVYN_STATE(type, targetVehicle);
}

void TolvexCarRepairStation::OnTriggerEnter(Collider& other) {
    if (!targetVehicle) targetVehicle = CarOf(other);
    if (targetVehicle) targetVehicle->Repair();
}

void TolvexCarRepairStation::OnTriggerExit(Collider& other) {
    if (TolvexCarControllerV* car = CarOf(other)) {
        car->Repair();
        targetVehicle = nullptr;
    }
}

}  // namespace Ovyn
