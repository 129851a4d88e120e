/*
 * Keeps the attribute lists of a decal mesh in step when vertices are added or removed. Each
 * change is written once as an action and run over every list, and each list decides by its own
 * length how much of the change concerns it, since unused lists are empty and projected ones may
 * stop short.
 */
#include "game/decals/mesh/VertexLists.h"

namespace Ovyn::DecalProjection {
namespace {

struct BoneWeightElement {
    int index = 0;
    float weight = 0;
};

template <class Action>
void ForEachList(VertexLists& lists, Action action) {
    // The binding names every member, so a new list in the struct stops this from compiling until
    // it is added here.
    auto& [vertices, normals, tangents, targetColors, colors, uvs, uv2s, originalVertices, boneWeights] = lists;
    [&](auto&... list) { (action(list), ...); }(vertices, normals, tangents, targetColors, colors, uvs, uv2s,
                                                originalVertices, boneWeights);
}

template <class Value>
Value Between(const Value& from, const Value& to, float t) {
    if constexpr (std::is_same_v<Value, BoneWeight>) {
        return LerpBoneWeights(from, to, t);
    } else {
        return Lerp(from, to, t);
    }
}

}  // namespace

int VertexLists::AddBetween(int a, int b, float t) {
    const int index = Count();
    ForEachList(*this, [=](auto& list) {
        // Only a list that was complete up to the new index grows. Appending to a shorter one
        // would put the value at another vertex's place.
        if (std::ssize(list) == index) list.push_back(Between(list[a], list[b], Clamp01(t)));
    });
    return index;
}

void VertexLists::RemoveRange(int start, int count) {
    ForEachList(*this, [=](auto& list) {
        // Both ends are held within the list: removing 5 from 8 on takes two entries from a list
        // of 10 and none from a list of 6.
        const auto at = [&](int index) { return list.begin() + Clamp<std::ptrdiff_t>(index, 0, std::ssize(list)); };
        list.erase(at(start), at(start + std::max(count, 0)));
    });
}

void VertexLists::Remove(const RemovedIndices& removed) {
    int firstRemoved = 0;
    while (firstRemoved < removed.Count() && !removed.IsRemovedIndex(firstRemoved)) ++firstRemoved;
    // One pass: erasing run by run would cost the square of the vertices.
    ForEachList(*this, [&](auto& list) {
        int kept = firstRemoved;
        for (int i = firstRemoved; i < std::ssize(list); ++i) {
            // Kept entries move down over the gaps: with 2 and 4 removed out of six, entry 3 goes
            // to 2, entry 5 goes to 3, and four remain.
            if (!removed.IsRemovedIndex(i)) list[kept++] = list[i];
        }
        if (kept < std::ssize(list)) list.resize(kept);
    });
}

BoneWeight LerpBoneWeights(const BoneWeight& from, const BoneWeight& to, float t) {
    std::array<BoneWeightElement, 8> elements;
    for (int i = 0; i < 4; ++i) {
        elements[i] = {from.Indices[i], (1 - t) * from.Weights[i]};
        elements[4 + i] = {to.Indices[i], t * to.Weights[i]};
    }
    for (BoneWeightElement& first : std::span(elements).first(4)) {
        for (BoneWeightElement& second : std::span(elements).last(4)) {
            // A bone in both blends is counted once, with its shares added. Emptying the second
            // entry keeps it from taking one of the four places again.
            if (second.index == first.index) first.weight += std::exchange(second, {}).weight;
        }
    }
    std::ranges::sort(elements, std::greater(), &BoneWeightElement::weight);

    const float sum = elements[0].weight + elements[1].weight + elements[2].weight + elements[3].weight;
    BoneWeight blend;
    for (int i = 0; i < 4; ++i) {
        blend.Indices[i] = elements[i].index;
        // Dropping weaker bones can leave less than 1: shares of 0.5, 0.2, 0.15, 0.1 and 0.05 keep
        // 0.95, by which the four are divided. Without any weight, the first entry gets it all.
        blend.Weights[i] = sum > 0 ? elements[i].weight / sum : i == 0;
    }
    return blend;
}

}  // namespace Ovyn::DecalProjection
