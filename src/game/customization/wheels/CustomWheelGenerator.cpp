/*
 * Assembles a wheel from a rim template, a tire template and a brake disk, and sizes it from
 * Width, Profile and RimSize. GenerateWheel puts in a fresh tire and calls UpdateWheel, which
 * scales the parts, reshapes the tire, shifts rim and tire outwards and fits the calipers. A rim
 * must be in place by then, which SetRimModel sees to; a missing part throws MissingWheelPart.
 * CombineWheelMeshes comes last, since it bakes the parts into one mesh and destroys them.
 */
#include "game/customization/wheels/CustomWheelGenerator.h"

#include "game/vehicle/accessories/WheelAccessories.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn::CarCustomization {
namespace {

constexpr float kModelledWidth = 0.315f;  // m: rims and the tire are modelled this wide, and 1 m across the rim
constexpr float kWallScale = 0.68f;       // brings the tire's modelled tread down to the size of its rim
constexpr float kBrakeDiskScale = 1.2f;
// The calipers sit as they should behind the smallest wheel that a car comes with. Behind a smaller one they would
// stand out of the rim and through the wing.
constexpr float kCaliperRimSize = 18;     // inches
constexpr float kCaliperTireWidth = 225;  // mm

MeshRenderer& RendererOf(const SceneObject* object, std::string_view part) {
    auto* renderer = object ? object->Get<MeshRenderer>() : nullptr;
    if (!renderer) throw MissingWheelPart(fmt::format("The wheel has no {}.", part));
    return *renderer;
}

/// By their fixed order in the tire's side mesh.
bool LiesOnRimSeat(int vertex) {
    // Resize leaves these vertices in place, so the tire keeps its seat on the rim while the rest
    // moves. The numbers hold only for this vertex order: 4 and 76 pass, 5 and 74 do not.
    return vertex == 1 || vertex == 72 || vertex == 73 || CustomWheelGenerator::CheckValueInEvenRange(2, 70, vertex) ||
           CustomWheelGenerator::CheckValueInEvenRange(76, 142, vertex);
}

/// Appends all of a mesh's vertices, moved by `toWheel`, and answers the index of the first.
int AppendVertices(MeshData& combined, const MeshData& part, const Mat4& toWheel) {
    const int first = static_cast<int>(combined.Vertices.size());
    // Width and diameter scale differently, and under an uneven scale a plain transform would tilt
    // normals off their surface; the inverse transpose keeps them perpendicular.
    const Mat3 normalsToWheel = glm::transpose(glm::inverse(Mat3(toWheel)));
    for (std::size_t i = 0; i < part.Vertices.size(); ++i) {
        combined.Vertices.push_back(MultiplyPoint(toWheel, part.Vertices[i]));
        // Missing normals, UVs and colors get a filler, so that these lists stay as long as
        // Vertices and later parts keep their own entries.
        combined.Normals.push_back(i < part.Normals.size() ? Normalized(normalsToWheel * part.Normals[i]) : Vec3());
        combined.UVs.push_back(i < part.UVs.size() ? part.UVs[i] : Vec2());
        combined.Colors.push_back(i < part.Colors.size() ? part.Colors[i] : kWhite);
    }
    return first;
}

}  // namespace

void CustomWheelGenerator::Describe(Description<CustomWheelGenerator>& type) {
    OVYN_FIELDS(type, BrakeDisk, Width, Profile, TireOffset, RimSize);
    OVYN_STATE(type, FlushWidth, Outwards, Tire, Rim, RimDiameter, TireRadius);
}

MeshRenderer& CustomWheelGenerator::BrakeDiskRenderer() const {
    return RendererOf(BrakeDisk, "brake disk");
}

MeshRenderer& CustomWheelGenerator::RimRenderer() const {
    return RendererOf(Rim, "rim");
}

void CustomWheelGenerator::SetRimModel(std::shared_ptr<Template> model) {
    // Checked before it is kept, so a template without a renderer throws and leaves the old model.
    RendererOf(model ? &model->Root() : nullptr, "rim template");
    rimModel = std::move(model);
    Rim ? UpdateRimMesh() : InstantiateRim();
}

SceneObject& CustomWheelGenerator::AddPart(const Template& part) {
    SceneObject& copy = Instantiate(part, {.Parent = &Node()});
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(Quat());
    return copy;
}

void CustomWheelGenerator::InstantiateRim() {
    Rim = AddPart(*rimModel);
}

void CustomWheelGenerator::UpdateRimMesh() {
    RimRenderer().Mesh = RendererOf(&rimModel->Root(), "rim template").Mesh;
}

void CustomWheelGenerator::GenerateWheel() {
    // Comes before InstantiateTire, which overwrites tireObj and would leave the old tire beside
    // the new.
    DestroyOldWheel();
    InstantiateTire();
    UpdateWheel();
}

void CustomWheelGenerator::DestroyOldWheel() {
    if (tireObj) tireObj->DestroyNow();
}

void CustomWheelGenerator::InstantiateTire() {
    const auto model = Assets::Load<Template>(TireModelName);
    if (!model) throw MissingWheelPart("The wheel has no tire template.");
    tireObj = AddPart(*model);
    tireObj->Name = TireModelName;

    const SceneObject* side = tireObj->Find(TireObjectName);
    if (!side && tireObj->ChildCount() > 0) side = tireObj->Child(0).Find(TireObjectName);
    Tire = RendererOf(side, "tire side");
    // The material is remembered, so it also reaches tires generated after SetTireMaterial; with
    // none, the template's own stays.
    if (tireMaterial) Tire->SetMaterial(tireMaterial);
}

void CustomWheelGenerator::UpdateWheel() {
    RimDiameter = UpdateRimDiameter(RimSize);
    // Multiplied in 64 bits, so that a large Profile cannot overflow.
    TireRadius = RimDiameter * 0.5f + UpdateTireProfile(static_cast<float>(std::int64_t{Profile} * 3));

    // The axle runs along x. A Width of 225 gives 0.225 / 0.315 = 0.714; the models are 1 m
    // across, so the diameter is itself the scale.
    const Vec3 scale(Width / 1000.0f / kModelledWidth, RimDiameter, RimDiameter);
    RimRenderer().Node().SetLocalScale(scale);
    Tire->Node().SetLocalScale(scale);
    Tire->Node().Parent()->SetLocalScale(Vec3(1));
    // Divided by the diameter because the node's scale multiplies by it again: a radius of 0.35
    // and a diameter of 0.5 give 0.35 * 0.68 * 2 / 0.5 = 0.952.
    Resize(RatioOrZero(TireRadius * kWallScale * 2, RimDiameter));
    BrakeDiskRenderer().Node().SetLocalScale(Vec3(RimDiameter * kBrakeDiskScale));
    // Comes after Resize, since it measures the reshaped mesh.
    KeepFaceFlush();
    FitCalipers();
}

// The brake disk stays on the hub: only the rim and the tire stand out from it.
void CustomWheelGenerator::KeepFaceFlush() const {
    float halfTread = 0;  // of the tire as modelled, before its width is scaled
    for (const Vec3& vertex : Tire->Mesh->Vertices()) halfTread = std::max(halfTread, std::abs(vertex.x));
    const float narrower = std::max(FlushWidth - Width, 0) / 1000.0f / kModelledWidth;
    // Moves by half the lost width, which brings the outer face to where a tire of FlushWidth has
    // it. With FlushWidth 255, Width 225 and a modelled half tread of 0.16, that is 0.0952 * 0.16
    // = 0.015 m; a wheel as wide or wider does not move.
    const Vec3 out = kRight * (Outwards * narrower * halfTread);
    RimRenderer().Node().SetLocalPosition(out);
    tireObj->SetLocalPosition(out);
}

// A caliper hangs under the wheel collider, whose model holds this wheel.
void CustomWheelGenerator::FitCalipers() const {
    const auto* car = Node().GetInParents<TolvexCarControllerV>();
    if (!car) return;
    // Capped at 1, so calipers shrink but never grow. Width 205 and RimSize 15 give 0.911 across
    // and 0.833 round.
    const float across = std::min(Width / kCaliperTireWidth, 1.0f);
    const float round = std::min(RimSize / kCaliperRimSize, 1.0f);
    for (TolvexCarCaliper* caliper : car->Node().GetAllInChildren<TolvexCarCaliper>(Inactive::Include)) {
        const TolvexCarControllerWheelCollider* wheel = caliper->wheelCollider;
        if (wheel && wheel->wheelModel && Node().IsUnder(*wheel->wheelModel)) caliper->fit = Vec3(across, round, round);
    }
}

void CustomWheelGenerator::Resize(float amount) {
    Mesh& side = Tire->OwnMesh();
    std::vector<Vec3>& vertices = side.Edit().Vertices;
    for (int i = 0; i < std::ssize(vertices); ++i) {
        if (!LiesOnRimSeat(i)) vertices[i] = SetVectorLength(vertices[i], amount);
    }
    side.RecalculateNormals();
}

bool CustomWheelGenerator::CheckValueInEvenRange(int lower, int upper, int value) {
    return value >= lower && value <= upper && value % 2 == 0;
}

Vec3 CustomWheelGenerator::SetVectorLength(const Vec3& vector, float size) const {
    // Multiplies the length rather than setting it: x is scaled by TireOffset, y and z by size.
    // With a TireOffset of 1 and a size of 0.952, (0.1, 0.6, 0) becomes (0.1, 0.571, 0).
    return Normalized(vector) * (Length(vector) * Vec3(TireOffset, size, size));
}

void CustomWheelGenerator::SetTireMaterial(std::shared_ptr<Material> material) {
    tireMaterial = std::move(material);
    if (Tire) Tire->SetMaterial(tireMaterial);
}

void CustomWheelGenerator::SetBrakeDiskMaterial(std::shared_ptr<Material> material) {
    BrakeDiskRenderer().SetMaterial(std::move(material));
}

void CustomWheelGenerator::SetRimMaterial(std::shared_ptr<Material> material) {
    RimRenderer().SetMaterial(std::move(material));
}

void CustomWheelGenerator::CombineWheelMeshes() {
    MeshData combined;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::vector<int>> trianglesByMaterial;
    for (const MeshRenderer* part : Node().GetAllInChildren<MeshRenderer>()) {
        if (!part->Mesh) continue;
        // Slots are paired with sub-meshes by index below, so a part whose counts differ is left
        // out.
        if (std::ssize(part->Materials) != part->Mesh->SubMeshCount()) {
            Log::Error("Mismatch between material count and sub-mesh count. Is this the correct MeshRenderer?");
            continue;
        }
        const int first =
            AppendVertices(combined, part->Mesh->Data(), Node().WorldToLocal() * part->Node().LocalToWorld());
        for (int slot = 0; slot < part->Mesh->SubMeshCount(); ++slot) {
            // An unseen material gives the index just past the end, which is the place it then
            // takes. Parts that share a material thus share one sub-mesh.
            const std::size_t group = std::ranges::find(materials, part->Materials[slot]) - materials.begin();
            if (group == materials.size()) materials.push_back(part->Materials[slot]);
            trianglesByMaterial.resize(materials.size());
            const SubMesh run = part->Mesh->SubMeshAt(slot);
            for (int index : std::span(part->Mesh->Triangles()).subspan(run.FirstIndex, run.IndexCount)) {
                // A part's indices count from its own first vertex: with 144 vertices appended
                // before it, its index 5 becomes 149.
                trianglesByMaterial[group].push_back(first + index);
            }
        }
    }
    for (const std::vector<int>& triangles : trianglesByMaterial) {
        // Recorded before the triangles are added, so the start is right: groups of 300 and 120
        // indices give {0, 300} and {300, 120}.
        combined.SubMeshes.push_back({static_cast<int>(combined.Triangles.size()), static_cast<int>(triangles.size())});
        combined.Triangles.insert(combined.Triangles.end(), triangles.begin(), triangles.end());
    }
    // Done only after the last read of the parts, and from the end, so that a removal does not
    // shift the children still to come. Parts skipped above go too.
    for (int child = Node().ChildCount() - 1; child >= 0; --child) Node().Child(child).DestroyNow();

    auto* renderer = Node().Get<MeshRenderer>();
    if (!renderer) {
        renderer = &Node().Add<MeshRenderer>();
        renderer->CastShadows = renderer->ReceiveShadows = false;
    }
    renderer->Mesh = std::make_shared<Mesh>(std::move(combined));
    renderer->Materials = std::move(materials);
}

}  // namespace Ovyn::CarCustomization
