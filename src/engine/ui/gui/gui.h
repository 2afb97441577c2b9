#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

/// Immediate-mode controls for developers' tools, drawn over everything else. Lengths are design units, with y down.
/// Controls stack from the top of the innermost Area, and exist only inside a handler of Drawing().
namespace engine::Gui {

/// Raised once a frame, whether or not the frame is drawn.
Event<>& Drawing();
/// Pixels per design unit.
void SetScale(float scale);

/// A region of the enclosing area, or of the screen, for as long as the object lives.
struct [[nodiscard]] Area {
    explicit Area(const Rect& rect, bool isOpaque = false);
    Area(const Area&) = delete;
    ~Area();
};

/// A column on a dark backing.
struct [[nodiscard]] Box {
    Box();
    Box(const Box&) = delete;
    ~Box();
};

/// Controls side by side, sharing the width equally.
struct [[nodiscard]] Row {
    Row();
    Row(const Row&) = delete;
    ~Row();
};

/// The rest of the area's height, with a vertical scroll bar. A width of 0 takes all there is.
struct [[nodiscard]] ScrollView {
    explicit ScrollView(Vector2& position, float width = 0);
    ScrollView(const ScrollView&) = delete;
    ~ScrollView();

private:
    Vector2& _position;
};

/// Greys the controls and makes them deaf.
struct [[nodiscard]] Disabled {
    explicit Disabled(bool isDisabled = true);
    Disabled(const Disabled&) = delete;
    ~Disabled();
};

void Label(std::string_view text, Color color = Color::White);
/// True in the frame of the click.
bool Button(std::string_view text);
bool Button(const Rect& rect, std::string_view text);
bool InvisibleButton(const Rect& rect);

// These return the value that the player leaves them with.

bool Toggle(bool isOn, std::string_view text);
float Slider(float value, float min, float max);
int SelectionGrid(int selected, std::span<const std::string> texts, int columns);

} // namespace engine::Gui
