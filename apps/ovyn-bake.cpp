#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/Kinds.h"

int main(int argc, char** argv) {
    using namespace Ovyn::Bake;

    BakeSettings settings{.threads = std::thread::hardware_concurrency()};
    CLI::App app("Turns the recipes and SVG files of Ovyn Drift into models, pictures and sounds.");
    app.add_option("--content", settings.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", settings.output, "The folder of the baked tree")->required();
    app.add_option("--sources", settings.sources, "The baker's source folder, to notice changed generators")
        ->check(CLI::ExistingDirectory);
    app.add_option("--threads", settings.threads, "How many sources to bake at once")->check(CLI::Range(1, 256));
    CLI11_PARSE(app, argc, argv);

    try {
        const BakeReport report = BakeContent(settings, GameRecipeKinds());
        for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        fmt::print("{} baked, {} up to date, {} failed\n", report.baked, report.upToDate, report.errors.size());
        return report.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
