#include "engine/core/json.h"

#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

constexpr int DEEPEST_NESTING = 128;

Json FromLibrary(const Library& source) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_number_unsigned() && source.get<uint64_t>() > INT64_MAX) return source.get<double>();
    if (source.is_number_integer()) return source.get<int64_t>();
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) return source.get<std::string>();
    if (source.is_array()) {
        Json::Array items;
        items.reserve(source.size());
        for (const Library& item : source) items.push_back(FromLibrary(item));
        return items;
    }
    if (source.is_object()) {
        Json::Members members;
        members.reserve(source.size());
        for (const auto& member : source.items()) members.push_back({member.key(), FromLibrary(member.value())});
        return members;
    }
    return {};
}

Library ToLibrary(const Json& source) {
    if (source.IsBool()) return source.AsBool();
    if (source.IsInteger()) return source.AsInteger();
    if (source.IsNumber()) return source.AsDouble();
    if (source.IsString()) return source.AsString();
    if (source.IsArray()) {
        Library items = Library::array();
        for (const Json& item : source.AsArray()) items.push_back(ToLibrary(item));
        return items;
    }
    if (source.IsObject()) {
        Library members = Library::object();
        for (const auto& [key, value] : source.AsObject()) members[key] = ToLibrary(value);
        return members;
    }
    return nullptr;
}

double WithShortestText(float value) {
    char text[32];
    double result = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, result);
    return result;
}

/// The line of the occurrence-th place where the text writes the key, from 1; 0 when it spells the key otherwise.
int64_t LineOfKey(std::string_view text, const std::string& quotedKey, int occurrence) {
    for (size_t at = text.find(quotedKey); at != text.npos; at = text.find(quotedKey, at + 1)) {
        const size_t next = text.find_first_not_of(" \t\r\n", at + quotedKey.size());
        const bool isKey = (at == 0 || text[at - 1] != '\\') && next != text.npos && text[next] == ':';
        if (isKey && --occurrence == 0) return 1 + std::ranges::count(text.substr(0, at), '\n');
    }
    return 0;
}

} // namespace

Json Json::ParseAuthored(std::string_view text) {
    std::vector<std::set<std::string>> objects;
    // Keys are met in the order of the text, so the count of a key finds the place of the repeat.
    std::map<std::string, int> keyCounts;
    return FromLibrary(Library::parse(text, [&](int depth, Library::parse_event_t event, Library& parsed) {
        if (depth > DEEPEST_NESTING) throw std::runtime_error("nested too deeply");
        if (event == Library::parse_event_t::object_start) objects.emplace_back();
        if (event == Library::parse_event_t::object_end) objects.pop_back();
        if (event == Library::parse_event_t::key) {
            const std::string& key = parsed.get_ref<const std::string&>();
            const int occurrence = ++keyCounts[key];
            if (!objects.back().insert(key).second) {
                const int64_t line = LineOfKey(text, parsed.dump(), occurrence);
                throw std::runtime_error(line > 0
                                             ? fmt::format("line {}: \"{}\" is written twice in one object", line, key)
                                             : fmt::format("\"{}\" is written twice in one object", key));
            }
        }
        return true;
    }));
}

Json Json::Parse(std::string_view text) {
    return FromLibrary(Library::parse(text, [](int depth, Library::parse_event_t, Library&) {
        if (depth > DEEPEST_NESTING) throw std::runtime_error("nested too deeply");
        return true;
    }));
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Json Json::EmptyObject() { return Members{}; }

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(WithShortestText(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsInteger() const { return std::holds_alternative<int64_t>(_value); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(_value); }

template <class Kind>
const Kind& Json::As(const char* kindName) const {
    if (const Kind* value = std::get_if<Kind>(&_value)) return *value;
    throw std::runtime_error(fmt::format("expected {}, found {:.60}", kindName, Dump()));
}

bool Json::AsBool() const { return As<bool>("true or false"); }
int64_t Json::AsInteger() const { return As<int64_t>("a whole number"); }
double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }

float Json::AsFloat() const {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsDouble(), -LARGEST, LARGEST));
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), key, &Member::key);
    return found == AsObject().end() ? nullptr : &found->value;
}

void Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Members{};
    if (const Json* existing = Find(key)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        std::get<Members>(_value).push_back({std::string(key), std::move(value)});
    }
}

void Json::Merge(const Json& patch) {
    if (!IsObject() || !patch.IsObject()) {
        *this = patch;
        return;
    }
    for (const auto& [key, value] : patch.AsObject()) {
        if (const Json* existing = Find(key)) {
            const_cast<Json*>(existing)->Merge(value);
        } else {
            Set(key, value);
        }
    }
}

std::string Json::Dump(bool indented) const {
    return ToLibrary(*this).dump(indented ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}

} // namespace engine
