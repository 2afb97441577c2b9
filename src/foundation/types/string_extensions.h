#pragma once

#include <string>
#include <string_view>

/// Turns names from code into names for display.

namespace foundation::StringExtensions {

/// "_maxHealth" gives "Max Health". Throws for fewer than two characters.
std::string DisplayPrivateVarString(std::string_view privateName);
/// "maxHealth" gives "max Health".
std::string DisplayCamelCaseString(std::string_view camelCase);
/// Throws for an empty text.
std::string FirstCharToUpper(std::string_view input);

} // namespace foundation::StringExtensions
