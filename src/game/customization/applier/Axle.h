#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

class Material;
class TolvexCarControllerWheelCollider;

namespace CarCustomization {

class CustomWheelGenerator;
struct CarCustomData;
struct WheelCustomData;

/// The front wheels of a car, or all its rear ones, which look alike and share their materials.
/// A setter writes the record and changes the wheels; most do nothing for the value that is already applied.
class Axle {
public:
    /// On a new car all are zero, so that a record's zero leaves that part as the template made it.
    struct Values {
        float Camber = 0;
        float Width = 0;
        float Suspension = 0;
        int RimIndex = 0;
        Color RimColor = kClear;
        int RimSize = 0;
        int BrakeDisk = 0;
        int TireTexture = 0;
        int TireWidth = 0;
        int TireProfile = 0;
    };

    /// From the first apply on.
    std::shared_ptr<Material> RimMaterial;
    std::shared_ptr<Material> BrakeDiskMaterial;
    std::shared_ptr<Material> TireMaterial;

    /// `index` is its place in a record: 0 for the front, 1 for the rear.
    explicit Axle(int index) : index(index) {}

    /// Takes the wheel where it stands as the origin of the axle's width.
    void AddWheel(TolvexCarControllerWheelCollider* wheel, SceneObject* model);
    /// From the car's own record: a narrower tire than this keeps its face flush with the arch (CustomWheelGenerator).
    void SetFlushWidth(int millimetres) { flushWidth = millimetres; }

    // Applying a whole record takes these three steps. They throw when the record or the car lacks something.
    void ApplyShape(CarCustomData& record);
    void Regenerate();
    void ApplyLooks(CarCustomData& record);

    const Values& Current() const { return current; }
    void SetCamber(CarCustomData& record, float degrees);
    void SetWidth(CarCustomData& record, float metres);
    void SetSuspension(CarCustomData& record, float metres);
    void SetRimIndex(CarCustomData& record, int rim);
    void SetRimColor(CarCustomData& record, const Color& color);
    void SetRimSize(CarCustomData& record, int inches);
    void SetBrakeDisk(CarCustomData& record, int cell);
    void SetTireTexture(CarCustomData& record, int cell);
    void SetTireWidth(CarCustomData& record, int millimetres);
    void SetTireProfile(CarCustomData& record, int profile);

private:
    struct Wheel {
        Ref<TolvexCarControllerWheelCollider> component;
        Ref<CustomWheelGenerator> generator;
        Vec3 origin;
    };

    static float Outwards(const Wheel& wheel);
    WheelCustomData& EntryOf(CarCustomData& record) const;
    void Resize(int& applied, int& stored, int value);
    void ShareMaterials();
    void ShowRim() const;
    void ShowSizes() const;
    void ShowCamber() const;
    void ShowTireTexture() const;

    int index;
    int flushWidth = 0;
    std::vector<Wheel> wheels;
    Values current;
};

/// Whether two colours differ by less than an edit can show.
inline bool AreNearlyEqual(const Color& a, const Color& b) {
    return LengthSquared(a.ToVec4() - b.ToVec4()) < 1e-10f;
}

}  // namespace CarCustomization
}  // namespace Ovyn
