#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Ovyn {

/// A program of the build, run with its output in a file. It is killed if it outlives this object.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments, std::filesystem::path outputFile);
    ~Process();
    Process(const Process&) = delete;

    /// Waits for a line that starts with `prefix` and answers the rest of it; nothing if the program ends first.
    std::optional<std::string> AwaitLine(const std::string& prefix);
    /// Waits for the end; true for exit status 0.
    bool Succeeds();
    void Signal(int signal) const;
    std::string Output() const;

private:
    bool HasEnded();

    std::filesystem::path outputFile;
    pid_t id = 0;
    std::optional<int> status;
};

}  // namespace Ovyn
