#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// What the build says of itself.
struct BuildVersionInfo {
    /// Reads an MS-NRBF stream of this one record, and throws for anything else.
    static BuildVersionInfo Parse(std::string_view bytes);

    std::string Version;
    std::string IOsBundle;
    std::string AndroidBundle;
    std::string CurrentVersion;
    /// One character.
    std::string Postfix;
    std::string PostfixReason;
};

} // namespace foundation
