/*
 * Starts a child program with posix_spawn, its standard output and error sent to one file, and
 * follows it by reading that file again and again. Waiting is polling: `AwaitLine` and `Succeeds`
 * hand `WaitUntil` a condition that calls `HasEnded`, which reaps the child and keeps its wait
 * status. `Signal` and the destructor depend on that status to leave a reaped process id alone.
 */
#include "multiplayer/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace Ovyn {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 10min;  // The scripts give up long before; this only ends a hang.

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments, std::filesystem::path output,
                 bool takesInput)
    : outputFile(std::move(output)) {
    arguments.insert(arguments.begin(), std::filesystem::path(OVYN_PROGRAMS_FOLDER) / program);
    // The pointers lead into the strings of `arguments`, so that vector must stay unchanged until
    // the spawn.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they are added: the file must be open on standard output before
    // standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Both ends close on exec, so that no other program keeps the pipe open; the copy on standard input stays.
    int pipeEnds[2] = {-1, -1};
    if (takesInput) {
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    }
    const int error = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[0] >= 0) close(pipeEnds[0]);
    input = pipeEnds[1];
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
}

Process::~Process() {
    EndInput();
    if (HasEnded()) return;
    Signal(SIGKILL);
    waitpid(id, nullptr, 0);
}

// Each call searches from the start of the output, so the same prefix finds the same line again.
std::optional<std::string> Process::AwaitLine(const std::string& prefix) {
    std::optional<std::string> rest;
    WaitUntil([&] {
        // Asked before the file is read: a program that ended by then has written everything, so
        // this reading is the last one needed.
        const bool isFinal = HasEnded();
        std::istringstream lines(Output());
        for (std::string line; !rest && std::getline(lines, line);) {
            // Reaching the end of the file inside a line means that its newline is still to come;
            // half a port number must not pass for a whole one.
            if (line.starts_with(prefix) && !lines.eof()) rest = line.substr(prefix.size());
        }
        return rest || isFinal;
    });
    return rest;
}

bool Process::Succeeds() {
    return WaitUntil([this] { return HasEnded(); }) && status == 0;
}

void Process::Write(const std::string& text) const {
    // A program that has ended hears nothing, and its output tells why.
    std::signal(SIGPIPE, SIG_IGN);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t result = write(input, text.data() + written, text.size() - written);
        if (result <= 0) return;
        written += static_cast<std::size_t>(result);
    }
}

void Process::EndInput() {
    // The exchange leaves -1, so the destructor may call this again after an earlier `EndInput`.
    if (input >= 0) close(std::exchange(input, -1));
}

void Process::Signal(int signal) const {
    // Once reaped, the id may belong to another process.
    if (!status) kill(id, signal);
}

std::string Process::Output() const {
    std::ostringstream text;
    text << std::ifstream(outputFile).rdbuf();
    return text.str();
}

bool Process::HasEnded() {
    if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id) status = result;
    return status.has_value();
}

}  // namespace Ovyn
