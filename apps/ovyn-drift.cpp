#include <random>

#include "LaunchArguments.h"

int main(int argc, char** argv) {
    Ovyn::LaunchOptions options{.Seed = std::random_device()()};
    CLI::App program("Ovyn Drift: drive, drift and race.", "ovyn-drift");
    Ovyn::AddLaunchArguments(program, options);
    program.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    program.set_version_flag("--version", "Ovyn Drift " OVYN_VERSION);
    CLI11_PARSE(program, argc, argv);

    try {
        Ovyn::Application game(options);
        game.Start();
        game.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "Ovyn Drift cannot start: {}\n", error.what());
        return 1;
    }
    return 0;
}
