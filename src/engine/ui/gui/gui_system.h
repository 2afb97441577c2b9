#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

struct ImGuiContext;

namespace engine {

class DrawList2D;
class Texture;

/// An open area, box, row or scroll view.
struct GuiGroup {
    float cellWidth = 0;
    bool isRow = false;
    int count = 0;
};

/// A label or a control of the latest pass, for the Inspector.
struct GuiControl {
    std::string text;
    /// In screen pixels; none while it is scrolled out of sight.
    std::optional<Vector2> point;
};

/// Runs the immediate-mode pass over this frame's input and hands its triangles to the renderer.
/// It costs nothing until something subscribes.
class GuiSystem {
public:
    Event<> Drawing;

    GuiSystem();
    ~GuiSystem();

    void Update();
    void Draw(DrawList2D& list) const;

    float Scale() const { return _scale; }
    void SetScale(float scale);
    /// Keeps new touches from the canvases until the next pass.
    void CoverScreen() { _coversScreen = true; }
    bool CoversScreen() const { return _coversScreen; }
    std::vector<GuiGroup>& Groups() { return _groups; }
    /// Lists the item that was drawn last.
    void NoteControl(std::string_view text);
    const std::vector<GuiControl>& Controls() const { return _controls; }

private:
    void CreateContext();
    void FeedInput() const;

    ImGuiContext* _context = nullptr;
    std::unique_ptr<Texture> _fontTexture;
    std::vector<GuiGroup> _groups;
    std::vector<GuiControl> _controls;
    float _scale = 1;
    bool _hasRun = false;
    bool _coversScreen = false;
};

} // namespace engine
