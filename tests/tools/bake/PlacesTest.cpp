/*
 * Builds parts, dunes and markers from recipe text and checks the results by area, by ray and as
 * JSON. Build takes a part through parsing and a prop library of its own into fresh scenery; with
 * a faulty recipe a RecipeError comes out of it instead.
 */
#include "bake/kit/RayCaster.h"
#include "bake/places/Markers.h"
#include "bake/places/Part.h"

namespace Ovyn::Bake {
namespace {

Recipe Parse(const std::string& text) {
    return Recipe::Parse("Place.json", text);
}

Scenery Build(const std::string& part, const std::string& props = "{}") {
    PropLibrary library;
    library.Add(Parse(props));
    Scenery scenery;
    Site site;
    Part(Parse(part), Routes(), library).Build(scenery, site);
    return scenery;
}

float AreaFacing(const Shape& shape, Vec3 direction) {
    float area = 0;
    // The area is signed, so a face turned away lowers the sum and ground laid twice raises it.
    for (const Triangle& triangle : shape.triangles) area += glm::dot(shape.AreaNormal(triangle), direction) / 2;
    return area;
}

TEST(Places, GroundFacesUpAndCoversItsOutlineOnce) {
    // The bend of radius 50 takes 50 off each leg of 100, leaving 100 straight plus a quarter
    // circle of 25 pi, all 10 wide. Dashes of 4 with gaps of 6 cover 40 of 100 units, and 2 wide
    // that makes 80. The square of 80 with radius 40 is a full circle, doubled by the mirror.
    const struct {
        const char* part;
        float area;
    } cases[] = {
        {R"({"fill": 0, "route": {"rectangle": [100, 70]}})", 7000},
        {R"({"fill": 0, "route": {"rectangle": [80, 80], "radius": 40}, "mirror": true})", 2 * kPi * 1600},
        {R"({"sweep": [[0, 0], [5, 0]], "bothSides": true, "route": {"points": [[0, 0], [0, 100], [100, 100]], "radius": 50}})",
         10 * (100 + kPi * 25)},
        {R"({"sweep": [[-1, 0], [1, 0]], "dash": [4, 6], "route": {"points": [[0, 0], [100, 0]]}})", 80},
    };
    for (const auto& [part, area] : cases) {
        // Half a percent is allowed, since curves are made of straight pieces.
        EXPECT_NEAR(AreaFacing(Merged(Build(part).AsOneMesh()), kUp), area, area / 200) << part;
    }
}

TEST(Places, DunesStayUnderThePavingAndLeaveNoHoleBesideIt) {
    const Shape paving =
        Build(R"({"fill": 0, "solid": "Asphalt", "route": {"rectangle": [90, 70], "radius": 30}})").Collider(kAsphalt);
    const Dunes dunes(Parse(R"({"area": [-200, -200, 400, 400], "cell": 15, "height": 12, "wavelength": 100})"),
                      paving);
    const RayCaster sand(dunes.Surface());
    const RayCaster asphalt(paving);

    float highest = 0;
    for (float x = -190.3f; x < 190; x += 3) {
        for (float z = -190.1f; z < 190; z += 3) {
            const auto onSand = sand.Cast({x, 50, z}, -kUp, 100);
            if (asphalt.Cast({x, 50, z}, -kUp, 100)) {
                // Over paving the sand may be missing or lie below zero, but must not reach the
                // surface.
                ASSERT_TRUE(!onSand || onSand->point.y < 0) << x << ", " << z;
                continue;
            }
            if (!onSand) FAIL() << x << ", " << z;
            // The drawn surface and the height function have to agree.
            ASSERT_NEAR(onSand->point.y, dunes.HeightAt({x, z}), 0.01f);
            highest = std::max(highest, onSand->point.y);
        }
    }
    // Flat sand would pass all the checks above.
    EXPECT_GT(highest, 4);
    // Under the middle of the paving the sand must be left out, not just lowered.
    EXPECT_FALSE(sand.Cast({1, 50, 2}, -kUp, 100)) << "hidden sand is drawn";
}

TEST(Places, MarkersAreListedOnTheirParent) {
    Site site;
    // A marker every 20 along a route of 20 gives two, one at each end. In the object, # becomes
    // the name of each marker in turn.
    const Json markers = BuildMarkers(Parse(R"({"name": "Gate", "at": [2, 0, 0],
        "along": {"route": {"points": [[0, 0], [20, 0]]}, "every": 20}, "object": {"Lap": {"Posts": ["#/Post"], "Size": [3]}}})"),
                                      Routes(), site);
    EXPECT_EQ(markers["Lap"], Json::parse(R"({"Posts": ["Gate 0/Post", "Gate 1/Post"], "Size": [3]})"));
    // The route runs along +X, a turn of 90 degrees, so the 2 to the marker's right becomes -2 in
    // z at the far end.
    EXPECT_EQ(markers["children"]["Gate 1"], Json::parse(R"({"position": [20, 0, -2], "rotation": [0, 90, 0]})"));
}

TEST(Places, AFaultyPartIsRefusedWithItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"prop": "Absent"})", "names no prop"},
        {R"({"prop": "Snake"})", "contains itself"},
        {R"({"fill": 0})", "route"},
        {R"({"fill": 0, "route": "Absent"})", "names no route"},
        {R"({"sweep": [[0, 0], [1, 0]], "dash": [0, 0], "route": {"rectangle": [9, 9]}})", "dash"},
        {R"({"panel": [1, 1], "material": "Signs"})", "sign"},
    };
    for (const auto& [part, message] : cases) {
        // Snake is in the library for every case, but only the part that uses it is refused for
        // it.
        EXPECT_THAT([&] { Build(part, R"({"Snake": {"prop": "Snake"}})"); },
                    testing::ThrowsMessage<RecipeError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Ovyn::Bake
