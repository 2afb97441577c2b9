/*
 * Converts bytes to Base64 text and back through a 32-bit buffer. Encode shifts in 8 bits and
 * takes out 6 at a time; Decode does the reverse.
 */
#include "foundation/preferences/base64.h"

namespace foundation {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WHITE_SPACE = " \t\r\n";

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay in the buffer; the mask of 63 hides them.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += ALPHABET[bits >> (bitCount - 6) & 63];
    }
    // Fills the last letter with zero bits: the single byte 0x4D gives 19 and 16, so "TQ==".
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char letter) { return WHITE_SPACE.find(letter) != WHITE_SPACE.npos; });
    if (letters.size() % 4 != 0) return std::nullopt;
    // A third "=", or one further in, is not in ALPHABET and fails the decoding below.
    for (int padding = 0; padding < 2 && letters.ends_with('='); ++padding) letters.pop_back();

    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : letters) {
        const size_t value = ALPHABET.find(letter);
        if (value == ALPHABET.npos) return std::nullopt;
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

} // namespace foundation
