/*
 * Reads the basic value types from JSON, tracks the path to the value being read, and finds the
 * objects that content refers to by name. The ReadValue overloads throw plain errors without a
 * place; FieldReader::Run adds it from the path that Enter and Leave keep. FindObject climbs from
 * the reader's object towards the root and calls SearchBelow at each level.
 */
#include "engine/assets/field_reader.h"

#include <charconv>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

template <int COUNT>
void ReadAxes(const Json& json, glm::vec<COUNT, float>& value) {
    if (json.IsNumber()) {
        value = glm::vec<COUNT, float>(json.AsFloat());
        return;
    }
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() != COUNT) throw std::runtime_error(fmt::format("expected {} numbers", COUNT));
    for (int axis = 0; axis < COUNT; ++axis) value[axis] = numbers[axis].AsFloat();
}

Color ParseColor(const std::string& text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hexadecimal digit, so comparing its end
    // with the text's end refuses "#FF88GG". At most eight digits get here, which fit 32 bits.
    Require(text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
            "expected a colour like \"#FF8800\"");
    // Six digits get a full alpha: FF8800 becomes FF8800FF, whose channels are 1, about 0.533, 0
    // and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

/// Breadth first, leaving out the branch that has been searched already.
GameObject* SearchBelow(Transform& top, const Transform* searched, std::string_view path, bool (*fits)(GameObject&)) {
    const size_t slash = path.find('/');
    std::vector<Transform*> queue{&top};
    // The queue grows inside the loop, which would invalidate iterators; an index stays good.
    for (size_t index = 0; index < queue.size(); ++index) {
        Transform* candidate = queue[index];
        // Its children are not queued either, so the whole branch is left out.
        if (candidate == searched) continue;
        // Only the part before the first slash is matched here, and Find follows the rest. For
        // "Arm/Hand", an Arm without a fitting Hand does not end the search: its children and the
        // remaining candidates still get their turn.
        if (candidate->GetObject().Name() == path.substr(0, slash)) {
            Transform* target = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1)).Get();
            if (target && fits(target->GetObject())) return &target->GetObject();
        }
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

} // namespace

FieldReader FieldReader::Tolerant() {
    FieldReader reader("stored record");
    reader._isTolerant = true;
    return reader;
}

FieldReader::FieldReader(std::string file, GameObject* object, std::string path)
    : _file(std::move(file)), _object(object), _path(std::move(path)) {}

std::string FieldReader::Location() const { return _path.empty() ? _file : _file + ": " + _path; }

void FieldReader::Enter(std::string_view member) {
    // Keeping the length before each step lets Leave cut off whatever was added: from "items",
    // Enter(2) makes "items[2]", and Leave cuts it back to 5 characters. Calls must therefore pair
    // up in nested order.
    _pathLengths.push_back(_path.size());
    if (!_path.empty()) _path += '.';
    _path += member;
}

void FieldReader::Enter(size_t index) {
    _pathLengths.push_back(_path.size());
    _path += fmt::format("[{}]", index);
}

void FieldReader::Leave() {
    _path.resize(_pathLengths.back());
    _pathLengths.pop_back();
}

GameObject& FieldReader::FindObject(const std::string& path, bool (*fits)(GameObject&), std::string_view kind) const {
    Require(_object, "a config cannot refer to an object; use Template<T> or AssetRef<T> for a template");
    Transform* scope = &_object->GetTransform();
    if (path == "." || path == "..") {
        // A root has no parent, so ".." there falls through to the error below, as does an object
        // that does not fit.
        if (path == "..") scope = scope->Parent();
        if (scope && fits(scope->GetObject())) return scope->GetObject();
    } else {
        // After each round the scope moves to its parent and `searched` becomes the scope just
        // left, so no branch is searched twice.
        for (const Transform* searched = nullptr; scope; searched = std::exchange(scope, scope->Parent())) {
            if (GameObject* found = SearchBelow(*scope, searched, path, fits)) return *found;
        }
    }
    throw std::runtime_error(fmt::format("there is no {} at \"{}\"", kind, path));
}

void ReadValue(const Json& json, bool& value, FieldReader&) { value = json.AsBool(); }
void ReadValue(const Json& json, float& value, FieldReader&) { value = json.AsFloat(); }
void ReadValue(const Json& json, double& value, FieldReader&) { value = json.AsDouble(); }
void ReadValue(const Json& json, std::string& value, FieldReader&) { value = json.AsString(); }
void ReadValue(const Json& json, Json& value, FieldReader&) { value = json; }
void ReadValue(const Json& json, Vector2& value, FieldReader&) { ReadAxes(json, value); }
void ReadValue(const Json& json, Vector3& value, FieldReader&) { ReadAxes(json, value); }
void ReadValue(const Json& json, Vector4& value, FieldReader&) { ReadAxes(json, value); }

void ReadValue(const Json& json, int& value, FieldReader&) {
    // Checked before the cast, which would otherwise change the value without a word: 3000000000
    // does not fit a 32-bit int and is refused.
    Require(std::in_range<int>(json.AsInteger()), "the number is too large");
    value = static_cast<int>(json.AsInteger());
}

void ReadValue(const Json& json, Vector2Int& value, FieldReader& reader) {
    Require(json.AsArray().size() == 2, "expected 2 whole numbers");
    // Each part goes through the int overload, which keeps its bound.
    ReadValue(json.AsArray()[0], value.x, reader);
    ReadValue(json.AsArray()[1], value.y, reader);
}

void ReadValue(const Json& json, Color& value, FieldReader&) {
    if (json.IsString()) {
        value = ParseColor(json.AsString());
        return;
    }
    const Json::Array& numbers = json.AsArray();
    Require(numbers.size() == 3 || numbers.size() == 4, "expected 3 or 4 numbers");
    // Numbers in a list are taken as they are, not divided by 255 as in the text form. Three of
    // them give an alpha of 1.
    value = {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat(),
             numbers.size() == 4 ? numbers[3].AsFloat() : 1};
}

void ReadValue(const Json& json, Rect& value, FieldReader&) {
    Vector4 numbers;
    ReadAxes(json, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

} // namespace engine
