#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text handling that gives the same result in every locale. Letter case is that of ASCII.
namespace engine {

/// One value for Format. It does not own its text.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(const char& letter) : value(std::string_view(&letter, 1)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills an authored pattern: `{0}`, `{1:F2}` (decimals), `{0:N0}` (with thousands), `{0:D3}` (padded), `{0:X2}` (hex).
/// `{{` and `}}` are braces. A placeholder that is malformed or has no argument stays as it is written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// A number as the shortest text that reads back to it; a bool as "True" or "False".
std::string ToText(FormatArgument value);
/// Halves round away from zero.
std::string ToFixed(FormatArgument value, int decimals);

// Parsing allows surrounding white space and a sign, and nothing else. Out-of-range and non-finite numbers fail.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

} // namespace engine
