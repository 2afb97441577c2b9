#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/layers.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ERenderPass {
    Glitch,
    Grayscale,
    /// Draws some layers over everything in the world.
    RenderObjects,
    Decals,
};
ENGINE_ENUM(ERenderPass, Glitch, Grayscale, RenderObjects, Decals)

/// An optional step of drawing.
struct RenderPass {
    ERenderPass kind = ERenderPass::Glitch;
    std::string name;
    bool active = true;
    LayerMask layers;

    ENGINE_RECORD(RenderPass, (kind, name, active, layers))
};

/// One trade of looks for speed.
struct QualityLevel {
    /// The cameras' share of the window's width and height; the interface always gets all of it.
    float resolutionScale = 1;
    /// Samples a pixel; 0 is off.
    int antiAliasing = 0;
    /// Otherwise a vertex follows only its two heaviest bones.
    bool fourBones = true;

    ENGINE_RECORD(QualityLevel, (resolutionScale, antiAliasing, fourBones))
};

/// The quality levels and the switchable passes, from configs/render_pipeline.json.
class RenderPipeline : public Asset {
public:
    static RenderPipeline& Current();

    /// The first pass of the kind, and of the name when one is given; none when there is no such pass.
    RenderPass* FindPass(ERenderPass kind, std::string_view name = {});
    /// Does nothing when there is no such pass.
    void SetPassActive(ERenderPass kind, bool active, std::string_view name = {});
    bool IsActive(ERenderPass kind) const;
    LayerMask LayersOnTop() const;

    /// Lowest first; a number outside the list gives the nearest level.
    QualityLevel Quality(int level) const;
    int QualityLevelCount() const { return static_cast<int>(_qualityLevels.size()); }

private:
    std::vector<QualityLevel> _qualityLevels;
    std::vector<RenderPass> _passes;

    ENGINE_ASSET(RenderPipeline, (Asset), (_qualityLevels, _passes))
};

} // namespace engine
