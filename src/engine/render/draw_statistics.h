#pragma once

namespace engine {

/// What one frame asked of the graphics driver.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    int programBinds = 0;
    int textureBinds = 0;
    /// Capabilities switched on or off.
    int switches = 0;
    /// Work beyond drawing, which a frame in play should not have to do.
    int programsBuilt = 0;
    int textureUploads = 0;
    int meshUploads = 0;

    DrawStatistics& operator+=(const DrawStatistics& other) {
        drawCalls += other.drawCalls;
        triangles += other.triangles;
        programBinds += other.programBinds;
        textureBinds += other.textureBinds;
        switches += other.switches;
        programsBuilt += other.programsBuilt;
        textureUploads += other.textureUploads;
        meshUploads += other.meshUploads;
        return *this;
    }
};

} // namespace engine
