#pragma once

namespace Ovyn {

class Component;

/// The drift scoring, as a car's controller sees it. It is told every frame, not only on a change.
class DriftFeed {
public:
    /// Whether the car slides in this frame.
    bool isDriftingTemp = false;
    float speed = 0;  // km/h

    virtual void StartDrfit() = 0;
    virtual void StopDrift() = 0;

protected:
    ~DriftFeed() = default;
};

/// The networked car, as the controller on the same object sees it.
class NetworkedCar {
public:
    /// Whether this client drives the car.
    virtual bool IsDrivenHere() const = 0;
    /// The scene's drift scoring, a component that is a DriftFeed; none where there is no HUD.
    virtual Component* FindDriftManager() const = 0;

protected:
    ~NetworkedCar() = default;
};

}  // namespace Ovyn
