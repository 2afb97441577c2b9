/*
 * Registers a draw handler once at creation and shows the frame's time, draw calls and triangles
 * from it, checking visibility on every call.
 */
#include "foundation/profiler/profiler_overlay.h"

#include "engine/render/graphics.h"
#include "engine/ui/gui/gui.h"

namespace foundation {

ENGINE_REGISTER(ProfilerOverlay)

namespace {

/// Below the developer panel, and narrow enough for the tallest phones.
constexpr Rect AREA{10, 545, 240, 50};

} // namespace

void ProfilerOverlay::OnCreate() { Gui::Drawing().Add(this, &ProfilerOverlay::Draw); }

void ProfilerOverlay::Draw() const {
    if (!_isVisible || !IsActiveAndEnabled()) return;
    const DrawStatistics drawn = Graphics::Statistics();
    const Gui::Area area(AREA);
    const Gui::Box box;
    const Gui::Row row;
    // Seconds become milliseconds, so 0.0167 reads 16.7 ms; the unscaled delta ignores a slowed
    // game.
    Gui::Label(fmt::format("{:.1f} ms", Time::UnscaledDelta() * 1000));
    Gui::Label(fmt::format("{} draw calls", drawn.drawCalls));
    Gui::Label(fmt::format("{} triangles", drawn.triangles));
}

} // namespace foundation
