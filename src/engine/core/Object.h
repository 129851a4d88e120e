#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace Ovyn {

class Object;
struct TypeInfo;

/// Names an object without keeping it alive. An id is never used twice.
struct ObjectId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    /// None once the object is destroyed.
    Object* Find() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// Something with a lifetime that references, subscriptions, routines and tweens can be tied to. A plain class that
/// needs to own those derives from it, or holds one. Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    bool IsAlive() const { return id.Find() == this; }
    /// How the log names this object.
    virtual std::string LogName() const { return "an object"; }
    /// The description of the object's own class, if it has one.
    virtual const TypeInfo* DescribedType() const { return nullptr; }

protected:
    /// From here on every reference to the object reads none.
    void EndLife();

private:
    ObjectId id;
};

namespace Detail {

struct ObjectSlot {
    Object* Target = nullptr;
    std::uint32_t Generation = 0;
};

extern const ObjectSlot* objectSlots;
[[noreturn]] void ThrowMissingReference();

}  // namespace Detail

inline Object* ObjectId::Find() const {
    const Detail::ObjectSlot& slot = Detail::objectSlots[Slot];
    return slot.Generation == Generation ? slot.Target : nullptr;
}

/// The way to keep an object or a component: it reads none once its target is destroyed, and `->` on none throws.
/// It converts from and to a plain pointer. `T` may be incomplete where the reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->Id() : ObjectId()) {}
    Ref(T& target) : id(target.Id()) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(id.Find()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return id.Find() != nullptr; }
    T* operator->() const { return &**this; }
    ObjectId Id() const { return id; }

    T& operator*() const {
        T* target = Get();
        if (!target) Detail::ThrowMissingReference();
        return *target;
    }

private:
    ObjectId id;
};

/// Logs an exception that escaped from the code of `owner`.
void LogEscaped(const Object* owner, const std::exception& error);

/// The net at every entry into game code: an exception is logged with its object, and the frame goes on.
template <class Action>
void Guarded(const Object* owner, Action&& action) {
    const ObjectId id = owner ? owner->Id() : ObjectId();
    try {
        action();
    } catch (const std::exception& error) {
        LogEscaped(id.Find(), error);
    }
}

}  // namespace Ovyn
