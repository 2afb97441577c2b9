/*
 * Turns JSON into C++ values and back, and copies values, by walking the fields that a type
 * describes. ReadValue and CopyValue choose a form from the type at compile time and recurse, so
 * lists, maps, optionals and records can nest. A record is read over what it already holds: fields
 * that the JSON does not name stay as they were. While content is checked, reading also notes
 * names, looks up references that are otherwise loaded later, and runs the records' Validate.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/tree_builder.h"
#include "engine/assets/type_registry.h"

// Reading, copying and writing described fields. A type with a form of its own has `Read(const Json&, FieldReader&)`
// and, if it refers to objects, `CopyFrom(const T&, const CopyMap&)`. A record may have `Validate() const`.
namespace engine {

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, size_t SIZE>
inline constexpr bool IS_ARRAY<std::array<T, SIZE>> = true;

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name, std::string_view typeName);

template <class T>
void ReadValue(const Json& json, T& value, FieldReader& reader);

template <class T>
void ReadFields(const Json& json, T& record, FieldReader& reader) {
    for (const Json::Member& member : json.AsObject()) {
        // "$type" is no field of the record, and a tolerant reader passes over what it does not
        // know. Any other member has to match a field below.
        bool isKnown = member.key == "$type" || reader.IsTolerant();
        reader.Enter(member.key);
        ForEachField<T>([&](const char* name, auto field) {
            if (member.key != name) return;
            isKnown = true;
            ReadValue(member.value, record.*field, reader);
        });
        if (!isKnown) ThrowUnknown("field", member.key, TypeName<T>());
        // Not reached when a read throws, so the path still points at the faulty member when
        // FieldReader::Run words its message.
        reader.Leave();
    }
}

template <class Enum>
Enum ReadEnum(const Json& json, FieldReader& reader) {
    // ToJson writes enumerations as numbers; this takes them back for stored records. Elsewhere a
    // number is no enumerator.
    if (reader.IsTolerant() && json.IsInteger()) return static_cast<Enum>(json.AsInteger());
    if (json.IsArray()) {
        int64_t flags = 0;
        // A list combines flags: enumerators worth 1 and 4 give 5, and an empty list gives 0. Each
        // one is noted by its own call, which is why the Note stands below this branch.
        for (const Json& flag : json.AsArray()) flags |= static_cast<int64_t>(ReadEnum<Enum>(flag, reader));
        return static_cast<Enum>(flags);
    }
    reader.Note("enumerator", json);
    const std::optional<Enum> value = ParseEnum<Enum>(json.AsString());
    if (!value) ThrowUnknown("enumerator", json.AsString(), TypeName<Enum>());
    return *value;
}

template <class T>
void ReadReference(const Json& json, Ref<T>& value, FieldReader& reader) {
    if (json.IsNull()) {
        value = nullptr;
    } else if constexpr (!std::is_base_of_v<Asset, T>) {
        reader.Note("object", json);
        // An object of the right name that has no T does not fit, so the search goes on to the
        // next one of that name.
        const auto fits = [](GameObject& object) -> bool { return PartOf<T>(object); };
        value = PartOf<T>(reader.FindObject(json.AsString(), fits, TypeName<T>()));
    } else if (FileAsset<T> || json.IsString()) {
        if constexpr (FileAsset<T>) {
            if (Content::IsChecking()) reader.Note(fmt::format("{} file", TypeName<T>()), json);
        } else {
            reader.Note("config", json);
        }
        // A FileAsset is always named by its path. A config gets here only when it is given as
        // text; otherwise it is written in place and read below.
        value = Assets::Load<T>(json.AsString());
    } else {
        // The class made is the one that the inline JSON names, which need not be a T. The cast
        // gives null for a wrong one, and that is reported as a fault of "$type".
        value = dynamic_cast<T*>(&Assets::ReadInlineConfig(json, typeid(T), reader));
        if (!value) Assets::ThrowWrongType("$type", TypeName<T>());
    }
}

template <class T>
void ReadReference(const Json& json, Template<T>& value, FieldReader& reader) {
    if (!json.IsNull()) reader.Note("template", json);
    value = json.IsNull() ? nullptr : &Assets::Load<T>(json.AsString());
}

template <class T>
void ReadReference(const Json& json, AssetRef<T>& value, FieldReader& reader) {
    value.name = json.IsNull() ? "" : json.AsString();
    // In normal running only the name is kept and nothing is loaded. The check loads an asset, so
    // that its faults come out too, but for a template it only looks for the file.
    if (!value || !Content::IsChecking()) return;
    reader.Note("loaded on demand", json);
    if constexpr (std::is_base_of_v<Asset, T>) {
        Assets::Load<T>(value.name);
    } else {
        Require(Content::Exists(TemplateFile(value.name)), fmt::format("there is no template \"{}\"", value.name));
    }
}

template <class T>
void ReadValue(const Json& json, T& value, FieldReader& reader) {
    // The order of the branches matters: a Read of the type's own comes before the general forms,
    // even for a described record.
    if constexpr (requires { value.Read(json, reader); }) {
        value.Read(json, reader);
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json, reader);
    } else if constexpr (IS_A<T, Ref> || IS_A<T, Template> || IS_A<T, AssetRef>) {
        ReadReference(json, value, reader);
    } else if constexpr (IS_A<T, std::optional>) {
        if (json.IsNull()) return value.reset();
        // A value that is already there is read over, so a record in it keeps the fields that the
        // JSON leaves out. An empty optional gets a default value first.
        ReadValue(json, value ? *value : value.emplace(typename T::value_type{}), reader);
    } else if constexpr (IS_A<T, std::vector> || IS_ARRAY<T>) {
        const Json::Array& items = json.AsArray();
        // A vector is replaced by new elements, so nothing of an earlier list survives, and the
        // length rule below then holds by itself. An array cannot grow or shrink, so its list must
        // match it exactly.
        if constexpr (!IS_ARRAY<T>) value = T(items.size());
        Require(items.size() == value.size(), "the list has the wrong length");
        for (size_t index = 0; index < items.size(); ++index) {
            reader.Enter(index);
            ReadValue(items[index], value[index], reader);
            reader.Leave();
        }
    } else if constexpr (IS_A<T, std::map>) {
        for (const Json::Member& member : json.AsObject()) {
            reader.Enter(member.key);
            // The key is read as a text value, so any type that ReadValue can read from text can
            // be a key. Entries already in the map stay, and one with the same key is read over.
            typename T::key_type key{};
            ReadValue(Json(member.key), key, reader);
            ReadValue(member.value, value[key], reader);
            reader.Leave();
        }
    } else {
        static_assert(Described<T>, "Content cannot hold this type: describe it with ENGINE_RECORD");
        ReadFields(json, value, reader);
        if constexpr (requires { value.Validate(); }) {
            if (Content::IsChecking()) {
                // Validate is not handed the reader, so this tells NoteChecked where the rules are
                // reading, until the block ends.
                const Content::ReadingAt place(reader.File(), reader.Path());
                value.Validate();
            }
        }
    }
}

template <class T>
void CopyValue(const T& original, T& copy, const CopyMap& copies);

template <class T>
void CopyFields(const T& original, T& copy, const CopyMap& copies) {
    ForEachField<T>([&](const char*, auto field) { CopyValue(original.*field, copy.*field, copies); });
}

template <class T>
void CopyValue(const T& original, T& copy, const CopyMap& copies) {
    if constexpr (requires { copy.CopyFrom(original, copies); }) {
        copy.CopyFrom(original, copies);
    } else if constexpr (IS_A<T, Ref>) {
        // Going through the map, rather than assigning, lets a reference to an object that was
        // copied along lead to its copy.
        copy = copies.Follow(original);
    } else if constexpr (IS_A<T, std::optional>) {
        // The assignment makes a value to copy into, or empties the copy. The second pass then
        // sends the references inside it through the map.
        copy = original;
        if (original) CopyValue(*original, *copy, copies);
    } else if constexpr (IS_A<T, std::vector> || IS_ARRAY<T>) {
        if constexpr (!IS_ARRAY<T>) copy.resize(original.size());
        for (size_t index = 0; index < original.size(); ++index) CopyValue(original[index], copy[index], copies);
    } else if constexpr (IS_A<T, std::map>) {
        copy.clear();
        for (const auto& [key, value] : original) CopyValue(value, copy[key], copies);
    } else if constexpr (Described<T>) {
        // What a Read of its own derived from the fields is not among them.
        if constexpr (requires(const Json& json, FieldReader& reader) { copy.Read(json, reader); }) copy = original;
        // This runs even after the whole record was assigned, since the assignment alone would
        // leave references pointing where the original's do.
        CopyFields(original, copy, copies);
    } else {
        copy = original;
    }
}

/// Fields in their described order; enumerations as numbers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (IS_A<T, std::vector>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (Described<T>) {
        Json::Members members;
        ForEachField<T>([&](const char* name, auto field) { members.push_back({name, ToJson(value.*field)}); });
        return members;
    } else {
        return value;
    }
}

/// For stored records: missing members keep their defaults and unknown ones are skipped. Empty for damaged text.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        T value{};
        FieldReader reader = FieldReader::Tolerant();
        // Parsing and reading share the try block, so a fault in either drops the half-read value
        // and gives an empty result.
        ReadValue(Json::Parse(text), value, reader);
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace engine
