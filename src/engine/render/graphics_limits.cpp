/*
 * Answers questions about the driver by asking the current OpenGL context.
 */
#include "engine/render/graphics_limits.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace engine {

int GraphicsLimits::ShaderLevel() {
    // Stays 0 if the query writes nothing, which gives the lowest level, 35. A minor version above
    // 1 gives 50.
    GLint minorVersion = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    return minorVersion == 0 ? 35 : minorVersion == 1 ? 45 : 50;
}

bool GraphicsLimits::SupportsTextureFormat(std::string_view format) {
    if (format == "ASTC") return SDL_GL_ExtensionSupported("GL_KHR_texture_compression_astc_ldr");
    if (format == "DXT") return SDL_GL_ExtensionSupported("GL_EXT_texture_compression_s3tc");
    // OpenGL ES 3 always has these.
    return format == "RGBA32" || format == "ETC2";
}

} // namespace engine
