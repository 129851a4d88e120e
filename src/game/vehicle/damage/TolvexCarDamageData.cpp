/*
 * Sorts a car's detachable parts into one list per type and keeps the mean strength each list has
 * lost. A table of member pointers ties a type to its list and its figure, so the methods share
 * one loop or lookup. The figures change only in `CalculateDamage`, which works on the lists that
 * `GetParts` last filled.
 */
#include "game/vehicle/damage/TolvexCarDamageData.h"

#include "game/vehicle/damage/TolvexCarDetachablePart.h"

namespace Ovyn {
namespace {

using Data = TolvexCarDamageData;

struct PartGroup {
    DetachablePartType Type;
    Data::Parts Data::* Members;
    float Data::* Damage;
};

// A type without a row here would be dropped by `GetParts` and read as 0.
constexpr PartGroup kGroups[] = {
    {DetachablePartType::Hood, &Data::Hood, &Data::hoodDamage},
    {DetachablePartType::Trunk, &Data::Trunk, &Data::trunkDamage},
    {DetachablePartType::Door, &Data::Door, &Data::doorDamage},
    {DetachablePartType::Bumper_F, &Data::Bumper_F, &Data::bumper_FDamage},
    {DetachablePartType::Bumper_R, &Data::Bumper_R, &Data::bumper_RDamage},
};

// A null entry adds no loss but still counts: losses of 60 and 0 give 30.
float MeanLoss(const Data::Parts& parts) {
    float sum = 0;
    for (const TolvexCarDetachablePart* part : parts) {
        if (part) sum += part->orgStrength - part->strength;
    }
    return RatioOrZero(sum, static_cast<float>(parts.size()));
}

}  // namespace

void Data::Describe(Description<Data>& type) {
    OVYN_STATE(type, hoodDamage, trunkDamage, doorDamage, bumper_FDamage, bumper_RDamage, initialized);
}

void Data::GetParts(const Parts& parts) {
    for (const PartGroup& group : kGroups) {
        const auto belongs = [&](const TolvexCarDetachablePart* part) { return part && part->partType == group.Type; };
        (this->*group.Members).clear();
        std::ranges::copy_if(parts, std::back_inserter(this->*group.Members), belongs);
    }
    initialized = true;
}

void Data::CalculateDamage() {
    for (const PartGroup& group : kGroups) this->*group.Damage = MeanLoss(this->*group.Members);
}

// Points of strength, hence a percentage only for parts that start at 100.
float Data::GetPercentage(DetachablePartType type) const {
    const auto* group = std::ranges::find(kGroups, type, &PartGroup::Type);
    return group == std::end(kGroups) ? 0 : this->*group->Damage;
}

}  // namespace Ovyn
