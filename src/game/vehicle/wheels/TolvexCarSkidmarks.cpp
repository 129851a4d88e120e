/*
 * Records skid points as linked sections in a ring of fixed size and turns them into a flat ribbon
 * mesh. `AddSkidMark` stores a section with the index of the one before it and raises `updated`;
 * `OnLateFrame` sees the flag and builds the mesh from the whole ring. Indexes run on past the
 * size of the ring, and `At` folds them back into a slot, so an index must be checked for age
 * before it is followed.
 */
#include "game/vehicle/wheels/TolvexCarSkidmarks.h"

#include "engine/render/MeshRenderer.h"

namespace Ovyn {
namespace {

constexpr float kLongestSegment = 1;  // m

bool IsZero(const Vec3& vector) {
    return LengthSquared(vector) < 1e-10f;
}

}  // namespace

void TolvexCarSkidmarks::Describe(Description<TolvexCarSkidmarks>& type) {
    OVYN_FIELDS(type, maxMarks, groundOffset, minDistance);
    OVYN_STATE(type, numMarks);
    type.Method("Clean", &TolvexCarSkidmarks::Clean);
}

void TolvexCarSkidmarks::OnCreate() {
    // At least one slot, since `At` divides by the size. `maxMarks` is read only here, so a later
    // change does not resize the ring.
    skidmarks.resize(std::max(maxMarks, 1));
    mesh = std::make_shared<Mesh>();
    Node().GetOrAdd<MeshRenderer>().Mesh = mesh;
}

// Sections are kept in world space.
void TolvexCarSkidmarks::OnEnable() {
    Node().SetPosition(Vec3());
}

int TolvexCarSkidmarks::AddSkidMark(const Vec3& pos, const Vec3& normal, float intensity, float width, int lastIndex) {
    if (skidmarks.empty() || intensity < 0 || IsZero(pos) || IsZero(normal)) return kNoSection;
    // A strip from before the last cleaning is gone.
    if (lastIndex < 0 || lastIndex >= numMarks) lastIndex = kNoSection;
    // With `minDistance` at 0.1 a point must be about 0.32 m away to count. A closer one gets the
    // old index back, so the strip goes on from there and no rebuild is asked for.
    if (lastIndex > 0 && LengthSquared(pos - At(lastIndex).pos) < minDistance) return lastIndex;

    markSection section{.pos = pos + normal * groundOffset, .normal = normal};
    section.intensity = std::min(intensity, 1.0f);
    section.lastIndex = lastIndex;
    if (lastIndex != kNoSection) {
        markSection& previous = At(lastIndex);
        // Square to both the travel and the ground's normal, so a width of 0.3 m puts the two
        // edges 0.15 m to either side of the point.
        const Vec3 across = Normalized(Cross(section.pos - previous.pos, normal));
        section.tangent = Vec4(across, 1);
        section.posl = section.pos + across * (width / 2);
        section.posr = section.pos - across * (width / 2);
        // A lone point has no direction, so the first section of a strip is stored without edges
        // and gets them when the second arrives.
        if (previous.lastIndex == kNoSection) {
            previous.tangent = section.tangent;
            previous.posl = section.posl;
            previous.posr = section.posr;
        }
    }
    At(numMarks) = section;
    updated = true;
    return numMarks++;
}

void TolvexCarSkidmarks::Clean() {
    // The old sections stay in their slots. The count alone hides them from `OnLateFrame` and
    // makes `AddSkidMark` turn down their indexes.
    numMarks = 0;
    updated = true;
}

void TolvexCarSkidmarks::OnLateFrame() {
    // However many wheels added marks, the mesh is built once in a frame, and not at all when
    // nothing changed.
    if (!std::exchange(updated, false)) return;

    MeshData& data = mesh->Edit();
    Empty(data);
    const int capacity = static_cast<int>(skidmarks.size());
    for (const markSection& section : std::span(skidmarks).first(std::min(numMarks, capacity))) {
        // Leaves out sections whose predecessor may be overwritten. With 1024 slots and 1030 marks
        // the ring holds 6 to 1029, and `At(5)` would answer section 1029, drawing a streak
        // between unrelated marks.
        if (section.lastIndex == kNoSection || section.lastIndex <= numMarks - capacity) continue;
        const markSection& previous = At(section.lastIndex);
        if (Distance(section.pos, previous.pos) < kLongestSegment) AddSegment(data, previous, section);
    }
}

// The strip is built again whole each time, so its storage is kept for the next. It has no other parts.
void TolvexCarSkidmarks::Empty(MeshData& data) {
    data.Vertices.clear();
    data.Normals.clear();
    data.Tangents.clear();
    data.Colors.clear();
    data.UVs.clear();
    data.Triangles.clear();
}

void TolvexCarSkidmarks::AddSegment(MeshData& data, const markSection& from, const markSection& to) {
    const auto first = static_cast<int>(data.Vertices.size());
    for (const markSection* section : {&from, &to}) {
        const Color color = kBlack.WithAlpha(section->intensity);
        for (const Vec3& corner : {section->posl, section->posr}) {
            data.Vertices.push_back(corner);
            data.Normals.push_back(section->normal);
            data.Tangents.push_back(section->tangent);
            data.Colors.push_back(color);
        }
    }
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) data.UVs.push_back(uv);
    // Corners 0 and 1 are the edges of `from`, 2 and 3 those of `to`. Both triangles wind the same
    // way, so they face the same side.
    for (const int corner : {0, 2, 1, 2, 3, 1}) data.Triangles.push_back(first + corner);
}

}  // namespace Ovyn
