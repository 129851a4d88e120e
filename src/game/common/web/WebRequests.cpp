/*
 * Sends GET, form POST and picture requests and turns what comes back into one Reply. Each
 * builder's Send copies what it needs into a coroutine, which logs the start, waits for the
 * transfer, logs the end and hands the Reply to the handlers. The awaitable forms take the same
 * path but return the result instead of calling handlers. The only thing a running transfer still
 * shares with its builder is the handlers object.
 */
#include "game/common/web/WebRequests.h"

#include "engine/platform/Pattern.h"
#include "engine/render/Texture.h"

namespace Ovyn::Networking {
namespace {

using TextHandlers = std::shared_ptr<RequestHandlers<RequestResult>>;
using ImageHandlers = std::shared_ptr<RequestHandlers<ImageRequestResult>>;

constexpr std::string_view kGet = HttpGetRequest::kName;
constexpr std::string_view kPost = HttpPostRequest::kName;
constexpr std::string_view kImage = WebImageRequest::kName;

/// What a transfer came to, once its body has been processed.
struct Reply {
    WebOutcome outcome = WebOutcome::ConnectionError;
    int status = 0;
    std::string error;
    std::string body;
    std::shared_ptr<Texture> texture;

    bool Succeeded() const { return outcome == WebOutcome::Success; }
    std::string Summary() const { return fmt::format("{}, result:{}", status, NameOf(outcome)); }
};

void Trace(std::string_view kind, std::string_view message) {
    NetworkingMan::DebugLogger.Log(fmt::format("[{}]: {}", kind, message));
}

void TraceStart(std::string_view kind, std::string_view url, std::string_view manner = "") {
    // Matches just the value, up to the next & or #: "?id=7&apikey=abc" is logged as
    // "?id=7&apikey=****". If the replacement gives no result, the whole address is masked rather
    // than logged as it is.
    static const Pattern secret("(?<=[?&]apikey=)[^&#]+");
    Trace(kind, "URL: " + secret.ReplaceAll(url, "****").value_or("****"));
    Trace(kind, fmt::format("Sending request{}...", manner));
}

/// `response` is what the line about a success shows.
void TraceEnd(std::string_view kind, const Reply& reply, std::string_view response) {
    if (reply.Succeeded()) return Trace(kind, fmt::format("Request completed successfully, response: {}", response));
    Trace(kind, fmt::format("Network error occurred while sending request: {}, result:{}", reply.error,
                            NameOf(reply.outcome)));
}

// Takes the transfer by value because the awaiter keeps a reference to it: the coroutine's own
// copy lives until the wait is over.
Task<Reply> Receive(WebTransfer transfer) {
    co_await WebRequestAwaiter(transfer);
    co_return Reply{transfer.Outcome(), transfer.Status(), transfer.Error(), transfer.Body()};
}

// Turns a finished download into a failure when its bytes are no picture. The status stays as
// received, so a reply can carry 200 and still go to onFailed.
void DecodeImage(Reply& reply) {
    if (!reply.Succeeded()) return;
    try {
        reply.texture = std::make_shared<Texture>(Bitmap::Decode(reply.body.data(), reply.body.size()));
    } catch (const std::runtime_error& error) {
        reply.outcome = WebOutcome::DataProcessingError;
        reply.error = error.what();
    }
}

template <class Result>
void Deliver(const RequestHandlers<Result>& handlers, const Reply& reply, const auto& content) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a handler may replace itself while it runs
    const RequestHandlers<Result> current = handlers;
    // At most one handler runs, chosen by the outcome and not by the status; one that was not set
    // is skipped.
    Guarded(nullptr, [&] {
        if (reply.Succeeded() && current.onComplete) current.onComplete(content, reply.status);
        if (!reply.Succeeded() && current.onFailed) current.onFailed(reply.error);
    });
}

// The address and the handlers are taken by value, since the caller's builder may be gone when the
// transfer ends.
Task<> SendGet(const NetworkingMan& /*owner*/, std::string url, TextHandlers handlers) {
    TraceStart(kGet, url);
    const Reply reply = co_await Receive(WebTransfer::Get(url));
    TraceEnd(kGet, reply, fmt::format("{}, data:{}", reply.Summary(), reply.body));
    Deliver(*handlers, reply, reply.body);
}

Task<> SendPost(const NetworkingMan& /*owner*/, std::string url, WebTransfer::Form form, TextHandlers handlers) {
    TraceStart(kPost, url);
    const Reply reply = co_await Receive(WebTransfer::Post(url, form));
    TraceEnd(kPost, reply, reply.Summary());
    Deliver(*handlers, reply, reply.body);
}

Task<Reply> FetchImage(std::string url, std::string_view manner) {
    TraceStart(kImage, url, manner);
    Reply reply = co_await Receive(WebTransfer::Get(url));
    // Decoding comes before the closing log line, so that a broken picture is logged as a failure.
    DecodeImage(reply);
    TraceEnd(kImage, reply, reply.Summary());
    co_return reply;
}

Task<> SendImage(const NetworkingMan& /*owner*/, std::string url, ImageHandlers handlers) {
    const Reply reply = co_await FetchImage(url, "");
    Deliver(*handlers, reply, reply.texture);
}

// Owns the fetch while it waits. The texture is null after a failure, as only a successful decode
// sets it.
Task<std::shared_ptr<Texture>> TextureOf(Task<Reply> fetching) {
    co_return (co_await fetching).texture;
}

}  // namespace

WebRequestAwaiter::WebRequestAwaiter(WebTransfer& asyncOp) {
    // For a request sent in frame 100 the first poll is in frame 101, however fast the answer. The
    // transfer is captured by reference and must outlive the wait.
    Until = [&asyncOp, sentIn = Time::Frame()] { return Time::Frame() > sentIn && asyncOp.Poll(); };
}

std::string HttpGetRequest::FullUrl() const {
    std::vector<std::string> pairs;
    for (const auto& entry : Parameters) pairs.push_back(entry->ToString());
    if (pairs.empty()) return Url;
    // With pairs p and q, "/list" becomes "/list?p&q", "/list?" becomes "/list?p&q", and "/list?z"
    // becomes "/list?z&p&q".
    const char* joint = Url.ends_with('?') ? "" : Url.find('?') == Url.npos ? "?" : "&";
    return Url + joint + Join(pairs, "&");
}

void HttpGetRequest::Send() const {
    // The address is built now, so parameters added later do not reach this transfer. Without a
    // service nothing is sent and neither handler runs.
    if (const auto service = NetworkingMan::Instance()) SendGet(*service, FullUrl(), handlers);
}

Task<HttpGetRequest::Answer> HttpGetRequest::Fetch(std::string url) {
    TraceStart(kGet, url);
    const Reply reply = co_await Receive(WebTransfer::Get(url));
    TraceEnd(kGet, reply, reply.body);
    // A missing body means failure, while an empty one is still a successful answer. The status is
    // passed on in both cases.
    co_return {reply.status, reply.Succeeded() ? std::optional(reply.body) : std::nullopt};
}

void HttpPostRequest::Send() const {
    WebTransfer::Form form;
    // Parameters go into the form in their list order; the address is sent without them.
    for (const auto& entry : Parameters) form.emplace_back(entry->Key, entry->Value);
    if (const auto service = NetworkingMan::Instance()) SendPost(*service, Url, std::move(form), handlers);
}

void WebImageRequest::Send() const {
    if (const auto service = NetworkingMan::Instance()) SendImage(*service, Url, handlers);
}

Task<std::shared_ptr<Texture>> WebImageRequest::SendAsync() const {
    return TextureOf(FetchImage(Url, " async"));
}

}  // namespace Ovyn::Networking
