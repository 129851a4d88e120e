#pragma once

#include <bit>
#include <tuple>
#include <type_traits>

#include "engine/core/Type.h"

namespace Ovyn {

/// A type lists its members once, and that list drives JSON records, scenes, template copies and the pilot:
///
///     void Winch::Describe(Description<Winch>& type) {
///         type.Base<Tool>();                       // not needed for Component itself
///         OVYN_FIELDS(type, Speed, MaxLoad, Hook);  // loaded, saved and copied
///         OVYN_STATE(type, load, Count);            // live members and statics, for the pilot only
///         type.Property("Length", &Winch::Length, &Winch::SetLength);
///         type.Method("Release", &Winch::Release);
///     }
///
/// A member can be a number, bool, text, enum class, vector, rotation, colour, rectangle or Json; a described record;
/// a std::vector, std::array, std::optional or std::shared_ptr of those; a Ref; or a type with
/// `static T FromJson(const Json&)` and `Json ToJson() const`. A described record with `FromJson` takes a short form
/// (anything but an object) through it, and one with `void AfterRead()` is told when it has been read.
template <class T>
class Description {
public:
    using Self = T;

    explicit Description(TypeInfo& info) : info(info), marks(&info.Marks) {}

    template <class Parent>
    void Base() {
        info.Base = &TypeOf<Parent>();
        info.ToBase = [](void* record) -> void* { return static_cast<Parent*>(static_cast<T*>(record)); };
    }

    template <class Value, class Holder>
    Description& Field(std::string_view name, Value Holder::* member, bool isStored = true) {
        // A pointer to a data member is its offset.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Value T::*>(member));
        return Add(name, &TypeOf<std::remove_const_t<Value>>, isStored, offset, nullptr);
    }

    template <class Value, class Holder>
    Description& State(std::string_view name, Value Holder::* member) {
        return Field(name, member, false);
    }

    template <class Value>
    Description& State(std::string_view name, Value* variable) {
        using Plain = std::remove_const_t<Value>;
        return Add(name, &TypeOf<Plain>, false, 0, const_cast<Plain*>(variable));
    }

    /// A getter alone is for the pilot; with a setter the property is loaded and copied, before OnCreate.
    /// Either may be a member function, a function of `T&`, or static.
    template <class Getter, class Setter = std::nullptr_t>
    Description& Property(std::string_view name, Getter get, Setter set = nullptr) {
        using Value = Held<decltype(Call(get, nullptr))>;
        constexpr bool kIsStatic = std::is_invocable_v<Getter>;
        constexpr bool kHasSetter = !std::is_null_pointer_v<Setter>;
        Add(name, &TypeOf<Value>, kHasSetter && !kIsStatic, 0, nullptr);
        info.Members.back().IsStatic = kIsStatic;
        info.Members.back().Property = [=](void* owner, bool write, const MemberInfo::Visitor& visit) {
            if (write && !kHasSetter) throw JsonError("the member is read-only");
            if constexpr (std::is_same_v<decltype(Call(get, owner)), Value&> && !kHasSetter) {
                visit(&Call(get, owner));
            } else {
                Value value = Call(get, owner);
                visit(&value);
                if constexpr (kHasSetter) {
                    if (write) Call(set, owner, value);
                }
            }
        };
        return *this;
    }

    /// A method that content may bind and the pilot may call.
    template <class Result, class Holder, class... Arguments>
    Description& Method(std::string_view name, Result (Holder::*method)(Arguments...)) {
        return AddMethod<Held<Arguments>...>(name, method, false);
    }

    template <class Result, class... Arguments>
    Description& Method(std::string_view name, Result (*function)(Arguments...)) {
        return AddMethod<Held<Arguments>...>(name, function, true);
    }

    /// Marks the member or method described last, or the type when there is none yet.
    Description& Mark(EditorMark mark) {
        marks->push_back(std::move(mark));
        return *this;
    }

private:
    /// How a value is held between a call and JSON: plainly, and a pointer to an object as a Ref.
    template <class Value, class Plain = std::remove_cvref_t<Value>>
    using Held = std::conditional_t<std::is_pointer_v<Plain>, Ref<std::remove_pointer_t<Plain>>, Plain>;

    template <class Function, class... Arguments>
    static decltype(auto) Call(const Function& function, [[maybe_unused]] void* owner, Arguments&... arguments) {
        if constexpr (std::is_invocable_v<Function, T&, Arguments&...>) {
            return std::invoke(function, *static_cast<T*>(owner), arguments...);
        } else {
            return function(arguments...);
        }
    }

    Description& Add(std::string_view name, TypeGetter type, bool isStored, std::ptrdiff_t offset, void* address) {
        marks = &info.AddMember(name, type, isStored, offset, address).Marks;
        return *this;
    }

    template <class... Values, class Function>
    Description& AddMethod(std::string_view name, Function function, bool isStatic) {
        const auto invoke = [function](void* owner, [[maybe_unused]] const MethodInfo::Arguments& read) {
            const auto readAndCall = [&](Values&... values) {
                [[maybe_unused]] std::size_t index = 0;
                (read(index++, TypeOf<Values>(), &values), ...);
                static_cast<void>(Call(function, owner, values...));
            };
            std::tuple<Values...> values;
            std::apply(readAndCall, values);
        };
        marks = &info.AddMethod(name, sizeof...(Values), isStatic, invoke).Marks;
        return *this;
    }

    TypeInfo& info;
    std::vector<EditorMark>* marks;
};

}  // namespace Ovyn

#include "engine/core/TypeOf.h"

/// Describes each named member as a stored field.
#define OVYN_FIELDS(type, ...) OVYN_EXPAND(OVYN_EACH(type, Field, __VA_ARGS__))
/// Describes each named member, static or not, as live state.
#define OVYN_STATE(type, ...) OVYN_EXPAND(OVYN_EACH(type, State, __VA_ARGS__))

#define OVYN_EACH(type, add, name, ...)                                   \
    type.add(#name, &std::remove_reference_t<decltype(type)>::Self::name) \
        __VA_OPT__(; OVYN_EACH_AGAIN OVYN_PARENTHESES(type, add, __VA_ARGS__))
#define OVYN_EACH_AGAIN() OVYN_EACH
#define OVYN_PARENTHESES ()
// Each rescan takes one more name: a list holds up to 40.
#define OVYN_EXPAND(...) OVYN_EXPAND_2(OVYN_EXPAND_2(OVYN_EXPAND_2(__VA_ARGS__)))
#define OVYN_EXPAND_2(...) OVYN_EXPAND_1(OVYN_EXPAND_1(OVYN_EXPAND_1(__VA_ARGS__)))
#define OVYN_EXPAND_1(...) OVYN_EXPAND_0(OVYN_EXPAND_0(OVYN_EXPAND_0(__VA_ARGS__)))
#define OVYN_EXPAND_0(...) __VA_ARGS__
