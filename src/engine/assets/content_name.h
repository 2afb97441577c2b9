#pragma once

#include <string>
#include <string_view>

#include "engine/assets/field_reader.h"

namespace engine {

/// A text field that names something that content holds elsewhere, such as a sound of a library. `Kind` is the field's
/// own type, whose `static void Resolve(std::string_view)` throws for a name that content lacks; the content check
/// calls it for every such field it reads, so the fault names the file and the field.
template <class Kind>
class ContentName {
public:
    ContentName() = default;
    ContentName(std::string name) : _name(std::move(name)) {}
    ContentName(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    operator std::string_view() const { return _name; }
    bool operator==(const ContentName&) const = default;

    void Read(const Json& json, FieldReader&) {
        _name = json.AsString();
        if (Content::IsChecking()) Kind::Resolve(_name);
    }

private:
    std::string _name;
};

} // namespace engine
