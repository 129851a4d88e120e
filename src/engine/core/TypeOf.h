/*
 * Builds the TypeInfo of a C++ type at compile time and on first use. TypeOf allocates a
 * description and passes it to the Fill overload that matches the type, which sets its shape and
 * the function pointers for that shape. These pointers are instantiated for the concrete type and
 * cast from void*, so code such as Records.cpp can work without templates. Element types are kept
 * as getters and not called while filling, which lets types contain one another.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Type.h"

// How each kind of C++ type becomes a TypeInfo. Included through Describe.h.
namespace Ovyn {

template <class T>
class Description;

namespace Detail {

/// The last name in the signature of a function template: "... [T = Ovyn::Winch]" gives "Winch".
std::string_view LastName(std::string_view signature);

// The compiler puts T into the signature text. That text has static storage, so the view lasts for
// the whole run.
template <class T>
std::string_view NameOf() {
    return LastName(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

/// Content may write enumerators from this value on, this many, by name.
inline constexpr int kFirstNamedEnumerator = -1;
// With a start of -1 the named values are -1 to 32; an enumerator beyond that has to be written as
// a number.
inline constexpr int kNamedEnumerators = 34;

/// `signatures` holds SignatureOf for each value from kFirstNamedEnumerator on.
std::int64_t ReadEnumerator(const Json& json, std::span<const char* const> signatures);
void ReadCatalogue(const std::filesystem::path& file, const TypeInfo& type, void* record);

// clang-format off
void Read(const Json&, bool&);
void Read(const Json&, std::string&); Json Write(const std::string&);
void Read(const Json&, Json&);        Json Write(const Json&);
void Read(const Json&, Vec2&);        Json Write(const Vec2&);
void Read(const Json&, Vec3&);        Json Write(const Vec3&);
void Read(const Json&, Vec4&);        Json Write(const Vec4&);
void Read(const Json&, Quat&);        Json Write(const Quat&);
void Read(const Json&, Color&);       Json Write(const Color&);
void Read(const Json&, Rect&);        Json Write(const Rect&);
// clang-format on

template <class T>
void ReadValue(void* target, const Json& json) {
    T& value = *static_cast<T*>(target);
    // The order of the tests matters: a type's own FromJson wins over the general rules, even for
    // a type that would also match a Read overload.
    if constexpr (requires { T::FromJson(json); }) {
        value = T::FromJson(json);
    } else if constexpr (std::is_enum_v<T>) {
        static constexpr auto kSignatures = []<int... I>(std::integer_sequence<int, I...>) {
            return std::array{SignatureOf<static_cast<T>(I + kFirstNamedEnumerator)>()...};
        }(std::make_integer_sequence<int, kNamedEnumerators>());
        value = static_cast<T>(ReadEnumerator(json, kSignatures));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        value = static_cast<T>(json.AsInt64());
        // The cast back shows whether the number fitted: 300 in an 8-bit unsigned field becomes
        // 44, which differs, so it throws.
        if (static_cast<std::int64_t>(value) != json.AsInt64()) throw JsonError("the number is out of range");
    } else {
        Read(json, value);
    }
}

template <class T>
Json WriteValue(const void* source) {
    const T& value = *static_cast<const T*>(source);
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerators are written as numbers, though they can be read by name.
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // This covers bool too, which is why it has a Read overload but no Write.
        return value;
    } else {
        return Write(value);
    }
}

template <class T>
void AssignValue(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// Also true for a class that merely inherits Describe; FillRecord tells the two apart.
template <class T>
concept Described = requires { &T::Describe; };

/// The class that wrote T's description: T itself, or the base it inherits one from.
template <class Author>
Author* DescriptionAuthor(void (*)(Description<Author>&));

template <class T>
void FillAsset(TypeInfo& info) {
    info.Folder = "catalogues";
    info.Extension = ".json";
    if constexpr (requires { T::kFolder; }) info.Folder = T::kFolder;
    if constexpr (requires { T::kExtension; }) info.Extension = T::kExtension;

    // The first loader found wins: LoadPath, then LoadFile, then a JSON catalogue for a described
    // type. An asset with none of them gets no loader.
    if constexpr (requires { &T::LoadPath; }) {
        info.LoadPath = [](const std::string& path) -> std::shared_ptr<Asset> { return T::LoadPath(path); };
    } else if constexpr (requires { &T::LoadFile; }) {
        info.LoadFile = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> { return T::LoadFile(file); };
    } else if constexpr (Described<T>) {
        info.LoadFile = [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
            auto record = std::make_shared<T>();
            // TypeOf runs when a file is loaded, not while the description is being filled, when
            // it would re-enter its own initialisation.
            ReadCatalogue(file, TypeOf<T>(), record.get());
            return record;
        };
    }
}

template <class T>
void FillRecord(TypeInfo& info) {
    Description<T> description(info);
    // The root of a family of objects, such as Component, adds what the whole family needs.
    if constexpr (requires { T::template DescribeKind<T>(info); }) T::template DescribeKind<T>(info);

    using Author = std::remove_pointer_t<decltype(DescriptionAuthor(&T::Describe))>;
    // The parameter of Describe reveals which class wrote it. If that is a base, T gets no members
    // of its own and only links to the base, whose description is used for the lookup.
    if constexpr (std::is_same_v<Author, T>) {
        T::Describe(description);
    } else {
        description.template Base<Author>();
    }
    // Reading and copying call only the hook of the record's own type, not those of its bases. A
    // class that hides an inherited AfterRead must call it itself if it still needs it.
    if constexpr (requires(T& record) { record.AfterRead(); }) {
        info.AfterRead = [](void* record) { static_cast<T*>(record)->AfterRead(); };
    }
    // This serves the short form only, used when the JSON is not an object. ToJson stays null,
    // since records are written member by member.
    if constexpr (requires { &T::FromJson; }) info.FromJson = &ReadValue<T>;
}

// The pointer is never read; its type selects the overload, and the ones for vector, array,
// optional, shared_ptr and Ref are more specialised than this.
template <class T>
void Fill(TypeInfo& info, T*) {
    info.Name = NameOf<T>();
    if constexpr (std::is_base_of_v<Asset, T>) FillAsset<T>(info);
    if constexpr (Described<T>) {
        info.Shape = TypeInfo::Kind::Record;
        FillRecord<T>(info);
    } else if constexpr (std::is_base_of_v<Asset, T> || std::is_base_of_v<Object, T>) {
        // An asset or object without a description becomes a record with no members, so no JSON
        // conversion is instantiated for it.
        info.Shape = TypeInfo::Kind::Record;
    } else {
        info.FromJson = &ReadValue<T>;
        info.ToJson = &WriteValue<T>;
        info.Assign = &AssignValue<T>;
    }
}

template <class List>
void FillList(TypeInfo& info) {
    info.Shape = TypeInfo::Kind::List;
    // Only the address of the getter is stored, so a record that holds a vector of its own type
    // can still be described.
    info.Element = &TypeOf<typename List::value_type>;
    info.Count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    // The result points into the list's storage, so a later Resize of a vector may leave it
    // dangling.
    info.At = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
}

template <class T>
void Fill(TypeInfo& info, std::vector<T>*) {
    FillList<std::vector<T>>(info);
    info.Resize = [](void* list, std::size_t count) { static_cast<std::vector<T>*>(list)->resize(count); };
}

template <class T, std::size_t N>
void Fill(TypeInfo& info, std::array<T, N>*) {
    // Resize stays null, which readers take to mean that the size is fixed.
    FillList<std::array<T, N>>(info);
}

/// A pointer is a container of none or one.
template <class Pointer, class T>
void FillPointer(TypeInfo& info) {
    info.Shape = TypeInfo::Kind::Pointer;
    info.Element = &TypeOf<T>;
    info.Count = [](const void* pointer) -> std::size_t { return *static_cast<const Pointer*>(pointer) ? 1 : 0; };
    // Valid only while Count gives 1, as it dereferences the pointer. The const_cast lets a
    // pointer to const be filled through the same accessor.
    info.At = [](void* pointer, std::size_t) -> void* { return const_cast<T*>(&**static_cast<Pointer*>(pointer)); };
    info.Resize = [](void* target, std::size_t count) {
        Pointer& pointer = *static_cast<Pointer*>(target);
        // The old object is dropped even for a count of 1, so the new one starts from its
        // defaults.
        pointer.reset();
        if constexpr (requires { pointer.emplace(); }) {
            if (count > 0) pointer.emplace();
        } else if constexpr (Described<T> || !std::is_base_of_v<Asset, T>) {
            // For an asset without a description this branch is not compiled, and the pointer
            // stays empty whatever the count.
            if (count > 0) pointer = std::make_shared<T>();
        }
    };
}

template <class T>
void Fill(TypeInfo& info, std::optional<T>*) {
    FillPointer<std::optional<T>, T>(info);
}

template <class T>
void Fill(TypeInfo& info, std::shared_ptr<T>*) {
    using Pointer = std::shared_ptr<T>;
    // Without its const, the element shares one description with the plain type.
    FillPointer<Pointer, std::remove_const_t<T>>(info);
    if constexpr (std::is_base_of_v<Asset, T>) {
        // Assets are copied by sharing the pointer. Other pointers get no Assign, so CopyValue
        // copies what they point to.
        info.Assign = &AssignValue<Pointer>;
        info.GetAsset = [](const void* pointer) -> const Asset* { return static_cast<const Pointer*>(pointer)->get(); };
        // The cast is unchecked, so the caller must pass an asset that really is a T, or none.
        info.SetAsset = [](void* pointer, std::shared_ptr<Asset> asset) {
            *static_cast<Pointer*>(pointer) = std::static_pointer_cast<T>(std::move(asset));
        };
    }
}

/// A reference knows its target's type by name only, so that the type may belong to a higher layer.
template <class T>
void Fill(TypeInfo& info, Ref<T>*) {
    // Records.cpp reads and writes a Ref through an ObjectId pointer, which fails if Ref gains
    // another field.
    static_assert(sizeof(Ref<T>) == sizeof(ObjectId));
    info.Shape = TypeInfo::Kind::Reference;
    // The name is that of the target, not of the Ref, so that a resolver can check what it finds.
    info.Name = NameOf<T>();
}

/// A new, empty description that lasts for the whole run.
TypeInfo& NewTypeInfo();

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    // The static is initialised once, even with several threads. Until Fill returns, nothing it
    // calls may ask for TypeOf of the same T.
    static const TypeInfo& info = []() -> TypeInfo& {
        TypeInfo& fresh = Detail::NewTypeInfo();
        Detail::Fill(fresh, static_cast<T*>(nullptr));
        return fresh;
    }();
    return info;
}

// Registers from left to right and throws at the first name already held by another type, leaving
// the earlier ones registered.
template <class... Types>
void RegisterTypes() {
    (RegisterType(TypeOf<Types>()), ...);
}

}  // namespace Ovyn
