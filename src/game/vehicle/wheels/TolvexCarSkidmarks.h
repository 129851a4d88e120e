#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Ovyn {

/// The skid marks on one kind of ground: a ring of sections, drawn as one mesh by the object's renderer. A section is
/// known by its running index, which counts on when the ring wraps.
class TolvexCarSkidmarks : public Component {
public:
    static constexpr int kNoSection = -1;

    int maxMarks = 1024;
    float groundOffset = 0.02f;  ///< m
    /// Compared with the squared distance from the section before: a closer point adds none.
    float minDistance = 0.1f;
    int numMarks = 0;

    static void Describe(Description<TolvexCarSkidmarks>& type);

    /// Continues the strip that ends at `lastIndex`, and answers where it ends now.
    int AddSkidMark(const Vec3& pos, const Vec3& normal, float intensity, float width, int lastIndex);
    void Clean();

private:
    struct markSection {
        Vec3 pos, normal;
        Vec4 tangent;
        Vec3 posl, posr;
        float intensity = 0;
        int lastIndex = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    markSection& At(int index) { return skidmarks[index % skidmarks.size()]; }
    static void Empty(MeshData& data);
    static void AddSegment(MeshData& data, const markSection& from, const markSection& to);

    std::shared_ptr<Mesh> mesh;
    std::vector<markSection> skidmarks;
    bool updated = false;
};

}  // namespace Ovyn
