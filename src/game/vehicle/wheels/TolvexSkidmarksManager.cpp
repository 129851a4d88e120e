/*
 * Makes a marks object for each ground in the settings and passes every skid point on to the one
 * for its ground. The position in `frictions` is the ground index throughout. Adding and cleaning
 * both look the object up with `MarksAt`, so an index out of range or a ground without marks is
 * passed over.
 */
#include "game/vehicle/wheels/TolvexSkidmarksManager.h"

#include "game/vehicle/settings/TolvexCarGroundMaterials.h"

namespace Ovyn {
namespace {

TolvexCarSkidmarks* NewMarks(const GroundMaterialFrictions& ground, SceneObject& parent) {
    if (!ground.skidmark) return nullptr;
    SceneObject& marks = Instantiate(*ground.skidmark, {.Parent = &parent, .Position = Vec3(), .Rotation = Quat()});
    const std::string material = ground.groundMaterial ? ground.groundMaterial->ResourcePath : "";
    // A path such as "Ground/Gravel" adds "_Gravel". Without a slash `rfind` gives `npos`, which
    // plus 1 wraps to 0, so the whole path is used.
    marks.Name += "_" + material.substr(material.rfind('/') + 1);
    return marks.Get<TolvexCarSkidmarks>();
}

}  // namespace

void TolvexSkidmarksManager::Describe(Description<TolvexSkidmarksManager>& type) {
    OVYN_STATE(type, skidmarks, skidmarksIndexes);
}

void TolvexSkidmarksManager::OnCreate() {
    for (const GroundMaterialFrictions& ground : TolvexCarGroundMaterials::Instance().frictions) {
        // A ground without marks still gets its null entry, or the grounds after it would draw in
        // the wrong mesh.
        skidmarks.emplace_back(NewMarks(ground, Node()));
    }
    skidmarksIndexes.resize(skidmarks.size());
}

TolvexCarSkidmarks* TolvexSkidmarksManager::MarksAt(int index) const {
    return index >= 0 && index < std::ssize(skidmarks) ? skidmarks[index].Get() : nullptr;
}

int TolvexSkidmarksManager::AddSkidMark(const Vec3& pos, const Vec3& normal, float intensity, float width,
                                        int lastIndex, int groundIndex) {
    TolvexCarSkidmarks* marks = MarksAt(groundIndex);
    if (!marks) return TolvexCarSkidmarks::kNoSection;
    return skidmarksIndexes[groundIndex] = marks->AddSkidMark(pos, normal, intensity, width, lastIndex);
}

void TolvexSkidmarksManager::CleanSkidmarks() {
    for (int index = 0; index < std::ssize(skidmarks); ++index) CleanSkidmarks(index);
}

void TolvexSkidmarksManager::CleanSkidmarks(int index) {
    if (TolvexCarSkidmarks* marks = MarksAt(index)) marks->Clean();
}

}  // namespace Ovyn
