#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Ovyn {

class World;

enum class Display {
    Window,     ///< a real window, sound and input
    Offscreen,  ///< pictures on request; no sound, and input only from code
    None,
};

struct LaunchOptions {
    Display Output = Display::Window;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    std::filesystem::path DataFolder;  ///< empty for the player's own
    std::filesystem::path ConfigFile;  ///< empty for the player's own
    std::string Server;                ///< "host:port"; empty for the configured one
    std::uint64_t Seed = 0;
};

/// The game put together: settings, stored data, the engine's systems and every component type.
class Application {
public:
    /// Throws, with words for the player, when the game cannot start.
    explicit Application(LaunchOptions options);
    ~Application();

    /// Asks for the first scene.
    void Start();
    void RunFrame(float seconds);
    /// Runs frames in real time until the player quits.
    void Run();

    bool HasQuit() const;
    /// True while the game waits for something that does not run on game time, such as a request in flight.
    bool NeedsRealTime() const;

private:
    void AddSystems();

    LaunchOptions options;
    std::unique_ptr<World> world;
};

}  // namespace Ovyn
