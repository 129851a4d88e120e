#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Ovyn {

class Component;
class Scene;

/// Whether a search takes in objects that are not active.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a transform, children, and components in order.
class SceneObject final : public Object {
public:
    std::string Name;
    std::string Tag;
    int Layer = 0;

    /// A new, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A new, active object at the root of `scene`.
    static SceneObject& CreateIn(Scene& scene, std::string name);
    /// The first active object with that name, or at that path from the roots ("/Gameplay/HUD"); none otherwise.
    static SceneObject* FindActive(std::string_view nameOrPath);
    static std::vector<SceneObject*> FindActiveWithTag(std::string_view tag);
    static void Describe(Description<SceneObject>& type);
    ~SceneObject() override;

    /// At the end of the frame, with its children and components.
    void Destroy();
    void DestroyAfter(float seconds);
    /// References read none from here on; the memory lasts to the end of the frame.
    void DestroyNow();
    /// Lets the object's root survive scene loads.
    void MakePersistent();

    /// True when it and all its ancestors are switched on.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    void SetActive(bool active);

    Scene& GetScene() const { return *scene; }
    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// With `keepWorldPose` off the local values stay as they are. A parent inside the object itself is refused.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    /// To the root of that scene.
    void MoveTo(Scene& target);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so that the loop may change the hierarchy.
    std::vector<SceneObject*> Children() const;
    /// This object and all below it, parents first.
    std::vector<SceneObject*> Hierarchy(Inactive inactive = Inactive::Include);
    /// The child at "Name" or "Name/Deeper"; none otherwise.
    SceneObject* Find(std::string_view path) const;
    /// The nearest descendant at any depth with that name, or from which that path starts.
    SceneObject* FindBelow(std::string_view path) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// The index is held to the siblings there are.
    void SetSiblingIndex(int index);
    void MakeLastSibling();
    std::string Path() const;
    /// Counts the changes of parent, order, activity and components in all scenes, for systems that cache them.
    static unsigned HierarchyVersion();

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return Ovyn::EulerAngles(localRotation); }
    void SetLocalPosition(const Vec3& position);
    /// A rotation of zero length counts as the identity.
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(Euler(angles)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 EulerAngles() const { return Ovyn::EulerAngles(Rotation()); }
    /// The product of the scales up to the root.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    void SetEulerAngles(const Vec3& angles) { SetRotation(Euler(angles)); }
    /// Turns about the object's own axes.
    void Rotate(const Vec3& angles) { SetLocalRotation(localRotation * Euler(angles)); }
    void RotateAround(const Vec3& point, const Vec3& axis, float angle);
    void LookAt(const Vec3& point, const Vec3& up = kUp);

    const Mat4& LocalToWorld() const { return World().Matrix; }
    Mat4 WorldToLocal() const;
    Vec3 PointToWorld(const Vec3& point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vec3 PointToLocal(const Vec3& point) const;
    /// Directions are turned but not scaled.
    Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(const Vec3& direction) const { return glm::conjugate(Rotation()) * direction; }
    /// Changes whenever the world transform may have.
    unsigned TransformVersion() const { return World().Version; }
    /// Changes whenever the object's own position, rotation, scale or parent is written.
    unsigned LocalVersion() const { return localVersion; }
    /// Changes whenever a component is added to the object or taken from it.
    unsigned ComponentsVersion() const { return componentsVersion; }

    /// On an active object its OnCreate and OnEnable run at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T` (a class or an interface); none otherwise.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found, false, Inactive::Include);
        return found;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object, whether active or not, or the first below it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->Counts(inactive)) found = children[i]->GetInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, true, inactive);
        return found;
    }

    std::string LogName() const override { return Path(); }
    const TypeInfo* DescribedType() const override;

private:
    friend class Component;
    friend class Scene;

    struct WorldTransform {
        Mat4 Matrix;
        Quat Rotation;
        unsigned Version = 0;
        bool IsStale = true;
    };

    SceneObject(std::string name, Scene& scene, SceneObject* parent);

    const WorldTransform& World() const {
        if (world.IsStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void NoteLocalChange();
    void MarkStale();

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Reattach(Scene& target, SceneObject* newParent);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    static void NoteHierarchyChange();

    bool Counts(Inactive inactive) const { return isActiveSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& found, bool below, Inactive inactive) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (size_t i = 0; below && i < children.size(); ++i) {
            if (children[i]->Counts(inactive)) children[i]->Collect(found, true, inactive);
        }
    }

    Scene* scene;
    SceneObject* parent;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDying = false;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    unsigned localVersion = 0;
    unsigned componentsVersion = 0;
    mutable WorldTransform world;
};

}  // namespace Ovyn
