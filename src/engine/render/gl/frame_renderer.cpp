#include "engine/render/gl/frame_renderer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_state.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/program.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"
#include "engine/render/static_scenery.h"
#include "engine/render/volume.h"

#include <algorithm>

namespace engine {
namespace {

void BindWindow(Vector2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    BoundState::DrawInto(false);
    glViewport(0, 0, size.x, size.y);
}

/// Whether every camera draws into the picture, not only those under effects.
bool IsAlwaysIndirect(const QualityLevel& quality) { return quality.antiAliasing > 0 || quality.resolutionScale != 1; }

/// A listed mix as this quality may draw it too: a skin moved by four bones, and into the picture where every camera
/// draws there.
std::vector<DrawState> AtQuality(const DrawState& listed, const QualityLevel& quality) {
    std::vector<DrawState> states{listed};
    if (quality.fourBones && (listed.features & ShaderFeature::Skinned)) {
        states.push_back(listed);
        states.back().features |= ShaderFeature::FourBones;
    }
    if (IsAlwaysIndirect(quality)) {
        for (size_t index = 0, listedCount = states.size(); index < listedCount; ++index) {
            if (states[index].intoPicture) continue;
            states.push_back(states[index]);
            states.back().intoPicture = true;
        }
    }
    return states;
}

bool WantsEffects(const Camera* base) {
    const auto wants = [](const Camera* camera) { return camera && camera->HasPostProcessing(); };
    return wants(base) || std::ranges::any_of(base->Stack(), wants);
}

} // namespace

DrawStatistics FrameRenderer::Draw(Vector2Int size, const QualityLevel& quality, const DrawList2D& interface) {
    for (StaticScenery* scenery : Global<RenderScene>().sceneries) scenery->Merge();
    SortCameras();
    DrawToScreen(size, quality);
    _isInterfaceWhole = _flat.Draw(interface, size);
    return _device.TakeStatistics();
}

void FrameRenderer::BeginWarmUp() {
    _nextState = 0;
    _nextVariant = 0;
    _renderersToWarm = CameraPass::LoadedRenderers();
    _nextRenderer = 0;
    _warmedUp = {};
}

bool FrameRenderer::WarmUp(Vector2Int size, const QualityLevel& quality, int newMixes) {
    const DrawStatistics unfinished = _device.TakeStatistics();
    BoundState::MeetDraws(true);
    for (StaticScenery* scenery : Global<RenderScene>().sceneries) scenery->Merge();
    // What play was seen to draw, in every target, and then each renderer as it is drawn now, so that its textures and
    // meshes go to the driver too and what the list lacks is still readied: into the window, and into the picture
    // where every camera draws there. Under effects alone, what goes into the picture is what the list holds.
    const std::vector<DrawState>& states = DrawStates::Current().States();
    WarmUpStates(size, quality, newMixes);
    const MeshPass::Options options{RenderPipeline::Current().LayersOnTop().bits, quality.fourBones};
    const size_t count = _renderersToWarm.size();
    const size_t targets = IsAlwaysIndirect(quality) ? 2 : 1;
    const auto isEnough = [newMixes] { return BoundState::NewDrawsMet() >= newMixes; };
    while (_nextState == states.size() && _nextRenderer < targets * count && !isEnough()) {
        const bool isIntoPicture = _nextRenderer >= count;
        if (isIntoPicture) {
            BindPicture(size, quality);
        } else {
            BindWindow(size);
        }
        _nextRenderer +=
            _cameras.WarmUp(std::span(_renderersToWarm).subspan(_nextRenderer % count, count - _nextRenderer % count),
                            options, isEnough);
    }
    const bool isOver = _nextState == states.size() && _nextRenderer >= targets * count;
    if (isOver) {
        WarmUpEffects(size, quality);
        _renderersToWarm.clear();
    }
    BoundState::MeetDraws(false);
    _warmedUp += _device.TakeStatistics();
    _device.Add(unfinished);
    return isOver;
}

float FrameRenderer::WarmUpProgress() const {
    const size_t states = DrawStates::Current().States().size();
    // The renderers are let go of once it is over.
    if (_nextState == states && _renderersToWarm.empty()) return 1;
    // The list is what the driver builds for; the renderers, drawn with mixes that it has met by then, count as one
    // more of its entries.
    return static_cast<float>(_nextState) / static_cast<float>(states + 1);
}

void FrameRenderer::WarmUpStates(Vector2Int size, const QualityLevel& quality, int newMixes) {
    const std::vector<DrawState>& states = DrawStates::Current().States();
    const auto ready = [&](const DrawState& state) {
        if (BoundState::HasMet(state)) return;
        if (state.intoPicture) {
            BindPicture(size, quality);
        } else {
            BindWindow(size);
        }
        Guarded([&] { _standIns.Draw(state); });
    };
    for (; _nextState < states.size(); ++_nextState, _nextVariant = 0) {
        const std::vector<DrawState> variants = AtQuality(states[_nextState], quality);
        for (; _nextVariant < variants.size(); ++_nextVariant) {
            if (BoundState::NewDrawsMet() >= newMixes) return;
            ready(variants[_nextVariant]);
        }
    }
}

void FrameRenderer::WarmUpEffects(Vector2Int size, const QualityLevel& quality) {
    // The copy samples the picture as its size has it, whatever size the list was recorded at.
    for (const float glitch : {0.0f, 1.0f}) {
        BindPicture(size, quality);
        DrawVignette(Color::Black);
        CopyToWindow(size, PostEffects{.glitch = glitch});
    }
    DrawVignette(Color::Black);
}

void FrameRenderer::BindPicture(Vector2Int size, const QualityLevel& quality) {
    const Vector2Int scaled(Vector2(size) * quality.resolutionScale + 0.5f);
    if (!_picture || _picture->Size() != scaled) _picture = std::make_unique<Texture>(scaled.x, scaled.y);
    _picture->BeginDrawing(quality.antiAliasing);
}

Picture FrameRenderer::Read(Vector2Int size) const {
    std::vector<Color32> bottomUp(static_cast<size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Picture picture{size.x, size.y};
    for (int row = size.y - 1; row >= 0; --row) {
        for (const Color32 pixel : std::span(bottomUp).subspan(static_cast<size_t>(row) * size.x, size.x)) {
            picture.pixels.emplace_back(pixel.r, pixel.g, pixel.b, 255);
        }
    }
    return picture;
}

void FrameRenderer::SortCameras() {
    _screenCameras.clear();
    for (const Camera* camera : Global<RenderScene>().cameras) {
        if (camera->RenderType() != ECameraRenderType::Base) continue;
        _screenCameras.insert(std::ranges::upper_bound(_screenCameras, camera->Depth(), {}, &Camera::Depth), camera);
    }
    // Whatever lies under a camera that clears the colour would only be painted over.
    const auto topmostClear = std::find_if(_screenCameras.rbegin(), _screenCameras.rend(),
                                           [](const Camera* camera) { return camera->ClearsColor(); });
    if (topmostClear != _screenCameras.rend()) _screenCameras.erase(_screenCameras.begin(), topmostClear.base() - 1);
}

void FrameRenderer::DrawToScreen(Vector2Int size, const QualityLevel& quality) {
    // Stacks above the last one that asks for effects are drawn after them.
    const std::span<const Camera* const> all(_screenCameras);
    const auto lastAffected = std::find_if(all.rbegin(), all.rend(), WantsEffects);
    const bool isAffected = lastAffected != all.rend();
    const PostEffects effects = isAffected ? PostEffects::Blended() : PostEffects{};
    const auto below = all.first(isAffected ? all.rend() - lastAffected : all.size());

    const Vector2Int scaled(Vector2(size) * quality.resolutionScale + 0.5f);
    const bool isIndirect = !all.empty() && (scaled != size || quality.antiAliasing > 0 || effects.NeedsCopy());
    if (isIndirect) {
        BindPicture(size, quality);
    } else {
        BindWindow(size);
    }
    if (all.empty() || !all.front()->ClearsColor()) _device.Clear(Color::Black);
    DrawStacks(below, quality);
    DrawVignette(effects.vignette);
    if (isIndirect) CopyToWindow(size, effects);
    DrawStacks(all.subspan(below.size()), quality);
}

void FrameRenderer::DrawStacks(std::span<const Camera* const> bases, const QualityLevel& quality) {
    const MeshPass::Options options{RenderPipeline::Current().LayersOnTop().bits, quality.fourBones};
    for (const Camera* base : bases) {
        _cameras.BeginStack(*base);
        _cameras.Draw(*base, options);
        for (const Camera* overlay : base->Stack()) {
            if (overlay && overlay->IsStacked()) _cameras.Draw(*overlay, options);
        }
        _cameras.EndStack(*base);
    }
}

void FrameRenderer::CopyToWindow(Vector2Int size, const PostEffects& effects) {
    _picture->EndDrawing();
    BindWindow(size);
    _post.SetFloat("_Glitch", effects.glitch);
    _post.SetFloat("_Time", Time::UnscaledNow());
    _post.SetFloat("_GrayscalePower", effects.grayscale);
    _post.SetVector("_GrayscaleVector", {effects.grayscaleWeights, 0});
    if (!_post.Use(effects.glitch > 0 ? ShaderFeature::Glitch : 0)) return;
    _picture->Bind();
    BoundState::Enable(GL_DEPTH_TEST, false);
    BoundState::Enable(GL_CULL_FACE, false);
    _device.ClearDepth();
    _device.DrawGeneratedStrip(3);
}

void FrameRenderer::DrawVignette(Color color) {
    constexpr int RING_VERTICES = 50;
    if (color.a <= 0) return;
    _vignette.SetColor("_BaseColor", color);
    if (!_vignette.Use(0)) return;
    BoundState::Enable(GL_DEPTH_TEST, false);
    BoundState::Enable(GL_CULL_FACE, false);
    _device.Composite(Compositing::Alpha);
    _device.DrawGeneratedStrip(RING_VERTICES);
}

} // namespace engine
