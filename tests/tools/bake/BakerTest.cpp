/*
 * Runs the baker on a temporary folder with one small recipe kind and checks what is baked again,
 * what is removed, how bad recipes are reported and how SVG files are drawn. Tests write sources,
 * bake, then look at the report or the baked files. Outputs and ledger stay in the folder between
 * bakes of one test, so each expected count depends on the steps before it.
 */
#include "bake/frame/Baker.h"

#include "bake/frame/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "support/Needed.h"

namespace Ovyn::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void BakeNote(const Recipe& recipe, Job& job) {
    const Recipe style = recipe["style"];
    if (style["ink"]) style["ink"].Colour();
    if (style["margins"]) style["margins"].Vector2();
    // Both ends are allowed: 3 is accepted from Base, while 4 is refused in the table of bad
    // recipes.
    const int copies = recipe["copies"].Or(1).Whole(1, 3);
    // Without a "to" key the output takes the job's name, so recipe A ends up in baked/A.
    job.Write(recipe["to"].Or(job.Name()).Text(), fmt::format("{} x{}", recipe["text"].Text(), copies));
}

// The last member names the code folder that notes depend on: a change in code/notes bakes them
// again, one in code/other does not.
const RecipeKind kKinds[] = {{"note", BakeNote, {"notes"}}};

class BakerTest : public testing::Test {
protected:
    void WriteRecipe(const std::string& name, std::string_view text) {
        folder.Write("content/recipes/" + name + ".json", text);
    }
    BakeReport Bake() { return BakeContent({Path("content"), Path("baked"), Path("code"), 2}, kKinds); }
    std::optional<std::string> Baked(const std::string& path) { return ReadFile(Path("baked") / path); }
    std::filesystem::path Path(const char* name) { return folder.Path() / name; }

    TemporaryFolder folder;
};

TEST_F(BakerTest, BakesAgainOnlyWhatHasChanged) {
    WriteRecipe("Base", R"({"text": "inherited", "copies": 3})");
    WriteRecipe("A", R"({"kind": "note", "use": "Base", "copies": 2})");
    WriteRecipe("B", R"({"kind": "note", "text": "own"})");
    // Base has no kind but still counts as a source, which makes three with A and B.
    EXPECT_EQ(Bake().baked, 3);
    EXPECT_EQ(Baked("A"), "inherited x2");
    EXPECT_EQ(Bake().baked, 0);

    WriteRecipe("Base", R"({"text": "changed"})");
    // Base changed and A uses it, so B alone is up to date. A keeps its own two copies.
    EXPECT_EQ(Bake().upToDate, 1);
    EXPECT_EQ(Baked("A"), "changed x2");

    // A lost output is baked again even though its source is the same.
    std::filesystem::remove(Path("baked") / "B");
    EXPECT_EQ(Bake().baked, 1);

    folder.Write("code/other/Other.cpp", "of another kind");
    EXPECT_EQ(Bake().baked, 0);
    folder.Write("code/notes/Note.cpp", "a new generator");
    // Only A and B are notes; Base does not depend on the notes code.
    EXPECT_EQ(Bake().baked, 2);

    // A ledger that cannot be read costs a full bake, not an error.
    folder.Write("baked/ledger.json", "{ damaged");
    EXPECT_EQ(Bake().baked, 3);
}

TEST_F(BakerTest, RemovesWhatNoSourceMakesAndNothingElse) {
    WriteRecipe("A", R"({"kind": "note", "text": "a"})");
    // No recipe made this file, so the clean-up has to leave it alone.
    folder.Write("baked/Foreign", "kept");
    Bake();
    WriteRecipe("A", R"({"kind": "note", "text": "a", "to": "Elsewhere"})");
    Bake();
    EXPECT_FALSE(Baked("A"));
    EXPECT_TRUE(Baked("Elsewhere"));
    EXPECT_TRUE(Baked("Foreign"));
}

TEST_F(BakerTest, RefusesABadRecipeWithItsFileAndKey) {
    const struct {
        const char* recipe;
        const char* error;
    } cases[] = {
        {R"({"kind": "note"})", "text: is missing"},
        {R"({"kind": "note", "text": 5})", "text: must be a text"},
        {R"({"kind": "poem"})", "kind: \"poem\" is not known"},
        {R"({"kind": "note", "text": "", "copies": 4})", "copies: must be from 1 to 3"},
        {R"({"kind": "note", "text": "", "style": {"ink": "#12345G"}})", "style.ink: must be a colour"},
        {R"({"kind": "note", "text": "", "style": {"margins": [1, "2"]}})", "style.margins[1]: must be a number"},
        {R"({"kind": "note", "text": "", "style": {"inc": "#123456"}})", "style.inc: is not a known key"},
        {R"({"kind": "note", "use": "Nothing"})", "use: names no recipe"},
        {R"({"kind": "note", "use": "Bad"})", "use: recipes use each other in a circle"},
        {R"({"kind": "note", "text": "", "to": "../Outside"})", "the path ../Outside leaves its folder"},
        {R"({"kind": "note", "text": "", "to": "Good"})", "makes Good too"},
        {R"({"kind": )", "parse error"},
    };
    // Good gives the "makes Good too" case something to collide with, and shows that one bad
    // recipe does not stop the others.
    WriteRecipe("Good", R"({"kind": "note", "text": "fine"})");
    for (const auto& [recipe, error] : cases) {
        WriteRecipe("Bad", recipe);
        const auto names = testing::AllOf(HasSubstr("recipes/Bad.json"), HasSubstr(error));
        // ElementsAre with a single matcher also demands that there is exactly one error.
        EXPECT_THAT(Bake().errors, ElementsAre(names)) << recipe;
        EXPECT_THAT(Bake().errors, ElementsAre(names)) << "a failed source must not count as up to date";
        EXPECT_TRUE(Baked("Good"));
    }
}

TEST_F(BakerTest, DrawsSvgFilesAtTheirOwnSize) {
    folder.Write("content/svg/Signs/Half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
                                                  <rect width="4" height="1" fill="red"/></svg>)");
    folder.Write("content/svg/Torn.svg", "<svg");
    EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("svg/Torn.svg")));

    const Picture picture = Picture::DecodePng(Needed(Baked("images/Signs/Half.png")));
    EXPECT_EQ(picture.Width(), 4);
    // The second coordinate runs upward: 0.9 lies in the red upper half, 0.1 in the transparent
    // lower half.
    EXPECT_EQ(picture.Sample({0.5f, 0.9f}), Vec4(1, 0, 0, 1));
    EXPECT_EQ(picture.Sample({0.5f, 0.1f}).a, 0);
}

}  // namespace
}  // namespace Ovyn::Bake
