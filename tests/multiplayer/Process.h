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
    /// With `takesInput` the program reads what `Write` sends, and otherwise nothing.
    Process(const std::string& program, std::vector<std::string> arguments, std::filesystem::path outputFile,
            bool takesInput = false);
    ~Process();
    Process(const Process&) = delete;

    /// Waits for a line that starts with `prefix` and answers the rest of it; nothing if the program ends first.
    std::optional<std::string> AwaitLine(const std::string& prefix);
    /// Waits for the end; true for exit status 0.
    bool Succeeds();
    /// Sends text to the program's standard input.
    void Write(const std::string& text) const;
    /// Ends the program's standard input.
    void EndInput();
    void Signal(int signal) const;
    std::string Output() const;

private:
    bool HasEnded();

    std::filesystem::path outputFile;
    pid_t id = 0;
    int input = -1;  ///< The writing end of the program's standard input.
    std::optional<int> status;
};

}  // namespace Ovyn
