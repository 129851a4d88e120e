#pragma once

#include "engine/scene/Scene.h"

namespace Ovyn {

/// Starts the play scene: loads the chosen map, brings the player's character and car, and lifts the loading screen.
class GameLoader : public Component {
public:
    static void Describe(Description<GameLoader>& type);

private:
    void OnCreate() override;
    void OnStart() override { Bootstrap(); }
    void OnPhysicsStep() override { ApplyExitCarRule(); }

    Task<> Bootstrap();
    Task<int> AwaitSlot();
    static void CreateCharacter(int slot);
    static void GetIntoCar();
    static void ApplyExitCarRule();

    std::shared_ptr<SceneLoad> mapLoad;
    bool isReady = false;
};

/// Hides its object at the start, and brings it back after a while.
class EnableObject : public Component {
public:
    float EnableTime = 0;  ///< s

    static void Describe(Description<EnableObject>& type);

    void Enable() { Node().SetActive(true); }

private:
    void OnStart() override;
};

/// For the objects of a map that exist only offline, or only in a room.
class OnlineObjectRemover : public Component {
public:
    bool DestroyIfOnline = true;
    bool DestroyIfOffline = false;

    static void Describe(Description<OnlineObjectRemover>& type);

private:
    void OnCreate() override;
};

}  // namespace Ovyn
