#pragma once

#include "engine/scene/Template.h"

namespace Ovyn {

/// Fires copies of a body along its object's z axis.
class WeaponLauncher : public Component {
public:
    std::shared_ptr<Template> projectile;
    float muzzleSpeed = 40;  ///< m/s, on top of that of the body which carries the launcher
    float reloadTime = 0.25f;
    float projectileLifetime = 5;

    static void Describe(Description<WeaponLauncher>& type);

    /// Nothing while it reloads.
    void Shoot();

private:
    float readyAt = 0;
};

/// Keeps a launcher firing while the primary pointer is held.
class WeaponShooter : public Component {
public:
    Ref<WeaponLauncher> ActiveWeapon;

    static void Describe(Description<WeaponShooter>& type) { OVYN_FIELDS(type, ActiveWeapon); }

private:
    void OnFrame() override;
};

}  // namespace Ovyn
