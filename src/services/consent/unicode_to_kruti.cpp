/*
 * Turns Unicode Devanagari into the character codes of a legacy font in two passes. InVisualOrder
 * first moves the short i and the reph, while the text is still Unicode and its syllables can be
 * recognised, then Convert applies the replacement table. For example, हिन्दी gets its i sign
 * moved before ह and comes out as fgUnh. Text that is not Devanagari passes through unchanged.
 */
#include "services/consent/unicode_to_kruti.h"

#include "engine/core/format.h"

namespace services::UnicodeToKruti {

namespace {

/// Every Devanagari character takes three bytes.
constexpr size_t LETTER = 3;
constexpr std::string_view SHORT_I = "ि";
constexpr std::string_view HALANT = "्";
constexpr std::string_view NUKTA = "़";
constexpr std::string_view REPH = "र्";
constexpr std::string_view VOWEL_SIGNS = "ािीुूृेैोौंँॅॉ़";

// Applied in order: conjuncts, half forms, then single letters and signs.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> REPLACEMENTS[] = {
    {"क्ष्", "{"}, {"क्ष", "{k"}, {"त्र", "="}, {"ज्ञ", "K"}, {"श्र", "J"}, {"द्ध", ")"}, {"द्व", "}"}, {"द्य", "|"},
    {"रु", "#"}, {"रू", ":"}, {"्र", "z"},
    {"क्", "D"}, {"ख्", "["}, {"ग्", "X"}, {"घ्", "?"}, {"च्", "P"}, {"ज्", "T"}, {"ण्", "."}, {"त्", "R"}, {"थ्", "F"},
    {"ध्", "/"}, {"न्", "U"}, {"प्", "I"}, {"ब्", "C"}, {"भ्", "H"}, {"म्", "E"}, {"ल्", "Y"}, {"व्", "O"}, {"श्", "'"},
    {"ष्", "\""}, {"स्", "L"},
    {"क", "d"}, {"ख", "[k"}, {"ग", "x"}, {"घ", "?k"}, {"ङ", "³"}, {"च", "p"}, {"छ", "N"}, {"ज", "t"}, {"झ", ">"},
    {"ञ", "¥"}, {"ट", "V"}, {"ठ", "B"}, {"ड", "M"}, {"ढ", "<"}, {"ण", ".k"}, {"त", "r"}, {"थ", "Fk"}, {"द", "n"},
    {"ध", "/k"}, {"न", "u"}, {"प", "i"}, {"फ", "Q"}, {"ब", "c"}, {"भ", "Hk"}, {"म", "e"}, {"य", ";"}, {"र", "j"},
    {"ल", "y"}, {"व", "o"}, {"श", "'k"}, {"ष", "\"k"}, {"स", "l"}, {"ह", "g"},
    {"अ", "v"}, {"आ", "vk"}, {"इ", "b"}, {"ई", "bZ"}, {"उ", "m"}, {"ऊ", "Å"}, {"ऋ", "_"}, {"ए", ","}, {"ऐ", ",s"},
    {"ओ", "vks"}, {"औ", "vkS"}, {"ऑ", "v‚"},
    {"ा", "k"}, {"ि", "f"}, {"ी", "h"}, {"ु", "q"}, {"ू", "w"}, {"ृ", "`"}, {"े", "s"}, {"ै", "S"}, {"ो", "ks"},
    {"ौ", "kS"}, {"ॉ", "‚"}, {"ॅ", "W"}, {"ं", "a"}, {"ँ", "¡"}, {"ः", "%"}, {"़", "+"}, {"्", "~"}, {"।", "A"}};
// clang-format on

bool IsAt(std::string_view text, size_t position, std::string_view part) {
    // The size check comes first because substr throws past the end.
    return position < text.size() && text.substr(position).starts_with(part);
}

// Compares bytes, which in UTF-8 follows code point order, so the range holds the letters from
// U+0915 to U+0939.
bool IsConsonant(std::string_view letter) { return letter >= "क" && letter <= "ह"; }

/// The end of the consonants that halants join, from the one at `position`.
size_t EndOfCluster(std::string_view text, size_t position) {
    while (position < text.size() && IsConsonant(text.substr(position, LETTER))) {
        position += LETTER;
        if (IsAt(text, position, NUKTA)) position += LETTER;
        // Without a halant the next consonant starts a new syllable; a halant at the end stays in
        // the cluster.
        if (!IsAt(text, position, HALANT)) break;
        position += LETTER;
    }
    return position;
}

size_t EndOfSigns(std::string_view text, size_t position) {
    // The lead byte test also stops at the end of the text, where an empty part would be found in
    // VOWEL_SIGNS.
    while (IsAt(text, position, "\xE0") && VOWEL_SIGNS.find(text.substr(position, LETTER)) != std::string_view::npos) {
        position += LETTER;
    }
    return std::min(position, text.size());
}

/// The short i is written before its consonants, and the reph after the whole syllable.
std::string InVisualOrder(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        size_t clusterEnd = EndOfCluster(text, 0);
        if (clusterEnd == 0) {
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        // A reph needs a consonant after it, so a lone र् keeps its place. For र्कि the cluster is
        // 9 bytes and start is 6, which gives ि, क, Z, and the table turns that into fdZ.
        const size_t start = text.starts_with(REPH) && clusterEnd > REPH.size() ? REPH.size() : 0;
        const size_t end = EndOfSigns(text, clusterEnd);
        const bool hasShortI = IsAt(text, clusterEnd, SHORT_I);
        const size_t signs = clusterEnd + (hasShortI ? LETTER : 0);
        if (hasShortI) result += SHORT_I;
        result.append(text.substr(start, clusterEnd - start)).append(text.substr(signs, end - signs));
        if (start > 0) result += 'Z';
        text.remove_prefix(end);
    }
    return result;
}

} // namespace

std::string Convert(std::string_view text) {
    std::string result = InVisualOrder(text);
    // Longer sequences must go first: replacing क् before क्ष would leave Dष rather than {k. The
    // results hold no Devanagari, so no later pair changes them.
    for (const auto& [from, to] : REPLACEMENTS) result = engine::Replace(result, from, to);
    return result;
}

} // namespace services::UnicodeToKruti
