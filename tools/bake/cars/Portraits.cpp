/*
 * Photographs cars built from recipes. Both entry points get their cars from ShowCar, hand them to
 * a PhotoSet with the skin for their paint, and write the picture through the job. Skins travel as
 * pointers, so each is kept alive here until its photograph has been taken.
 */
#include "bake/cars/Portraits.h"

#include "bake/cars/Car.h"
#include "bake/cars/CarModel.h"
#include "bake/pictures/Photo.h"

namespace Ovyn::Bake {
namespace {

constexpr int kPreviewWidth = 512;
constexpr int kPreviewHeight = 288;
constexpr float kPreviewFieldOfView = 17;

Model ShowCar(const Recipe& entry, Job& job) {
    Model car = BuildCar(job.LoadRecipe(entry["car"].Text()), job, true);

    // As in the game, a skin covers the body but not the panels that come off.
    car.finishes["PanelPaint"] = car.finishes.at(kPaintMaterial);
    for (ModelNode& panel : car.root.children.front().children) {
        // A panel without paint gives an empty handle and stays as it is. Skins are bound to
        // kPaintMaterial alone, so a surface under the new key keeps the plain finish.
        if (auto paint = panel.surfaces.extract(kPaintMaterial)) panel.surfaces["PanelPaint"] = paint.mapped();
    }
    return car;
}

Picture LoadSkin(const Recipe& name, Job& job) {
    return job.LoadPicture("Car-Skin-Textures/" + name.Text());
}

/// From ahead and to the side, far enough for the whole car.
Picture Preview(const Model& car, const Picture* skin) {
    const Extent bounds = Merged(car.root.Flattened()).Bounds();
    const Vec3 size = bounds.Size();
    // The larger of two fits wins: a car 4.6 m long, 1.9 m wide and 1.2 m high gives max(7.13 +
    // 2.19, 5.52), about 9.3 m.
    const float distance = std::max(size.z * 1.55f + size.x * 1.15f, size.y * 4.6f);
    const Vec3 target = bounds.Centre() + Vec3(0, -0.1f * size.y, 0.045f * size.z);
    PhotoSet set;
    set.Add(car, {{kPaintMaterial, skin}});
    const Vec3 eye = target + Unit({0.78f, 0.17f, 0.66f}) * distance;
    return set.Photograph({eye, target, kPreviewFieldOfView, kPreviewWidth, kPreviewHeight});
}

}  // namespace

void BakeCarPreview(const Recipe& recipe, Job& job) {
    const Model car = ShowCar(recipe, job);
    const std::vector<Recipe> skins = recipe["skins"].Items();
    if (skins.empty()) job.WriteImage(job.Name(), Preview(car, nullptr));
    for (size_t i = 0; i < skins.size(); ++i) {
        const Picture skin = LoadSkin(skins[i], job);
        const Picture preview = Preview(car, &skin);
        // Three skins give four files: the plain name and the endings -1, -2 and -3.
        job.WriteImage(job.Name() + "-" + std::to_string(i + 1), preview);
        if (i == 0) job.WriteImage(job.Name(), preview);  // a car with skins starts in its first one
    }
}

void BakePoster(const Recipe& recipe, Job& job) {
    PhotoSet set;
    // A list never moves its elements as it grows, and the set is given their addresses; growing a
    // vector could leave those dangling.
    std::list<Picture> skins;
    for (const Recipe& entry : recipe["cars"].Items(1)) {
        Model car = ShowCar(entry, job);
        car.root.position = entry["at"].Vector3();
        car.root.rotation = Euler({0, entry["heading"].Number(), 0});
        const Quat steering = Euler({0, entry["steering"].Or(0).Number(), 0});
        for (ModelNode& node : car.root.children) {
            // Steering multiplies from the left, so it acts after the node's own rotation, about
            // the car's upright axis.
            if (node.name.starts_with("WheelFront")) node.rotation = steering * node.rotation;
            if (node.name == "CrownPoint" && entry["wears"]) {
                node.children.push_back(BuildProp(job.LoadRecipe(entry["wears"].Text()), job).root);
            }
        }
        set.Add(car, {{kPaintMaterial, entry["skin"] ? &skins.emplace_back(LoadSkin(entry["skin"], job)) : nullptr}});
    }
    const Picture backdrop = job.LoadPicture(recipe["backdrop"].Text());
    job.WriteImage(job.Name(),
                   set.Photograph({recipe["eye"].Vector3(), recipe["target"].Vector3(),
                                   recipe["fieldOfView"].Positive(), backdrop.Width(), backdrop.Height(), &backdrop}));
}

}  // namespace Ovyn::Bake
