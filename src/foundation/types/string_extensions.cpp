/*
 * Builds display names byte by byte, treating only A to Z as capitals that start a word.
 */
#include "foundation/types/string_extensions.h"

#include <stdexcept>

#include "engine/core/format.h"

namespace foundation::StringExtensions {

std::string DisplayPrivateVarString(std::string_view privateName) {
    // Drops the first character, whatever it is. For an empty name substr throws
    // std::out_of_range; a single character leaves an empty text, which FirstCharToUpper refuses.
    return FirstCharToUpper(DisplayCamelCaseString(privateName.substr(1)));
}

std::string DisplayCamelCaseString(std::string_view camelCase) {
    std::string text;
    for (const char letter : camelCase) {
        // Each capital after the first character gets a space: "myHUD" gives "my H U D".
        if (!text.empty() && letter >= 'A' && letter <= 'Z') text += ' ';
        text += letter;
    }
    return text;
}

std::string FirstCharToUpper(std::string_view input) {
    if (input.empty()) throw std::invalid_argument("input cannot be empty");
    return engine::ToUpper(input.substr(0, 1)).append(input.substr(1));
}

} // namespace foundation::StringExtensions
