#pragma once

#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Types.h"
#include "support/SceneTest.h"
#include "support/TestMeshes.h"

namespace Ovyn {

/// Notes the contacts and overlaps that its object is told of.
class TouchLog : public Component {
public:
    std::vector<std::string> Events;  ///< such as "hit Wall"; a run of equal ones is noted once
    std::vector<Contact> Hits;

    void OnContactEnter(const Contact& contact) override {
        Hits.push_back(contact);
        Note("hit", *contact.Other);
    }
    void OnContactStay(const Contact& contact) override { Note("touching", *contact.Other); }
    void OnContactExit(const Contact& contact) override { Note("parted", *contact.Other); }
    void OnTriggerEnter(Collider& other) override { Note("entered", other); }
    void OnTriggerStay(Collider& other) override { Note("inside", other); }
    void OnTriggerExit(Collider& other) override { Note("left", other); }

private:
    void Note(const std::string& what, const Collider& other) {
        const std::string event = what + " " + other.Node().Name;
        if (Events.empty() || Events.back() != event) Events.push_back(event);
    }
};

/// A world with physics and nothing in it.
class PhysicsTest : public SceneTest {
protected:
    PhysicsTest() {
        RegisterPhysicsTypes();
        world.AddSystem<PhysicsSystem>();
    }

    /// A sheet of triangles that faces up, `cells` by `cells`, around its object.
    static SceneObject& AddSheet(const std::string& name, const Vec2& size, int cells) {
        const auto place = [=](Vec2 uv) { return Vec3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y); };
        SceneObject& object = SceneObject::Create(name);
        object.Add<MeshCollider>().Mesh = SheetMesh(cells, cells, place);
        return object;
    }

    static SceneObject& AddGround() { return AddSheet("Ground", {200, 200}, 40); }

    static BoxCollider& AddBox(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1)) {
        auto& box = SceneObject::Create(name).Add<BoxCollider>();
        box.Node().SetPosition(position);
        box.Size = size;
        return box;
    }

    /// A cube of one metre.
    static RigidBody& AddCrate(const Vec3& position, float mass = 10) {
        auto& body = AddBox("Crate", position).Node().Add<RigidBody>();
        body.Mass = mass;
        return body;
    }
};

}  // namespace Ovyn
