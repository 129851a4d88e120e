#pragma once

#include "game/common/TolvexSingleton.h"
#include "game/vehicle/wheels/TolvexCarSkidmarks.h"

namespace Ovyn {

/// Takes the skid points of every wheel in the scene, and keeps one mesh of marks for each kind of ground.
class TolvexSkidmarksManager : public TolvexSingleton<TolvexSkidmarksManager> {
public:
    /// By ground index; none for a ground that takes no marks.
    std::vector<Ref<TolvexCarSkidmarks>> skidmarks;
    /// By ground index, the last answer.
    std::vector<int> skidmarksIndexes;

    static void Describe(Description<TolvexSkidmarksManager>& type);

    /// Answers where the strip ends now, or -1 on a ground without marks. Each caller keeps its own strip: `lastIndex`
    /// is its last answer for this ground, or -1 to start a new strip.
    int AddSkidMark(const Vec3& pos, const Vec3& normal, float intensity, float width, int lastIndex, int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int index);

private:
    void OnCreate() override;
    TolvexCarSkidmarks* MarksAt(int index) const;
};

}  // namespace Ovyn
