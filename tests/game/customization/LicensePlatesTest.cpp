/*
 * Checks how licence plates turn a string such as "7_1_Ovyn" into text fields and back. The number
 * before the first underscore picks the country's template, SetLicensePlate fills the fields from
 * the parts after it, and LicenseString joins them again. Some plates carry Arabic and English
 * fields that are twins, so an edit of one has to reach the other. PlateOf makes a new plate for
 * each case, so no text is carried over.
 */
#include "engine/ui/TextInput.h"
#include "game/customization/plates/TwinLicenses.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class LicensePlatesTest : public GameTest {
protected:
    // Takes a bare country number or a whole plate string. The template is dereferenced unchecked,
    // so the string must name a country from 0 to 15; for others the lookup returns null.
    static LicenseBase& PlateOf(const std::string& country) {
        return *Instantiate(*LicenseBase::GetLicenseFromResources(country)).Get<LicenseBase>();
    }

    static TextInput& Field(const LicenseBase& plate, std::string_view name) {
        return *plate.Node().FindBelow(name)->Get<TextInput>();
    }
};

TEST_F(LicensePlatesTest, EveryCountryHasAReadOnlyPlateWithItsDefaults) {
    const char* defaults[] = {
        "0_Ovyn",    "1_1_Ovyn",  "2_Ovyn",        "3_1_Ovyn", "4_1234_Ovyn_١٢٣٤_طوين", "5_1111_KZQ",
        "6_Ovyn",    "7_1_Ovyn",  "8_A_Ovyn",      "9_Ovyn",   "10_1111_KZQ",           "11_1_Ovyn",
        "12_1_Ovyn", "13_1_Ovyn", "14_15_GMT_123", "15_KZQ_1",
    };
    for (const std::string expected : defaults) {
        LicenseBase& plate = PlateOf(expected);
        // An empty string brings out the defaults, and these must read back as the very string
        // that chose the country.
        plate.SetLicensePlate("");
        EXPECT_EQ(plate.LicenseString(), expected);
        for (const TextInput* field : plate.Node().GetAllInChildren<TextInput>()) EXPECT_FALSE(field->IsUsable());
    }
}

TEST_F(LicensePlatesTest, ReadsWhatItCanOfAString) {
    // Parts beyond those a plate has are dropped ("2_55_66" gives "2_55"), empty parts stay empty
    // ("1__"), and too long a text is cut, here to nine letters. "7_12" falls back to the
    // defaults. The country written comes from the plate, so "x_8_99" on plate 3 gives "3_8_99".
    const struct {
        const char *country, *read, *written;
    } cases[] = {
        {"7", "7_12", "7_1_Ovyn"}, {"2", "2_55_66", "2_55"},          {"14", "14_34_CD_12", "14_34_CD_12"},
        {"3", "x_8_99", "3_8_99"}, {"12", "12_٧_٤٢", "12_7_42"},      {"13", "13_٧_٤٢", "13_7_42"},
        {"1", "1__", "1__"},       {"4", "4_7_AB_9_ب", "4_7_AB_٩_ب"}, {"0", "0_ABCDEFGHIJKLMNOP", "0_ABCDEFGHI"},
    };
    for (const auto& [country, read, written] : cases) {
        LicenseBase& plate = PlateOf(country);
        plate.SetLicensePlate(read);
        EXPECT_EQ(plate.LicenseString(), written) << read;
    }
}

TEST_F(LicensePlatesTest, AnArabicRowShowsArabicIndicDigitsWhileThePlateKeepsWesternOnes) {
    for (const char* country : {"12", "13"}) {
        // Both spellings of the digits must end in the same fields and the same string.
        for (const std::string& read : {std::string(country) + "_7_42", std::string(country) + "_٧_٤٢"}) {
            LicenseBase& plate = PlateOf(country);
            plate.SetLicensePlate(read);
            EXPECT_EQ(Field(plate, "LeftArabicNumber").Text(), "٧") << read;
            EXPECT_EQ(Field(plate, "RightArabicNumber").Text(), "٤٢") << read;
            EXPECT_EQ(plate.LicenseString(), std::string(country) + "_7_42") << read;
        }
    }
}

TEST_F(LicensePlatesTest, AnEditRewritesTheTwin) {
    // Letters are mapped one by one and in either case, so "abx" gives three Arabic letters. Q has
    // no counterpart and leaves a space, which keeps the twin as long as the text typed. Arabic
    // typed into the English field of plate 10 reaches the twin unchanged.
    const struct {
        const char *country, *edited, *text, *twin, *expected;
    } cases[] = {
        {"5", "EnglishLetter", "abx", "ArabicLetter", "ابص"},
        {"5", "EnglishLetter", "KZQ", "ArabicLetter", "كز "},
        {"4", "EnglishNumber", "911", "ArabicNumber", "٩١١"},
        {"10", "EnglishLetter", "مصر", "ArabicLetter", "مصر"},
        {"12", "RightArabicNumber", "٤٢", "RightEnglishNumber", "42"},
    };
    for (const auto& [country, edited, text, twin, expected] : cases) {
        LicenseBase& plate = PlateOf(country);
        Field(plate, edited).SetText(text);
        EXPECT_EQ(Field(plate, twin).Text(), expected) << country;
        plate.ClearAllFields();
        EXPECT_EQ(Field(plate, twin).Text(), "") << country;
    }
    // The way back yields the capital, although the small letter is accepted above.
    EXPECT_EQ(LicenseOman::GetReverseMapping(U'ص'), U'X');

    const LicenseBase& yemen = PlateOf("13");
    EXPECT_EQ(Field(yemen, "LeftArabicNumber").CharacterLimit, LicenseYemen::LEFT_NUMBER_MAX_LENGTH);
    EXPECT_EQ(Field(yemen, "RightArabicNumber").CharacterLimit, LicenseYemen::RIGHT_NUMBER_MAX_LENGTH);
}

TEST_F(LicensePlatesTest, AStringWithoutACountryHasNoTemplate) {
    // In turn: empty, not a number, one past the last country, negative, and too large for an
    // integer. All end in null and a log line.
    for (const char* plate : {"", "x_1", "16_1", "-1_1", "99999999999999999999_1"}) {
        EXPECT_EQ(LicenseBase::GetLicenseFromResources(plate), nullptr) << plate;
        EXPECT_TRUE(Logged("names no country")) << plate;
    }
}

}  // namespace
}  // namespace Ovyn
