/*
 * Gives each Object a slot and a generation in a global table, so that an id can be told from that
 * of a later object in the same slot. Construction takes a free slot, and EndLife returns it with
 * a raised generation.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Ovyn {
namespace {

/// Slot 0 stays empty: it is what a reference to nothing points at.
constexpr Detail::ObjectSlot kEmptySlot;

struct SlotTable {
    std::vector<Detail::ObjectSlot> Slots{kEmptySlot};
    std::vector<std::uint32_t> Free;
};

SlotTable& Table() {
    static auto* table = new SlotTable;  // never freed: static objects may end after it
    return *table;
}

}  // namespace

// Valid before the first Object is made, so slot 0 can be read even during static initialisation.
const Detail::ObjectSlot* Detail::objectSlots = &kEmptySlot;

void Detail::ThrowMissingReference() {
    throw std::runtime_error("A reference to a missing or destroyed object was used.");
}

Object::Object() {
    SlotTable& table = Table();
    if (table.Free.empty()) {
        table.Free.push_back(table.Slots.size());
        table.Slots.emplace_back();
        // Growing the vector may move its storage, so the published pointer must be renewed each
        // time.
        Detail::objectSlots = table.Slots.data();
    }
    const std::uint32_t slot = table.Free.back();
    table.Free.pop_back();
    table.Slots[slot].Target = this;
    id = {slot, table.Slots[slot].Generation};
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    // Lets the destructor follow an earlier EndLife without freeing the slot twice.
    if (!IsAlive()) return;
    Table().Slots[id.Slot] = {nullptr, id.Generation + 1};
    Table().Free.push_back(id.Slot);
}

void LogEscaped(const Object* owner, const std::exception& error) {
    if (owner) {
        Log::Error("{}: {}", owner->LogName(), error.what());
    } else {
        Log::Error("{}", error.what());
    }
}

}  // namespace Ovyn
