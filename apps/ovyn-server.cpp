#include <pthread.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/core/Log.h"
#include "services/relay/server/Server.h"

namespace {

using namespace Ovyn;

struct Arguments {
    std::string Listen = Relay::Address{}.ToString();
};

/// Blocks the stop signals in this thread and in all that it starts, so that the main thread can wait for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const Arguments& arguments) {
    std::optional<Relay::Address> address = Relay::Address::Parse(arguments.Listen);
    if (!address) {
        Log::Error("--listen takes HOST:PORT, not \"{}\".", arguments.Listen);
        return EXIT_FAILURE;
    }
    const sigset_t stopSignals = BlockStopSignals();

    const std::unique_ptr<Relay::Server> relay = Relay::Server::Listen(*address);
    if (!relay) {
        Log::Error("Cannot listen on {}.", address->ToString());
        return EXIT_FAILURE;
    }
    address->Port = relay->Port();
    const std::jthread relayThread([&relay](const std::stop_token& stop) { relay->ServeUntil(stop); });

    fmt::print("listening on {}\n", address->ToString());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("The server of Ovyn Drift.", "ovyn-server");
    app.add_option("--listen", arguments.Listen, "HOST:PORT to serve on; port 0 picks a free one")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    return Serve(arguments);
}
