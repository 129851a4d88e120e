#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Template.h"

namespace Ovyn::Common {

/// A row of a list that is kept in an `ObjectPooler`.
class PoolObjectBase : public Component {
public:
    std::int64_t ObjectUniqueId = 0;

    static void Describe(Description<PoolObjectBase>& type) { OVYN_FIELDS(type, ObjectUniqueId); }

    /// Random, and rounded to a float's precision: two rows can get the same.
    static std::int64_t GenerateId();
};

/// Makes the rows of a list from one original, keeps them all, and hands them out again. A row in use is active.
template <class T>
class ObjectPooler {
public:
    using SetObjectParentAction = std::function<void(T& poolObject, SceneObject& transform)>;

    /// Every row made so far.
    std::vector<Ref<T>> PooledObjects;
    /// 0 or less for no cap. At the cap, the oldest row in use is handed out again.
    int MaxPooledObjects = -1;
    /// Whether a row that is handed out goes to the top of its list, or else to the bottom.
    bool NewObjectsAsFirstSibling = true;

    /// `pooledObject` is the original: an object of the scene, or the root of a template that the caller keeps.
    ObjectPooler(SceneObject* pooledObject, int prePooledObjectsCount, SceneObject* defaultParent,
                 bool worldPositionStays = false, bool autoGenerateObjectIds = true,
                 SetObjectParentAction customSetParentAction = {}, SceneObject* inactiveParent = nullptr)
        : pooledObject(pooledObject && pooledObject->Get<T>() ? pooledObject : nullptr),
          defaultParent(defaultParent),
          inactiveParent(inactiveParent),
          worldPositionStays(worldPositionStays),
          customSetParentAction(std::move(customSetParentAction)),
          autoGenerateObjectIds(autoGenerateObjectIds) {
        if (!this->pooledObject) {
            Log::Error("Pooled Object CAN NOT BE NULL!!");
            return;
        }
        for (int i = 0; i < prePooledObjectsCount; ++i) MakeRow(inactiveParent ? inactiveParent : defaultParent, false);
    }

    ObjectPooler(SceneObject* pooledObject, int prePooledObjectsCount, int maxPooledObjects, SceneObject* defaultParent,
                 bool worldPositionStays = false, bool autoGenerateObjectIds = true,
                 SetObjectParentAction customSetParentAction = {}, SceneObject* inactiveParent = nullptr)
        : ObjectPooler(pooledObject, prePooledObjectsCount, defaultParent, worldPositionStays, autoGenerateObjectIds,
                       std::move(customSetParentAction), inactiveParent) {
        if (maxPooledObjects > 0) MaxPooledObjects = std::max(prePooledObjectsCount, maxPooledObjects);
    }

    /// Rows handed out and not returned through the pool: one that its user deactivates stays counted.
    int ActiveCount() const { return activeCount; }
    bool IsAnyActive() const { return activeCount != 0; }
    int PooledObjectsCount() const { return static_cast<int>(PooledObjects.size()); }

    /// A returned row, else the oldest one at the cap, else a new one. None for a pool without an original.
    T* GetObject() {
        if (!pooledObject) {
            Log::Error("Pooled Object is invalid.");
            return nullptr;
        }
        if (T* returned = FindRow([](const T& row) { return !IsInUse(row); })) {
            HandOut(*returned);
            return defaultParent ? PlaceAmongSiblings(*returned) : returned;
        }
        if (MaxPooledObjects > 0 && PooledObjectsCount() >= MaxPooledObjects) {
            std::ranges::rotate(PooledObjects, PooledObjects.begin() + 1);
            return PlaceAmongSiblings(*PooledObjects.back());
        }
        ++activeCount;
        return PlaceAmongSiblings(MakeRow(defaultParent, true));
    }

    /// The row with that id, handed out if it had been returned; none when there is no such row.
    T* GetObjectById(std::int64_t id) {
        T* row = FindRow([id](const T& each) { return each.ObjectUniqueId == id; });
        if (row) HandOut(*row);
        return row;
    }

    std::vector<T*> GetAllActive() const {
        std::vector<T*> rows;
        for (T* row : PooledObjects) {
            if (row && IsInUse(*row)) rows.push_back(row);
        }
        return rows;
    }

    void ResetAllPooledObjects() {
        for (T* row : PooledObjects) PutAway(row);
        activeCount = 0;
    }

    /// Counts on the rows in use being the first of the pool.
    void ResetRange(int startingIndex, int count) {
        if (startingIndex < 0 || count < 0 || std::min(activeCount, PooledObjectsCount()) - startingIndex < count) {
            return Log::Error("[ObjectPooler]::ResetRange : Index out of range.");
        }
        for (int i = startingIndex; i < startingIndex + count; ++i) PutAway(PooledObjects[i]);
    }

    /// Returns one row, which stays under its parent.
    void ResetPooledObject(T* obj) {
        if (!obj || !IsInUse(*obj)) return;
        --activeCount;
        obj->Node().SetActive(false);
    }

    void ResetPooledObjectById(std::int64_t id) { ResetPooledObject(GetObjectById(id)); }

private:
    static bool IsInUse(const T& row) { return row.Node().IsActiveSelf(); }

    T* FindRow(auto matches) const {
        const auto found = std::ranges::find_if(PooledObjects, [&](const T* row) { return row && matches(*row); });
        return found == PooledObjects.end() ? nullptr : found->Get();
    }

    T& MakeRow(SceneObject* parent, bool active) {
        SceneObject& object = Instantiate(*pooledObject);
        T& row = *object.Get<T>();
        if (customSetParentAction) {
            customSetParentAction(row, object);
        } else {
            object.SetParent(parent, worldPositionStays);
        }
        object.SetActive(active);
        if (autoGenerateObjectIds) row.ObjectUniqueId = PoolObjectBase::GenerateId();
        object.Name = std::to_string(row.ObjectUniqueId);
        PooledObjects.push_back(row);
        return row;
    }

    void HandOut(T& row) {
        if (inactiveParent) row.Node().SetParent(defaultParent, worldPositionStays);
        if (!IsInUse(row)) ++activeCount;
        row.Node().SetActive(true);
    }

    void PutAway(T* row) {
        ResetPooledObject(row);
        if (row && inactiveParent) row->Node().SetParent(inactiveParent, worldPositionStays);
    }

    T* PlaceAmongSiblings(T& row) const {
        NewObjectsAsFirstSibling ? row.Node().SetSiblingIndex(0) : row.Node().MakeLastSibling();
        return &row;
    }

    int activeCount = 0;
    Ref<SceneObject> pooledObject;
    Ref<SceneObject> defaultParent;
    Ref<SceneObject> inactiveParent;
    bool worldPositionStays;
    SetObjectParentAction customSetParentAction;
    bool autoGenerateObjectIds;
};

}  // namespace Ovyn::Common
