/*
 * Gives texts for the reasons that travel as numbers between client and server. The views point at
 * string literals, so they stay valid for the whole run.
 */
#include "services/relay/Protocol.h"

namespace Ovyn::Relay {

std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::Timeout: return "Timeout";
        case DisconnectCause::ClientRequest: return "ClientRequest";
        case DisconnectCause::ApplicationQuit: return "ApplicationQuit";
        case DisconnectCause::ServerFull: return "ServerFull";
        case DisconnectCause::ServerStopped: return "ServerStopped";
        case DisconnectCause::OperationLimit: return "OperationLimit";
        case DisconnectCause::ProtocolError: return "ProtocolError";
        case DisconnectCause::Unreachable: return "Unreachable";
        case DisconnectCause::DnsFailure: return "DnsFailure";
        case DisconnectCause::InvalidAddress: return "InvalidAddress";
    }
    // Reached by a number without an enumerator, such as 10: a cause can be cast straight from
    // what a peer sent.
    return "Unknown";
}

// Unlike the causes, which yield their enumerator's name, refusals yield a readable phrase. A new
// enumerator needs its own case here, or it reads as "Unknown".
std::string_view NameOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotReady: return "The client is not ready to enter a room";
        case Refusal::RoomExists: return "A room of that name exists";
        case Refusal::NoSuchRoom: return "The room does not exist";
        case Refusal::RoomFull: return "The room is full";
        case Refusal::WrongPin: return "Wrong PIN";
        case Refusal::NoMatch: return "No room matches";
        case Refusal::TooManyRooms: return "The server holds too many rooms";
        case Refusal::TooManyGuesses: return "Too many wrong PINs, try again later";
    }
    return "Unknown";
}

}  // namespace Ovyn::Relay
