#pragma once

#include <stdexcept>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"

namespace Ovyn::CarCustomization {

/// A rim, tire or brake disk that a wheel needs is missing.
struct MissingWheelPart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Builds a wheel of any size from a rim template, the one tire template and the wheel's own brake disk.
/// The axle runs along x. Whatever needs a part that is not there throws MissingWheelPart.
class CustomWheelGenerator : public Component {
public:
    static constexpr const char* TireModelName = "Tire";
    static constexpr const char* TireObjectName = "Side";

    Ref<SceneObject> BrakeDisk;
    // Sizes take effect at the next GenerateWheel.
    int Width = 200;  ///< Millimetres.
    int Profile = 40;
    float TireOffset = 1;  ///< A factor on the tire's width.
    int RimSize = 18;      ///< Inches.
    /// Millimetres: the tire that the car's arches were drawn round, or 0. A narrower tire, and its rim, keep their
    /// outer face where that one has it and give up their inner side alone, so that they do not sink into the body.
    /// A wider one grows evenly about the hub.
    int FlushWidth = 0;
    float Outwards = 1;  ///< Along x, 1 or -1: the side of the wheel that faces out of the car.

    Ref<MeshRenderer> Tire;
    Ref<SceneObject> Rim;
    float RimDiameter = 0;  ///< Metres.
    float TireRadius = 0;   ///< Metres.

    static void Describe(Description<CustomWheelGenerator>& type);

    const std::shared_ptr<Template>& RimModel() const { return rimModel; }
    /// The first one builds the rim object; later ones only swap its mesh, so that it keeps its material and size.
    void SetRimModel(std::shared_ptr<Template> model);
    /// Replaces the tire, and sizes all three parts.
    void GenerateWheel();

    /// Also for every later tire.
    void SetTireMaterial(std::shared_ptr<Material> material);
    void SetBrakeDiskMaterial(std::shared_ptr<Material> material);
    void SetRimMaterial(std::shared_ptr<Material> material);
    MeshRenderer& BrakeDiskRenderer() const;
    MeshRenderer& RimRenderer() const;

    /// Replaces the wheel's children by one mesh on the wheel itself, with a sub-mesh for each material.
    void CombineWheelMeshes();

    static bool CheckValueInEvenRange(int lower, int upper, int value);
    /// Scales a vertex by `size` in the wheel's plane, and by `TireOffset` along the axle.
    Vec3 SetVectorLength(const Vec3& vector, float size) const;
    static Vec3 AddVectorLength(const Vec3& vector, float size) { return Normalized(vector) * (Length(vector) + size); }
    static float UpdateRimDiameter(float inch) { return inch * 2.54f / 100; }
    /// The height of the tire's wall in metres. It ignores the width, and every stored car's look relies on that.
    static float UpdateTireProfile(float profile) { return profile / 100 * profile / 10 / 100; }

private:
    void InstantiateRim();
    void UpdateRimMesh();
    void DestroyOldWheel();
    void InstantiateTire();
    void UpdateWheel();
    void Resize(float amount);
    void KeepFaceFlush() const;
    void FitCalipers() const;
    SceneObject& AddPart(const Template& part);

    std::shared_ptr<Template> rimModel;
    Ref<SceneObject> tireObj;
    std::shared_ptr<Material> tireMaterial;
};

}  // namespace Ovyn::CarCustomization
