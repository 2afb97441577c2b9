#pragma once

#include <string_view>

/// What the graphics driver can do. Ask only while a window is open.

namespace engine::GraphicsLimits {

/// Ten times the shader model: 35 for OpenGL ES 3.0, 45 for 3.1 and 50 for 3.2.
int ShaderLevel();
/// "RGBA32", "ETC2", "ASTC" or "DXT"; false for any other name.
bool SupportsTextureFormat(std::string_view format);

} // namespace engine::GraphicsLimits
