/*
 * Checks the text forms in which typed values are kept in the preferences, both by comparing
 * stored strings and by reading values back. The exact strings matter because preferences that
 * were saved earlier must stay readable. The later tests cover refused writes, which leave the old
 * value in place, and damaged or mismatched forms, which are logged and read as empty.
 */
#include "engine/platform/Preferences.h"
#include "game/vehicle/tools/TolvexCarTypedPrefs.h"
#include "support/SceneTest.h"

namespace Ovyn::TolvexCarTypedPrefs {
namespace {

using testing::ElementsAre;
using TypedPrefs = SceneTest;

TEST_F(TypedPrefs, KeepsTheStoredFormats) {
    // The setter runs first, as the argument, so GetString sees the new value. A refused write
    // shows up as a word instead of passing on the previous case's string.
    const auto stored = [](bool wasTaken) { return wasTaken ? Preferences::GetString("key") : "refused"; };
    EXPECT_EQ(stored(SetIntArray("key", {1, 256})), "AQEAAAAAAQAA");
    EXPECT_EQ(stored(SetFloatArray("key", {})), "AA==");
    EXPECT_EQ(stored(SetVector2("key", {1, 2})), "AAAAgD8AAABA");
    EXPECT_EQ(stored(SetBoolArray("key", {true, false, true})), "AgMAAAAF");
    // The texts are joined without separators after the bar, so the part before it has to tell
    // where each one ends.
    EXPECT_EQ(stored(SetStringArray("key", {"xy", "", "pqr"})), "AwIAAw==|xypqr");
    EXPECT_EQ(stored(SetStringArray("key", {"سلام", "🚗"})), "AwQC|سلام🚗");
    EXPECT_THAT(GetStringArray("key"), ElementsAre("سلام", "🚗"));
}

TEST_F(TypedPrefs, ReadsBackWhatItStoredAndDefaultsForTheRest) {
    const Quat turn(0.1f, 0.2f, 0.3f, 0.4f);
    SetQuaternionArray("turns", {turn, turn});
    EXPECT_THAT(GetQuaternionArray("turns"), ElementsAre(turn, turn));
    SetQuaternion("turn", turn);
    // Reading the quaternion as a vector takes its second and third numbers, 0.2 and 0.3.
    EXPECT_EQ(GetVector2("turn"), Vec2(0.2f, 0.3f));
    // Nine flags do not fit into one byte, so the packing has to carry on into a second.
    const std::vector<bool> bits{true, false, false, true, true, false, true, false, true};
    SetBoolArray("bits", bits);
    EXPECT_EQ(GetBoolArray("bits"), bits);
    // These values catch mistakes in joining two 32-bit halves: one has all bits set, one uses
    // only the upper half, and the last is negative with the top bit of its lower half set.
    for (const std::int64_t number : {-1L, 1L << 32, (1L << 31) - (7L << 40)}) {
        SetLong("long", number);
        EXPECT_EQ(GetLong("long"), number);
    }

    EXPECT_EQ(GetColor("missing"), kClear);
    EXPECT_TRUE(GetBool("missing", true));
    EXPECT_THAT(GetIntArray("missing", 7, 2), ElementsAre(7, 7));
}

TEST_F(TypedPrefs, RefusesWhatItCannotStoreAndKeepsTheOldValue) {
    // Exactly 255 characters is the longest text accepted; one more is refused.
    EXPECT_TRUE(SetStringArray("key", {std::string(255, 'a')}));
    EXPECT_FALSE(SetStringArray("key", {std::string(256, 'b')}));
    EXPECT_TRUE(Logged("Strings cannot be longer than 255 characters when setting key"));
    EXPECT_FALSE(SetStringArray("key", {"c", std::nullopt}));
    EXPECT_TRUE(Logged("Can't save null entries in the string array when setting key"));
    EXPECT_THAT(GetStringArray("key"), ElementsAre(std::string(255, 'a')));
}

TEST_F(TypedPrefs, ACorruptOrForeignFormIsLoggedAndReadsAsEmpty) {
    // These lambdas capture nothing, which lets them convert to the plain function pointers in the
    // table below.
    const auto vectors = [] { return GetVector2Array("key").empty(); };
    const auto bools = [] { return GetBoolArray("key").empty(); };
    const auto strings = [] { return GetStringArray("key").empty(); };
    // There is no result to compare here, so it returns true and the logged error alone decides.
    const auto kind = [] { return ShowArrayType("key"), true; };
    const char* corrupt = "Corrupt preference file for key";
    const struct {
        const char* stored;
        bool (*readsEmpty)();
        const char* error;
    } cases[] = {
        {"", vectors, corrupt},
        {"not base64!", vectors, corrupt},
        {"AQEAAAAAAQAA", vectors, "key is not a Vector2 array"},
        {"AQEAAAAAAQAA", bools, "key is not a boolean array"},
        {"AgkAAAAF", bools, corrupt},
        {"Av////8F", bools, corrupt},
        {"====|x", strings, corrupt},
        {"AwIAAw==|xyp", strings, corrupt},
        {"AwE=|🚗", strings, corrupt},
        {"AA==|", strings, "key is not a string array"},
        {"CA==", kind, corrupt},
    };
    for (const auto& [stored, readsEmpty, error] : cases) {
        // Writes the raw text past the typed setters, as damaged data would appear. Reading must
        // then report the case's error instead of failing.
        Preferences::SetString("key", stored);
        EXPECT_TRUE(readsEmpty()) << stored;
        EXPECT_TRUE(Logged(error)) << stored;
    }
}

}  // namespace
}  // namespace Ovyn::TolvexCarTypedPrefs
