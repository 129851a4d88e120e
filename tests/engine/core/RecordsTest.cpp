/*
 * Describes two small record types and checks how they travel to JSON and back, how they are
 * copied and how they are loaded as assets. FromJson is the lenient reader, which skips what it
 * does not know, while ReadContent refuses it and names the key. The asset tests write files into
 * a temporary content folder and load them by name, without folder or extension.
 */
#include "engine/core/Records.h"

#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Finish { None = -1, Matte, Gloss };

struct Layer {
    float Depth = 0.5f;
    Finish Kind = Finish::Matte;

    static void Describe(Description<Layer>& type) { OVYN_FIELDS(type, Depth, Kind); }
};

struct Coat : Asset {
    std::string Name = "plain";
    float Thickness = 0.1f;
    Vec2 Size{1, 2};
    std::vector<std::shared_ptr<Layer>> Layers;
    std::array<int, 2> Batch{};
    int uses = 0;

    static void Describe(Description<Coat>& type) {
        OVYN_FIELDS(type, Name, Thickness, Size, Layers, Batch);
        // Registered as state and not as a field: it is neither written to JSON nor read from it.
        OVYN_STATE(type, uses);
    }
};

TEST(Records, AreWrittenInFieldOrderWithShortNumbers) {
    Coat coat;
    coat.Name = "طلاء \"1\"\n";
    coat.Layers.push_back(std::make_shared<Layer>(Layer{2, Finish::None}));
    const std::string text = ToJson(coat).Dump();
    // Enumerators are written as numbers, though they can be read by name too.
    EXPECT_EQ(text, R"({"Name":"طلاء \"1\"\n","Thickness":0.1,"Size":{"x":1.0,"y":2.0},)"
                    R"("Layers":[{"Depth":2.0,"Kind":-1}],"Batch":[0,0]})");
    EXPECT_EQ(ToJson(FromJson<Coat>(Json::Parse(text))).Dump(), text);
}

TEST(Records, KeepDefaultsForAbsentAndNullMembersAndSkipUnknownOnes) {
    const auto coat =
        FromJson<Coat>(Json::Parse(R"({"Name": null, "Newer": 1, "uses": 4, "Layers": [{"Kind": "Gloss"}]})"));
    EXPECT_EQ(coat.Name, "plain");
    EXPECT_EQ(coat.uses, 0);
    EXPECT_EQ(coat.Layers.at(0)->Depth, 0.5f);
    EXPECT_EQ(coat.Layers.at(0)->Kind, Finish::Gloss);
}

TEST(Records, NameTheKeyAtFault) {
    // A message leads to the fault key by key, with list positions counted from 0: "Layers: 1" is
    // the second layer. 3000000000 is more than a 32-bit int can hold.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Nmae": ""})", "Nmae: Coat has no such field"},
        {R"({"Layers": [{}, {"Depth": "deep"}]})", "Layers: 1: Depth: expected a number"},
        {R"({"Layers": [{"Kind": "Shiny"}]})", "Kind: unknown choice"},
        {R"({"Batch": [1, 3000000000]})", "Batch: 1: the number is out of range"},
        {R"({"Size": [1, 2, 3]})", "Size: expected 2 numbers"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ReadContent<Coat>(Json::Parse(text)); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Records, DeepCopySharesNothing) {
    Coat coat;
    coat.Layers.push_back(std::make_shared<Layer>());
    // Had only the pointer been copied, the 9 would show up in the original.
    DeepCopy(coat).Layers[0]->Depth = 9;
    EXPECT_EQ(coat.Layers[0]->Depth, 0.5f);
}

TEST(Json, RefusesBrokenAndEndlesslyNestedText) {
    // The brackets need a limit on depth: a parser that recursed into each of them would exhaust
    // the stack.
    for (const std::string& text : {std::string("{\"a\": "), std::string("[1] x"), std::string(100000, '[')}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
}

using AssetsTest = SceneTest;

TEST_F(AssetsTest, AreSharedUntilUnused) {
    AddContent("catalogues/Red.json", R"({"Name": "red"})");
    auto coat = Assets::Load<Coat>("Red");
    // Watches the asset without counting as a user of it.
    const std::weak_ptr<Coat> watch = coat;
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::Load<Coat>("Red"), coat);
    // This was the last user, so the next release must let the asset go.
    coat.reset();
    Assets::ReleaseUnused();
    EXPECT_TRUE(watch.expired());
}

TEST_F(AssetsTest, APathNeverLeavesItsFolder) {
    // The file does exist, so a failed load is owed to the path and not to a missing file. Both a
    // climbing path and an absolute one are tried, as joining an absolute path to a folder
    // discards the folder.
    const auto outside = folder.Write("content/Secret.json", "{}");
    AddContent("catalogues/Red.json", "{}");
    for (const std::string& path : {std::string("../Secret"), (outside.parent_path() / "Secret").string()}) {
        EXPECT_FALSE(Assets::TryLoad<Coat>(path)) << path;
    }
}

TEST_F(AssetsTest, ACorruptOrMissingOneIsLoggedWithItsPath) {
    AddContent("catalogues/Bad.json", R"({"Thickness": true})");
    EXPECT_FALSE(Assets::Load<Coat>("Bad"));
    EXPECT_TRUE(Logged("Bad.json: Thickness: expected a number"));
    EXPECT_FALSE(Assets::Load<Coat>("Absent"));
    EXPECT_TRUE(Logged("\"Absent\" was not found"));
}

}  // namespace
}  // namespace Ovyn
