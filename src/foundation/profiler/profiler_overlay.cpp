#include "foundation/profiler/profiler_overlay.h"

#include "engine/render/graphics.h"
#include "engine/ui/gui/gui.h"

namespace foundation {

ENGINE_REGISTER(ProfilerOverlay)

namespace {

constexpr Rect AREA{260, 10, 130, 80};

} // namespace

void ProfilerOverlay::OnCreate() { Gui::Drawing().Add(this, &ProfilerOverlay::Draw); }

void ProfilerOverlay::Draw() const {
    if (!_isVisible || !IsActiveAndEnabled()) return;
    const DrawStatistics drawn = Graphics::Statistics();
    const Gui::Area area(AREA);
    const Gui::Box box;
    Gui::Label(fmt::format("{:.1f} ms", Time::UnscaledDelta() * 1000));
    Gui::Label(fmt::format("{} draw calls", drawn.drawCalls));
    Gui::Label(fmt::format("{} triangles", drawn.triangles));
}

} // namespace foundation
