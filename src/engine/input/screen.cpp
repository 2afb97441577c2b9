/*
 * Keeps one global record of the display's size, insets and resolution, which the getters read
 * afresh on each call. Only a change of size raises `resized`; new insets or dots per inch are
 * stored silently.
 */
#include "engine/input/screen.h"

#include "engine/core/global.h"

namespace engine::Screen {
namespace {

struct Display {
    Vector2Int size{540, 960};
    Vector4 insets{0};
    float dpi = 0;
    Event<> resized;
};

} // namespace

Vector2 Size() { return Global<Display>().size; }
int Width() { return Global<Display>().size.x; }
int Height() { return Global<Display>().size.y; }
Rect Area() { return Rect::FromMinMax(Vector2(0), Size()); }

Rect SafeArea() {
    const Vector4 insets = Global<Display>().insets;
    return Rect::FromMinMax({insets.x, insets.y}, Size() - Vector2(insets.z, insets.w));
}

float Dpi() { return Global<Display>().dpi; }
Event<>& Resized() { return Global<Display>().resized; }

void Resize(int width, int height) {
    Display& display = Global<Display>();
    // At least one pixel each way, so 0 by 0 becomes 1 by 1.
    const Vector2Int size(Math::Max(width, 1), Math::Max(height, 1));
    if (size == display.size) return;
    display.size = size;
    // Raised after the size is stored, so that listeners read the new one.
    display.resized();
}

void SetSafeInsets(Vector4 insets) { Global<Display>().insets = insets; }
void SetDpi(float dpi) { Global<Display>().dpi = dpi; }

} // namespace engine::Screen
