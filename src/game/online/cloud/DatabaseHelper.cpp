/*
 * Reads, watches and writes values in the cloud database, with a log line for each stage. The
 * public functions describe a request as an Inquiry; its Read checks the location and the
 * connection, and its Handler turns the reply into a result or a failure. Results reach the caller
 * through PostCallback, and failures through the Inquiry's OnFailed.
 */
#include "game/online/cloud/DatabaseHelper.h"

#include "engine/core/Strings.h"
#include "game/common/web/InternetChecker.h"
#include "game/online/cloud/CloudSystem.h"
#include "game/online/cloud/PostCallback.h"

namespace Ovyn::Cloud {
namespace {

/// How one kind of read words its log lines. {0} is the location and {1} the error.
struct Wording {
    const char* Operation;
    const char* EmptyLocation = "Location must not be null or empty.";
    const char* Connectivity = "Checking for internet connection...";
    const char* Subscribe = "subscribing to changes at location {0}...";
    const char* Read = "Calling GetValueAsync at location {0}...";
    const char* Fault = "Request is faulted, location: {0}, error ${1}";
};

// A name alone keeps the default texts of Wording, while kData replaces them all.
constexpr Wording kExists{"CheckIfReferenceExists"};
constexpr Wording kInt{"GetInt"};
constexpr Wording kWrite{"SetIntValue"};
constexpr Wording kData{"GetDataFromLocation",
                        "Location can not be null or empty.",
                        "Checking for internet connection.",
                        "Subscribing to value changes at DB location: {0}.",
                        "Sending a Get request for data at location: {0}.",
                        "Request is faulted, location: {0}, error:{1}"};

/// One request, for as long as answers may come.
struct Inquiry {
    // A reference, so it must name one of the constants above: copies of the Inquiry live on in
    // handlers after the call has returned.
    const Wording& Words;
    std::string Location;
    VoidCallback OnFailed;

    // With kInt and location "a/b", the pattern "Request completed, location: {0}." gives ":GetInt
    // : Request completed, location: a/b."
    std::string Line(std::string_view pattern, std::string_view error = "") const {
        return fmt::format(":{} : {}", Words.Operation, Fill(pattern, Location, error));
    }

    void Note(std::string_view pattern) const { DatabaseHelper::DebugLogger.Log(Line(pattern)); }

    void Fail(std::string_view pattern, std::string_view error = "") const {
        DatabaseHelper::DebugLogger.LogError(Line(pattern, error));
        PostCallback(OnFailed);
    }

    /// Runs `take` on each value that comes back; it may throw JsonError.
    Client::Handler Handler(bool isListener, std::function<void(const Inquiry&, const Json&)> take) const {
        // Copies the whole Inquiry, as the callers build it as a temporary or a local that is gone
        // when the reply arrives.
        return [self = *this, isListener, take](const Reply& reply) {
            const char* fault =
                isListener ? "Encountered a Database error. Error message= {1}, location: {0}." : self.Words.Fault;
            if (reply.Failed()) return self.Fail(fault, reply.Error);
            if (!isListener) self.Note("Request completed, location: {0}.");
            try {
                take(self, reply.Value);
            } catch (const JsonError& error) {
                // A value of the wrong shape ends like a failed request. For a listener this can
                // happen on one value while others get through. Exceptions other than JsonError
                // are not caught here.
                self.Fail(self.Words.Fault, error.what());
            }
        };
    }

    // Returns what WatchValue gives for a subscription, and 0 for a single read or a request
    // refused before it is sent. A refusal also reports through OnFailed.
    int Read(bool subscribe, std::function<void(const Inquiry&, const Json&)> take) const {
        if (Location.empty()) {
            Fail(Words.EmptyLocation);
            return 0;
        }
        Note(Words.Connectivity);
        Client* client = CloudSystem::Client();
        if (!client || !InternetChecker::IsConnected()) {
            Fail("No internet connection available, Invoking onFailed...");
            return 0;
        }
        Note(subscribe ? Words.Subscribe : Words.Read);
        if (subscribe) return client->WatchValue(Location, Handler(true, std::move(take)));
        client->Read(Location, Handler(false, std::move(take)));
        return 0;
    }
};

}  // namespace

Common::DebugLogger DatabaseHelper::DebugLogger{
    "[Ovyn][Cloud][DatabaseHelper] :", Common::DebugLogger::LoggingLevel::Full, true};

int DatabaseHelper::CheckIfReferenceExists(const std::string& location, BooleanCallback onSuccess,
                                           VoidCallback onFailed, bool subscribeToValueChanges) {
    return Inquiry{kExists, location, onFailed}.Read(subscribeToValueChanges,
                                                     [=](const Inquiry& inquiry, const Json& value) {
                                                         if (subscribeToValueChanges) inquiry.Note("new value");
                                                         // A null value means that nothing is stored at the
                                                         // location, which is a successful answer of false,
                                                         // not a failure.
                                                         PostCallback(onSuccess, !value.IsNull());
                                                     });
}

void DatabaseHelper::GetInt(const std::string& location, IntegerCallback onSuccess, VoidCallback onFailed) {
    Inquiry{kInt, location, onFailed}.Read(false, [=](const Inquiry& inquiry, const Json& value) {
        // Rounds to the nearest whole number, so 2.6 becomes 3; in the default rounding mode a tie
        // goes to the even one, so 2.5 becomes 2.
        if (!value.IsNull()) return PostCallback(onSuccess, Json(std::nearbyint(value.AsDouble())).AsInt());
        inquiry.Note("Request completed, but the result doesn't exist or its value is null, location: {0}.");
        // Unlike CheckIfReferenceExists, a missing value counts as a failure here, since there is
        // no number to hand over.
        PostCallback(onFailed);
    });
}

int DatabaseHelper::GetData(const std::string& location, std::function<VoidCallback(const Json&)> convert,
                            VoidCallback onFailed, bool subscribe) {
    return Inquiry{kData, location, onFailed}.Read(subscribe, [=](const Inquiry& inquiry, const Json& value) {
        const char* found = subscribe ? "Received a data change at path: {0}." : "Data loaded successfully from: {0}.";
        inquiry.Note(value.IsNull() ? "No data found at location: {0}." : found);
        // The conversion runs right here, inside the handler's try block, so a JsonError from it
        // leads to onFailed. Only the callback it returns is queued. It is also given null values,
        // so it has to cope with missing data.
        PostCallback(convert(value));
    });
}

void DatabaseHelper::SetValue(const std::string& location, const Json& value, VoidCallback onSuccess,
                              VoidCallback onFailed) {
    // Built before the checks so that they can fail through it. Unlike Read, this does not ask
    // InternetChecker; it needs only a location and a client, and leaves the rest to the reply.
    const Inquiry inquiry{kWrite, location, onFailed};
    Client* client = CloudSystem::Client();
    if (location.empty()) return inquiry.Fail(kWrite.EmptyLocation);
    if (!client) return inquiry.Fail(kWrite.Fault, "no database");
    client->Write(location, value,
                  inquiry.Handler(false, [onSuccess](const Inquiry&, const Json&) { PostCallback(onSuccess); }));
}

}  // namespace Ovyn::Cloud
