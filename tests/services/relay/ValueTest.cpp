/*
 * Checks that values survive encoding and decoding unchanged, that damaged or unsound bytes are
 * refused as a whole, and that readers get a value only by its exact type. A last test reads
 * addresses from text.
 */
#include "services/relay/Value.h"

#include <gmock/gmock.h>

#include "services/relay/Address.h"
#include "support/Needed.h"

namespace Ovyn::Relay {
namespace {

using namespace std::string_literals;

// Serves both the round trip and the cutting test, so a type added here is covered by both. The
// last entry holds a list within a list.
const Values kOneOfEach = {Value{},
                           true,
                           false,
                           std::uint8_t{200},
                           -70000,
                           0.0f,
                           1.0f,
                           -2.5f,
                           1e300,
                           "غرفة"s,
                           Vec3{1, 2, 3},
                           Quat{0.5f, 0.1f, 0.2f, 0.3f},
                           Values{7, Values{"deep"s, false}}};

TEST(Value, EveryTypeComesBackAsItWasSent) {
    EXPECT_EQ(Decode(Encode(kOneOfEach)), kOneOfEach);
    EXPECT_EQ(Decode(Encode({})), Values{});
}

TEST(Value, ACutOffValueIsRefused) {
    for (const Value& value : kOneOfEach) {
        // The parentheses make a list with one copy of the value; braces would make a list of two,
        // the number 1 and the value.
        const std::string bytes = Encode(Values(1, value));
        for (std::size_t kept = 1; kept < bytes.size(); ++kept) {
            EXPECT_FALSE(Decode(bytes.substr(0, kept))) << "type " << value.index() << ", " << kept << " bytes";
        }
    }
}

TEST(Value, OneUnsoundValueSpoilsTheMessage) {
    const float nan = std::nanf("");
    Value nested = 1;
    // Each round wraps the value in one more list, ten levels in the end, which is deeper than
    // decoding accepts.
    for (int depth = 0; depth < 10; ++depth) nested = Values(1, nested);
    const Value unsound[] = {nan,         kInfinity, double{nan}, Vec3{0, nan, 0}, Quat{kInfinity, 0, 0, 0},
                             "\xff\xfe"s, nested};
    // The sound value in front does not help: nothing of the message is returned.
    for (const Value& value : unsound) EXPECT_FALSE(Decode(Encode({true, value}))) << "type " << value.index();
    EXPECT_FALSE(Decode("\x7f"));
}

TEST(Value, ReadersAskForExactTypes) {
    EXPECT_EQ((Unpack<int, bool>({3, true})), std::tuple(3, true));
    // A float is not turned into an int even when it is whole. One value too many is refused as
    // well, and a stored int is not read as a byte.
    EXPECT_FALSE((Unpack<int, bool>({3.0f, true})));
    EXPECT_FALSE((Unpack<int>({3, true})));
    EXPECT_FALSE((Properties{{"slot", 3}}.Get<std::uint8_t>("slot")));
}

TEST(Address, ReadsHostAndPort) {
    EXPECT_EQ(Needed(Address::Parse("example.test:80")).ToString(), "example.test:80");
    EXPECT_EQ(Needed(Address::Parse("example.test")).Port, kDefaultPort);
    // These lack a host, lack a port after the colon, exceed the highest port 65535, or have a
    // letter after the digits.
    for (const char* text : {"", ":80", "host:", "host:70000", "host:8x"}) EXPECT_FALSE(Address::Parse(text)) << text;
}

}  // namespace
}  // namespace Ovyn::Relay
