#pragma once

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "game/app/Application.h"

namespace Ovyn {

/// The arguments that the game and the pilot share.
inline void AddLaunchArguments(CLI::App& program, LaunchOptions& options) {
    const auto readSize = [&options](const std::string& text) {
        constexpr int kSmallest = 64, kLargest = 16384;  // px
        const std::vector<std::string> sides = Split(text, "x");
        options.Width = ParseInt(sides.front()).value_or(0);
        options.Height = sides.size() == 2 ? ParseInt(sides.back()).value_or(0) : 0;
        if (std::min(options.Width, options.Height) < kSmallest || std::max(options.Width, options.Height) > kLargest) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        }
    };
    program.add_option_function<std::string>("--size", readSize, "Size of the picture in pixels")->type_name("WxH");
    program.add_option("--data", options.DataFolder, "Folder for the player's data")->type_name("DIR");
    program.add_option("--config", options.ConfigFile, "Settings laid over the defaults")->type_name("FILE");
    program.add_option("--server", options.Server, "Server for rooms and chat")->type_name("HOST:PORT");
}

}  // namespace Ovyn
