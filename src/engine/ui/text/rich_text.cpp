/*
 * Decodes UTF-8 and separates colour tags from the text they colour. Both TakeTag and
 * TakeCharacter consume from the front of a shared view, and ParseRichText tries a tag first at
 * each position. Open colours form a stack, so closing a tag brings back the colour around it.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT_MARK = 0xFFFD;
constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000"}, {"white", "#fff"},  {"red", "#f00"},       {"green", "#0f0"},
    {"blue", "#00f"},  {"yellow", "#ff0"}, {"orange", "#ffa500"}, {"grey", "#888"},
};

// Requires non-empty text and removes at least one byte, so the loops that call it come to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: none for ASCII, two to four for longer
    // sequences. A single one marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_MARK;

    // For the bytes E2 82 AC the length is 3, the lead gives 2, and the next two make it 0x82 and
    // then 0x20AC, the euro sign.
    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the text, as it may begin a character of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_MARK;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Rejects characters written in more bytes than they need: C0 80 decodes to 0, below the 0x80
    // that two bytes must reach.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST_OF_LENGTH[length] || character > 0x10FFFF || isSurrogate ? REPLACEMENT_MARK : character;
}

// Folds only ASCII letters of the first argument; the second must already be in lower case.
bool EqualsLowerCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

bool StartsWithTag(std::string_view text, std::string_view tag) {
    return EqualsLowerCase(text.substr(0, tag.size()), tag);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() > 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    for (const auto& [name, code] : NAMED_COLORS)
        if (EqualsLowerCase(text, name)) text = code;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return {};

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Doubles each digit: F80 is spread to 0F0800, and times 0x11 that is FF8800.
    if (text.size() == 4) bits = ((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11;
    // Codes without alpha are made opaque, so the channels are always read as RRGGBBAA.
    if (text.size() != 9) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    if (StartsWithTag(text, CLOSING_TAG)) {
        // A closing tag with nothing open is still removed from the text.
        if (!openColors.empty()) openColors.pop_back();
        text.remove_prefix(CLOSING_TAG.size());
        return true;
    }
    if (!StartsWithTag(text, OPENING_TAG)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = ParseColor(text.substr(OPENING_TAG.size(), end - OPENING_TAG.size()));
    // Nothing has been consumed yet, so a tag with an unknown colour is shown as written.
    if (!color) return false;
    openColors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

RichText ParseRichText(std::string_view text) {
    RichText parsed;
    std::vector<Color> openColors;
    while (!text.empty()) {
        if (TakeTag(text, openColors)) continue;
        const char32_t character = TakeCharacter(text);
        // Skipped before either list grows, which keeps one colour entry per character.
        if (character == U'\r') continue;
        parsed.characters += character == U'\t' ? U' ' : character;
        parsed.colors.push_back(openColors.empty() ? std::nullopt : std::optional(openColors.back()));
    }
    return parsed;
}

} // namespace engine
