/*
 * Runs HTTP requests through libcurl without blocking the caller. Get and Post set the options,
 * then Start makes the first step; after that a transfer moves only when Poll calls Advance.
 * Finish records the outcome, status and error once. A count shared by all transfers, a plain int
 * without a lock, answers AnyInFlight.
 */
#include "engine/platform/WebTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>

namespace Ovyn {
namespace {

constexpr std::size_t kLargestBody = 32 * 1024 * 1024;
constexpr long kMostRedirects = 32;
constexpr long kFirstErrorStatus = 400;

int transfersInFlight = 0;

std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, which
    // Finish reports as DataProcessingError. A body of exactly 32 MiB still passes.
    if (body.size() + size > kLargestBody) return 0;
    body.append(data, size);
    return size;
}

std::string FormEscaped(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The bound keeps isalnum to ASCII whatever the locale. A space becomes %20, and a
        // two-byte UTF-8 letter becomes two escapes, such as %C3%A9.
        const bool isPlain = c < 0x80 && (std::isalnum(c) || std::string_view("-._~").find(c) != text.npos);
        escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string Encode(const WebTransfer::Form& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += FormEscaped(name) + '=' + FormEscaped(value);
    }
    return encoded;
}

}  // namespace

std::string_view NameOf(WebOutcome outcome) {
    constexpr std::string_view kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                           "DataProcessingError"};
    // The names must stay in the order of the enumerators.
    return kNames[static_cast<int>(outcome)];
}

struct WebTransfer::State {
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
    WebOutcome outcome = WebOutcome::InProgress;
    long status = 0;
    std::string body;
    std::string error;

    State() { ++transfersInFlight; }
    State(const State&) = delete;
    ~State() {
        // Finish has already lowered the count for a transfer that ended; this does it for one
        // dropped on the way.
        if (outcome == WebOutcome::InProgress) --transfersInFlight;
        // The request must leave the driver before either is cleaned up.
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }

    void Start() {
        curl_multi_add_handle(driver, request);
        Advance();
    }

    void Advance() {
        int remaining = 0;
        if (curl_multi_perform(driver, &remaining) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
        const CURLMsg* message = curl_multi_info_read(driver, &remaining);
        // Finish must run once, or the count drops twice; Poll sees to that by not advancing a
        // transfer that has an outcome.
        if (message && message->msg == CURLMSG_DONE) Finish(message->data.result);
    }

    void Finish(CURLcode result) {
        --transfersInFlight;
        curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            outcome = result == CURLE_WRITE_ERROR ? WebOutcome::DataProcessingError : WebOutcome::ConnectionError;
            error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            // An error page is still a complete answer: a 404 ends here with its body kept.
            outcome = WebOutcome::ProtocolError;
            error = fmt::format("HTTP status {}", status);
        } else {
            outcome = WebOutcome::Success;
        }
    }
};

WebTransfer::WebTransfer(const std::string& url) : state(std::make_unique<State>()) {
    CURL* request = state->request;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    // This address outlives a move of the WebTransfer, because State stays where it is on the
    // heap.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &state->body);
}

WebTransfer WebTransfer::Get(const std::string& url) {
    WebTransfer transfer(url);
    transfer.state->Start();
    return transfer;
}

WebTransfer WebTransfer::Post(const std::string& url, const Form& form) {
    WebTransfer transfer(url);
    // libcurl must copy the text, as the encoded string dies with this statement. It is measured
    // up to its first zero byte, and escaping turns such bytes into %00.
    curl_easy_setopt(transfer.state->request, CURLOPT_COPYPOSTFIELDS, Encode(form).c_str());
    transfer.state->Start();
    return transfer;
}

// A moved-from transfer has no State, so it may only be destroyed or assigned to.
WebTransfer::WebTransfer(WebTransfer&&) noexcept = default;
WebTransfer& WebTransfer::operator=(WebTransfer&&) noexcept = default;
WebTransfer::~WebTransfer() = default;

bool WebTransfer::Poll() {
    if (state->outcome == WebOutcome::InProgress) state->Advance();
    return state->outcome != WebOutcome::InProgress;
}

WebOutcome WebTransfer::Outcome() const {
    return state->outcome;
}

int WebTransfer::Status() const {
    return static_cast<int>(state->status);
}

const std::string& WebTransfer::Body() const {
    return state->body;
}

const std::string& WebTransfer::Error() const {
    return state->error;
}

bool WebTransfer::AnyInFlight() {
    return transfersInFlight > 0;
}

}  // namespace Ovyn
