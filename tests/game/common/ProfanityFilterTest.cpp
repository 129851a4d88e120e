/*
 * Checks which texts the word filter lets through, which it masks and what the masked text looks
 * like. The cases go through both functions, since finding and replacing must agree on the same
 * text. Besides masking, replacing also normalises Arabic text.
 */
#include "game/common/text/ProfanityFilter.h"

#include <gtest/gtest.h>

namespace Ovyn::ProfanityFilter {
namespace {

TEST(ProfanityFilter, OrdinarySentencesPassUntouched) {
    // These hold harmless words that contain or resemble listed ones, in several dialects and in
    // Latin spelling, as well as long runs of symbols. They must come back byte for byte.
    for (const char* text : {
             "",
             "السلام عليكم يا شباب، من يبي يهجول معي على الطريق السريع؟",
             "كسرت الرقم القياسي في السباق الأخير والحمد لله",
             "سيارتي الجديدة لونها زبدي وفيها خمس غيارات",
             "الدخول للغرفة ممنوع بدون كلمة السر يا اخوي",
             "أنا من الكويت وعندي كلب صغير اسمه بندق",
             "ازيك يا باشا عامل ايه؟ تعالى نلعب سوا",
             "شو الأخبار؟ بدي اشتري قطع غيار لعربيتي",
             "salam 3alaykom ya shabab, meen yel3ab ma3i? yalla nroo7 el 7alaba",
             "keefak ya zalameh, el sayyara 7elwe kteer, kollo tamam",
             "Both cars hit the wall as soon as we passed the first corner, a bit cheap!",
             "I was born in Niger and my class assessment is about a brick cockpit.",
             "Go ok, the pen is in the truck and it is stuck until 5 pm. Kiss the apex!",
             "wow!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! 100$ @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@ ###",
             "sit in the cock pit",
         }) {
        EXPECT_FALSE(ContainsProfanity(text)) << text;
        EXPECT_EQ(ReplaceProfanity(text), text);
    }
}

TEST(ProfanityFilter, DisguisedWordsAreMasked) {
    // The mask is four asterisks whatever the length of the match. Repeated letters, look-alike
    // symbols, separators and an invalid UTF-8 byte do not hide a word. A match can take in its
    // neighbours: in "ya k4lb ya kaaalb" the second "ya" goes too, and one word keeps just its
    // first letter. Vowel marks also vanish from words that are not masked.
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"oh shit now", "oh **** now"},
        {"S.H.1.T", "****"},
        {"$h!!!tttt", "****"},
        {"s h i t  b🙂i_t-c#", "****  ****"},
        {"what an @$$", "what an ****"},
        {"(fvck), ok", "(****), ok"},
        {"unfuckingreal", "u****"},
        {"انت حَقِير جداً", "انت **** جدا"},
        {"ح.ق.ي.ييير", "****"},
        {"يا إبن الكلب", "يا ****"},
        {"(القحبه)", "(****)"},
        {"ya k4lb ya kaaalb", "ya k4lb ****"},
        {"5@r@ khara", "**** ****"},
        {"80085!", "****!"},
        {"sh\xFFit", "****"},
    };
    for (auto [text, masked] : cases) {
        EXPECT_TRUE(ContainsProfanity(text)) << text;
        EXPECT_EQ(ReplaceProfanity(text), masked);
    }
}

TEST(ProfanityFilter, AWholeWordIsNotFoundInsideAnotherOrAgainstPunctuation) {
    // Some entries match as whole words between spaces or the ends of the text, so a comma or a
    // bracket next to them prevents the match.
    for (const char* text : {"shitake", "shit, no", "(shit", "حقـير"}) EXPECT_FALSE(ContainsProfanity(text)) << text;
    // Nothing is masked here, yet the vowel marks are still removed.
    EXPECT_EQ(ReplaceProfanity("مَرْحَباً"), "مرحبا");
}

TEST(ProfanityFilter, ATextThatExhaustsTheSearchIsMaskedWhole) {
    // The 900 ambiguous symbols use up the search. The filter then treats the text as profane and
    // masks all of it, including the harmless "hello".
    const std::string text = "hello " + std::string(300, '@') + std::string(300, '$') + std::string(300, '#') + "x";
    EXPECT_TRUE(ContainsProfanity(text));
    EXPECT_EQ(ReplaceProfanity(text), "****");
}

}  // namespace
}  // namespace Ovyn::ProfanityFilter
