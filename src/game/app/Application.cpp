#include "game/app/Application.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/core/Random.h"
#include "engine/navigation/Types.h"
#include "engine/physics/Types.h"
#include "engine/platform/Config.h"
#include "engine/platform/EventPump.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Types.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Types.h"
#include "game/app/FramePacer.h"
#include "game/common/Types.h"
#include "game/customization/Types.h"
#include "game/decals/Types.h"
#include "game/online/Types.h"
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

}  // namespace

Application::Application(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    Random::Seed(options.Seed);
    RegisterAllTypes();
    world = std::make_unique<World>();
    AddSystems();
}

Application::~Application() = default;

void Application::AddSystems() {
    // Input
    if (options.Output == Display::Window) world->AddSystem<EventPump>();
    world->AddSystem<InterfaceSystem>();

    // Services

    // Simulation

    // Animation and interface
    world->AddSystem<AnimationSystem>();

    // Sound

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
    for (FramePacer pacer; !HasQuit();) RunFrame(pacer.WaitForNextFrame());
}

bool Application::HasQuit() const {
    return world->IsQuitRequested();
}

bool Application::NeedsRealTime() const {
    return !options.Server.empty();
}

}  // namespace Ovyn
