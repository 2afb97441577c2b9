#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/inspector.h"
#include "support/engine_test.h"

/// A canvas on a 540×960 screen, so two canvas units to a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { SilenceButtons(); }

    /// The kit's buttons sound and vibrate through components of the game, which the engine's tests do not have.
    static void SilenceButtons() { Content::Define("templates/ui/kit/click_feedback.json", "{}"); }

    void Build(const std::string& children) {
        canvas = Spawn(R"({"extends": "ui/kit/canvas", "children": [)" + children + "]}");
        RunFrames();
    }

    template <class T = RectTransform>
    T& Get(std::string_view name) {
        return *PartOf<T>(canvas->GetTransform().Find(name)->GetObject());
    }

    Rect BoundsOf(std::string_view name) { return Get(name).WorldBounds(); }

    void Tap(std::string_view name) {
        Inspector::Tap(name);
        RunFrames(2);
    }

    void Finger(ETouchPhase phase, Vector2 position) {
        Input::FeedTouch(phase, position);
        RunFrames();
    }

    Ref<GameObject> canvas;
};

MATCHER_P4(Covers, x, y, width, height, "") {
    *result_listener << fmt::format("at {} {}, {} by {}", arg.x, arg.y, arg.width, arg.height);
    return Math::Distance(arg.Min(), Vector2(x, y)) < 0.01f &&
           Math::Distance(arg.Size(), Vector2(width, height)) < 0.01f;
}
