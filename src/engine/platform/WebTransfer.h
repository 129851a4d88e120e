#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ovyn {

enum class WebOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

std::string_view NameOf(WebOutcome outcome);

/// One HTTP or HTTPS exchange. It starts when made, moves on whenever it is polled and never blocks.
class WebTransfer {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static WebTransfer Get(const std::string& url);
    /// Sends the fields as application/x-www-form-urlencoded.
    static WebTransfer Post(const std::string& url, const Form& form);

    WebTransfer(WebTransfer&&) noexcept;
    WebTransfer& operator=(WebTransfer&&) noexcept;
    ~WebTransfer();

    /// True once the transfer has ended, well or not.
    bool Poll();

    /// A status of 400 or above is a protocol error.
    WebOutcome Outcome() const;
    /// 0 when no answer came.
    int Status() const;
    const std::string& Body() const;
    const std::string& Error() const;

    /// Whether any transfer is waiting for its answer.
    static bool AnyInFlight();

private:
    struct State;
    explicit WebTransfer(const std::string& url);

    std::unique_ptr<State> state;
};

}  // namespace Ovyn
