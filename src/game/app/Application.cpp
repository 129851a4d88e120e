/*
 * Puts the game together in a fixed order and drives it frame by frame. The constructor reads the
 * configuration, opens the player's data and registers the component types, and only then makes
 * the world and its systems; the destructor takes the world down before it closes the stores. The
 * chosen display decides whether there is input from a window, a sound card and a renderer. `Run`
 * paces frames by the real clock, while a caller of `RunFrame` sets the length of each frame
 * itself.
 */
#include "game/app/Application.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Types.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Types.h"
#include "engine/core/Random.h"
#include "engine/navigation/Types.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Types.h"
#include "engine/platform/Config.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebTransfer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Types.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Types.h"
#include "game/app/FramePacer.h"
#include "game/app/Services.h"
#include "game/common/Types.h"
#include "game/common/settings/GameSettings.h"
#include "game/common/text/LanguageSelector.h"
#include "game/customization/Types.h"
#include "game/decals/Types.h"
#include "game/online/Types.h"
#include "game/online/cloud/CloudSystem.h"
#include "game/play/Types.h"
#include "game/profile/Types.h"
#include "game/screens/Types.h"
#include "game/vehicle/Types.h"
#include "game/widgets/Types.h"

namespace Ovyn {
namespace {

void RegisterAllTypes() {
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    RegisterUiTypes();
    RegisterCommonTypes();
    RegisterOnlineTypes();
    RegisterWidgetsTypes();
    RegisterDecalsTypes();
    RegisterVehicleTypes();
    RegisterProfileTypes();
    RegisterCustomizationTypes();
    RegisterPlayTypes();
    RegisterScreensTypes();
}

WindowOptions WindowFor(const LaunchOptions& options) {
    return {.Width = options.Width,
            .Height = options.Height,
            .Fullscreen = options.Fullscreen,
            .Offscreen = options.Output == Display::Offscreen};
}

GraphicsOptions ConfiguredGraphics() {
    const Config::RenderingOptions& rendering = Config::Current().Rendering;
    return {rendering.Shadows, rendering.Multisampling, rendering.Scale};
}

void LoadSettings(const LaunchOptions& options) {
    Config::Current() = Config::Load(options.ConfigFile);
    // The loaded file replaces the whole configuration, so the launch option has to be applied
    // after it. An empty option leaves the configured server in place.
    if (!options.Server.empty()) Config::Current().Server = options.Server;
}

void OpenPlayerData(const LaunchOptions& options) {
    DataFolder::Open(options.DataFolder.empty() ? DataFolder::Default() : options.DataFolder);
    // The preferences lie inside the data folder, so the folder has to be open by now.
    Preferences::Open(DataFolder::Path() / "preferences.db");
    GameSettings::Unload();
}

}  // namespace

Application::Application(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    // From here on the member is read, since the parameter has been moved from.
    LoadSettings(options);
    OpenPlayerData(options);
    Random::Seed(options.Seed);
    RegisterAllTypes();
    world = std::make_unique<World>();
    AddSystems();
    LanguageSelector::ApplyReadingDirection();
}

Application::~Application() {
    world.reset();  // components may still save as they go
    Preferences::Close();
    DataFolder::Close();
}

void Application::AddSystems() {
    // Input
    if (options.Output == Display::Window) world->AddSystem<EventPump>();
    world->AddSystem<InterfaceSystem>();

    // Services
    Services& services = world->AddSystem<Services>(/*isPrivate=*/options.Output != Display::Window);
    // These settings hold a pointer to `services`, and the function below holds a reference to it,
    // so neither may be called once `services` is gone.
    world->AddSystem<NetworkSystem>(services.RoomSettings());
    // Takes a function and not an address, because `ServerAddress` may start hosting and its
    // answer can change from one call to the next.
    world->AddSystem<Cloud::CloudSystem>([&services] { return services.ServerAddress(); });

    // Simulation
    world->AddSystem<PhysicsSystem>();

    // Animation and interface
    world->AddSystem<AnimationSystem>();

    // Sound
    auto& audio = world->AddSystem<AudioSystem>();
    if (options.Output == Display::Window) audio.OpenSoundCard();

    // Picture
    if (options.Output != Display::None) world->AddSystem<RenderSystem>(WindowFor(options), ConfiguredGraphics());
}

void Application::Start() {
    Scenes::Load(0);
}

void Application::RunFrame(float seconds) {
    world->RunFrame(seconds);
}

void Application::Run() {
    // One pacer lives through the whole loop and so can measure from frame to frame. The quit is
    // checked before each wait, so a request made during a frame ends the loop without another
    // sleep.
    for (FramePacer pacer; !HasQuit();) RunFrame(pacer.WaitForNextFrame());
}

bool Application::HasQuit() const {
    return world->IsQuitRequested();
}

bool Application::NeedsRealTime() const {
    // A configured server counts for as long as it is set, even when no request is in flight.
    return !Config::Current().Server.empty() || WebTransfer::AnyInFlight() ||
           Cloud::CloudSystem::Client()->HasRequestsInFlight();
}

}  // namespace Ovyn
