#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int MAX_PRECISION = 99;

char LowerLetter(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + 32) : letter; }
char UpperLetter(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter; }
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Text(std::string_view text) { return std::string(text); }
std::string Text(std::int64_t number) { return std::to_string(number); }

template <std::floating_point T>
std::string Text(T number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";
    char buffer[400]; // holds any double written without an exponent
    return {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
}

/// Adds one to the last of the decimal digits.
void Increment(std::string& digits) {
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == digits.rend())
        digits.insert(0, 1, '1');
    else
        ++*digit;
}

std::string GroupThousands(std::string number) {
    for (size_t end = std::min(number.find('.'), number.size()); end > 3 && IsDigit(number[end - 4]); end -= 3)
        number.insert(end - 3, 1, ',');
    return number;
}

std::string Percent(const FormatArgument& fraction) {
    return ToFixed(ParseDouble(ToText(fraction)).value_or(0) * 100, 0) + '%';
}

std::optional<std::string> Styled(const FormatArgument& argument, std::string_view style) {
    if (style.empty() || std::holds_alternative<std::string_view>(argument.value)) return ToText(argument);
    if (style == "0%") return Percent(argument);
    const std::optional<int> precision = ParseInt(style.substr(1));
    if (style.size() > 1 && (!precision || *precision < 0 || *precision > MAX_PRECISION)) return std::nullopt;
    const char kind = UpperLetter(style[0]);
    if (kind == 'F') return ToFixed(argument, precision.value_or(2));
    if (kind == 'N') return GroupThousands(ToFixed(argument, precision.value_or(2)));
    const auto* whole = std::get_if<std::int64_t>(&argument.value);
    if (!whole) return std::nullopt;
    if (kind == 'D') return fmt::format("{:0{}}", *whole, precision.value_or(1) + (*whole < 0));
    if (kind == 'X') return fmt::format("{:0{}X}", *whole, precision.value_or(1));
    return std::nullopt;
}

/// `placeholder` is the text between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return Styled(arguments[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        const size_t close = pattern[0] == '{' && !isEscape ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            result += Fill(pattern.substr(1, close - 1), arguments).value_or(Text(pattern.substr(0, close + 1)));
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            pattern.remove_prefix(isEscape ? 2 : 1);
        }
    }
    return result;
}

std::string ToText(FormatArgument value) {
    return std::visit([](auto held) { return Text(held); }, value.value);
}

// Rounds the shortest text rather than the binary value, so that 2.675 gives 2.68 as a reader expects.
std::string ToFixed(FormatArgument value, int decimals) {
    std::string digits = ToText(value);
    if (std::holds_alternative<std::string_view>(value.value) || !IsDigit(digits.back())) return digits;
    const bool isNegative = digits[0] == '-';
    if (isNegative) digits.erase(0, 1);
    decimals = std::clamp(decimals, 0, MAX_PRECISION);
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    digits.resize(point + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);
    if (isNegative && digits.find_first_not_of('0') != std::string::npos) digits.insert(0, 1, '-');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerLetter);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperLetter);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

} // namespace engine
