/*
 * Offers a list of wheel templates through one shared catalogue, which callers must check for
 * null.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/vehicle/settings/WorldCatalogue.h"

namespace Ovyn {

/// The catalogue "TolvexCarChangableWheels": wheel models to choose from.
class TolvexCarChangableWheels : public Asset {
public:
    struct ChangableWheels {
        std::shared_ptr<Template> wheel;

        static void Describe(Description<ChangableWheels>& type) { OVYN_FIELDS(type, wheel); }
    };

    std::vector<ChangableWheels> wheels;

    static void Describe(Description<TolvexCarChangableWheels>& type) { OVYN_FIELDS(type, wheels); }

    /// None without the catalogue.
    static TolvexCarChangableWheels* Instance() {
        // Find tries the load again at each call while nothing is held, so a missing catalogue
        // gives null, not an empty default list.
        static WorldCatalogue<TolvexCarChangableWheels> instance("TolvexCarChangableWheels");
        return instance.Find();
    }
};

}  // namespace Ovyn
