/*
 * Calls described methods by name, with arguments held as JSON. AfterRead refuses a binding that
 * Invoke could not carry out, by allowing for the same two steps: the binding's own arguments
 * first, then the one value of the caller.
 */
#include "engine/scene/Binding.h"

#include "engine/core/Records.h"

namespace Ovyn {
namespace {

bool HasMethod(const Object& target, std::string_view method, size_t arity) {
    void* none = nullptr;
    return target.DescribedType() && target.DescribedType()->FindMethod(method, arity, none);
}

}  // namespace

void Binding::Describe(Description<Binding>& type) {
    OVYN_FIELDS(type, Target, Method, Arguments);
}

void Binding::AfterRead() const {
    if (!Target || HasMethod(*Target, Method, Arguments.size())) return;
    if (Arguments.empty() && HasMethod(*Target, Method, 1)) return;
    throw JsonError(fmt::format("{} has no method {} with {} arguments", Target->LogName(), Method, Arguments.size()));
}

void Binding::Invoke(const Json& value) const {
    Object* target = Target;
    if (!target) return;
    Guarded(target, [&] {
        // A binding without arguments prefers a method that takes none; only if there is no such
        // method is the value passed.
        if (!CallMethod(*target, Method, Arguments)) CallMethod(*target, Method, {value});
    });
}

void InvokeAll(const std::vector<Binding>& bindings, const Json& value) {
    // Walks a copy, as a method that is called may change the list.
    for (const Binding& binding : std::vector(bindings)) binding.Invoke(value);
}

bool CallMethod(Object& target, std::string_view method, const std::vector<Json>& arguments) {
    // The address of the whole object, to go with the type that it describes itself by.
    void* record = dynamic_cast<void*>(&target);
    const TypeInfo* type = target.DescribedType();
    const MethodInfo* found = type ? type->FindMethod(method, arguments.size(), record) : nullptr;
    if (!found) return false;
    found->Invoke(record,
                  [&](size_t i, const TypeInfo& argument, void* value) { ReadValue(argument, value, arguments[i]); });
    return true;
}

}  // namespace Ovyn
