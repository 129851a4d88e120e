#include "LaunchArguments.h"
#include "pilot/Pilot.h"

int main(int argc, char** argv) {
    Ovyn::PilotOptions options;
    std::string script;
    CLI::App program("Plays Ovyn Drift from a script: see docs/pilot.md.", "ovyn-pilot");
    Ovyn::AddLaunchArguments(program, options.Launch);
    program.add_option("--seed", options.Launch.Seed, "Seed of the random numbers")->type_name("N");
    program.add_flag("--render", options.DrawsEveryFrame, "Draw every frame, not only for shots");
    program.add_option("script", script, "The script, or - for standard input")->required();
    CLI11_PARSE(program, argc, argv);

    return Ovyn::RunPilot(options, script) ? 0 : 1;
}
