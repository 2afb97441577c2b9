#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value whose members keep their order. Asking for the wrong kind throws.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    /// Throws, with the line and column, on anything that is not JSON.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// As Parse, and a key written twice in one object is an error that names it and its line, since the last one
    /// would silently win. For authored files.
    static Json ParseAuthored(std::string_view text);
    static Json EmptyObject();

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Keeps the float's shortest text: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    /// Adds or replaces a member; a null value first becomes an object.
    void Set(std::string_view key, Json value);
    /// Objects merge member by member; any other value replaces the old one.
    void Merge(const Json& patch);

    /// On one line without blanks, or indented.
    std::string Dump(bool indented = false) const;

private:
    template <class Kind>
    const Kind& As(const char* kindName) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace engine
