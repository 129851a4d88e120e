#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/platform/WebTransfer.h"
#include "game/common/Callbacks.h"
#include "game/common/DebugLogger.h"
#include "game/common/Singleton.h"
#include "game/common/values/KeyValueLists.h"

// Builders for one request each: set the address, parameters and handlers, then send.
// A transfer outlives its builder and its scene, and its handlers run on the main thread.
namespace Ovyn::Networking {

using RequestResult = std::function<void(const std::string& body, int status)>;
template <class T>
using RequestJsonResult = std::function<void(T record, int status)>;
using ImageRequestResult = std::function<void(std::shared_ptr<Texture> texture, int status)>;
using RequestError = std::function<void(const std::string& error)>;

/// Carries the transfers that answer through handlers, and the logger of all requests.
class NetworkingMan : public Common::Singleton<NetworkingMan> {
public:
    static inline Common::DebugLogger DebugLogger{"", Common::DebugLogger::LoggingLevel::ErrorsOnly, true};
};

/// Resumes its coroutine, in a later frame, once the transfer has ended.
struct WebRequestAwaiter : Detail::Wait {
    explicit WebRequestAwaiter(WebTransfer& asyncOp);
};

/// Shared with the transfers, which read it when they end: a handler may be set after sending.
template <class Result>
struct RequestHandlers {
    Result onComplete;
    RequestError onFailed;
};

template <class Self, class Result>
class RequestBuilder {
public:
    std::string Url;

    Self& SetUrl(std::string_view url) {
        Url = Trim(url);
        return Chain();
    }

    Self& Then(Result onComplete) {
        handlers->onComplete = std::move(onComplete);
        return Chain();
    }

    /// For no connection, a status of 400 or above, or a body that cannot be processed.
    Self& Catch(RequestError onFailed) {
        handlers->onFailed = std::move(onFailed);
        return Chain();
    }

protected:
    Self& Chain() { return static_cast<Self&>(*this); }

    std::shared_ptr<RequestHandlers<Result>> handlers = std::make_shared<RequestHandlers<Result>>();
};

/// A request with parameters, whose answer is a text.
template <class Self>
class TextRequestBuilder : public RequestBuilder<Self, RequestResult> {
public:
    Common::StringKeyValueDict Parameters;

    Self& AddParameter(std::string name, std::string value) {
        Parameters.Add(std::move(name), std::move(value));
        return this->Chain();
    }

    template <class T>
    Self& ThenJson(RequestJsonResult<T> onComplete) {
        return this->Then([onComplete](const std::string& body, int status) {
            NetworkingMan::DebugLogger.Log(fmt::format("[{}]: Raw result = {}", Self::kName, body));
            onComplete(FromJson<T>(Json::Parse(body)), status);
        });
    }
};

class HttpGetRequest : public TextRequestBuilder<HttpGetRequest> {
public:
    static constexpr std::string_view kName = "HttpGetRequest";

    explicit HttpGetRequest(std::string url = "") { Url = std::move(url); }

    /// The address with the parameters as its query. Escaping them is the caller's business.
    std::string FullUrl() const;

    void Send() const;

    /// The status and the record, which is none after a failure. A body that is not JSON throws at the await.
    /// The handlers are not used.
    template <class T>
    Task<std::pair<int, std::optional<T>>> SendAsync() const {
        return Parse<T>(Fetch(FullUrl()));
    }

private:
    using Answer = std::pair<int, std::optional<std::string>>;

    static Task<Answer> Fetch(std::string url);

    template <class T>
    static Task<std::pair<int, std::optional<T>>> Parse(Task<Answer> fetching) {
        const auto [status, body] = co_await fetching;
        if (!body) co_return {status, std::nullopt};
        co_return {status, FromJson<T>(Json::Parse(*body))};
    }
};

/// Posts its parameters as a form.
class HttpPostRequest : public TextRequestBuilder<HttpPostRequest> {
public:
    static constexpr std::string_view kName = "HttpPostRequest";

    explicit HttpPostRequest(std::string url = "") { Url = std::move(url); }

    void Send() const;
};

/// Downloads a PNG or JPEG picture.
class WebImageRequest : public RequestBuilder<WebImageRequest, ImageRequestResult> {
public:
    static constexpr std::string_view kName = "WebImageRequest";

    explicit WebImageRequest(std::string_view url) { SetUrl(url); }

    void Send() const;
    /// None after a failure. The handlers are not used.
    Task<std::shared_ptr<Texture>> SendAsync() const;
};

}  // namespace Ovyn::Networking
