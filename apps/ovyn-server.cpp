#include <pthread.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "services/host/Host.h"

namespace {

using namespace Ovyn;

struct Arguments {
    std::string Listen = Relay::Address{}.ToString();
    std::filesystem::path Data = "ovyn-server-data";
    Cloud::ServerCertificate Certificate;
    Cloud::Limits CloudLimits;
    Relay::ServerOptions Relay;
    std::string UserId;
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

void Serve(const Arguments& arguments) {
    const std::optional<Relay::Address> address = Relay::Address::Parse(arguments.Listen);
    if (!address) throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not \"{}\".", arguments.Listen));

    const sigset_t stopSignals = BlockStopSignals();
    const bool usesTls = !arguments.Certificate.ChainFile.empty();
    const Host host(*address, arguments.Data, usesTls ? std::optional(arguments.Certificate) : std::nullopt,
                    arguments.CloudLimits, arguments.Relay);
    fmt::print("listening on {}\n", host.Address().ToString());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

/// Null takes the user off the list.
void EditList(const Arguments& arguments, const std::string& list, const Json& value) {
    if (!Cloud::IsPlainKey(arguments.UserId)) throw std::runtime_error("That is not a user id.");
    Cloud::Database database(Cloud::DatabaseFile(arguments.Data));
    Cloud::Tree(database).Write(list + "/" + arguments.UserId, value);
}

void ListAdmins(const Arguments& arguments) {
    Cloud::Database database(Cloud::DatabaseFile(arguments.Data));
    const Json admins = Cloud::Tree(database).Read(Cloud::kAdminsPath);
    for (const auto& [userId, value] : admins.Entries()) fmt::print("{}\n", userId);
}

void AddCloudLimits(CLI::App& program, Cloud::Limits& limits) {
    CLI::Option_group& group = *program.add_option_group("Cloud limits", "What the accounts and the chat grant");
    const auto add = [&](const char* name, auto& value, const char* help) {
        group.add_option(name, value, help)->capture_default_str()->check(CLI::PositiveNumber);
    };
    add("--cloud-connections-per-address", limits.Sockets.ConnectionsPerAddress,
        "Connections that one IP address may hold at once");
    const auto readSilence = [&limits](double seconds) {
        limits.Sockets.Silence = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    };
    group.add_option_function<double>("--cloud-silence", readSilence, "Seconds without a whole message or a pong")
        ->default_str("60")
        ->check(CLI::PositiveNumber);
    add("--cloud-requests-per-second", limits.RequestsPerSecond, "Requests of one address (a sign-in counts 20)");
    add("--cloud-request-burst", limits.RequestBurst, "Requests that one address may make at once");
    add("--accounts-per-hour", limits.AccountsPerHour, "New accounts from one address");
    add("--account-burst", limits.AccountBurst, "New accounts that one address may make at once");
    add("--chat-messages-per-minute", limits.ChatMessagesPerMinute, "Public chat messages of one user");
    add("--chat-burst", limits.ChatBurst, "Messages that one user may post at once");
    add("--chat-history", limits.ChatHistory, "Newest public chat messages kept");
    add("--password-hashers", limits.PasswordHashers, "Threads that check passwords");
    add("--queued-passwords", limits.QueuedPasswords, "Passwords that may wait for a thread");
}

void AddListCommands(CLI::App& program, Arguments& arguments) {
    const auto addEdit = [&](CLI::App& parent, const char* name, const char* help, const std::string& list,
                             Json value) {
        CLI::App* command = parent.add_subcommand(name, help);
        command->add_option("user-id", arguments.UserId)->required();
        command->callback([&arguments, list, value] { EditList(arguments, list, value); });
    };
    CLI::App& admin = *program.add_subcommand("admin", "Edit the chat's admins")->require_subcommand();
    addEdit(admin, "add", "Let a user block others and delete messages", Cloud::kAdminsPath, 1);
    addEdit(admin, "remove", "Take that right away", Cloud::kAdminsPath, {});
    admin.add_subcommand("list", "Print the admins' user ids")->callback([&arguments] { ListAdmins(arguments); });
    addEdit(program, "unblock", "Let a blocked user write again", Cloud::kBlockedUsersPath, {});
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("The rooms, accounts and chat of Ovyn Drift.", "ovyn-server");
    program.fallthrough();
    program.add_option("--listen", arguments.Listen, "HOST:PORT to serve on; port 0 picks a free one")
        ->capture_default_str();
    program.add_option("--data", arguments.Data, "Folder for the accounts and the chat")->capture_default_str();
    CLI::Option* certificate =
        program.add_option("--cert", arguments.Certificate.ChainFile, "PEM certificate, for TLS");
    certificate->needs(
        program.add_option("--key", arguments.Certificate.KeyFile, "Its private key")->needs(certificate));
    AddCloudLimits(program, arguments.CloudLimits);
    program
        .add_option("--relay-connections-per-address", arguments.Relay.ConnectionsPerAddress,
                    "Room connections that one address may hold at a time")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    AddListCommands(program, arguments);

    try {
        CLI11_PARSE(program, argc, argv);
        if (program.get_subcommands().empty()) Serve(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "ovyn-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
