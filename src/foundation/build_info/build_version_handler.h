#pragma once

#include <string>

#include "prelude.h"

/// The version label of the loading and settings screens.

namespace foundation::BuildVersionHandler {

inline constexpr std::string_view BUILD_INFO_FILE_NAME = "build_info.json";

/// Built on first use; empty when the build information is missing or damaged.
const std::string& PrettyVersion();
/// Builds the label anew.
void Boostrap();
/// Where the build writes the file.
std::string FullBuildVersionInfoFilePath();

} // namespace foundation::BuildVersionHandler
