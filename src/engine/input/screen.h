#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The display, in pixels from its bottom left corner. It has a size with or without a window.
namespace engine::Screen {

Vector2 Size();
int Width();
int Height();
Rect Area();
/// The part that no notch, corner or system bar covers.
Rect SafeArea();
/// Dots per inch; 0 when unknown.
float Dpi();

Event<>& Resized();

void Resize(int width, int height);
/// Left, bottom, right and top.
void SetSafeInsets(Vector4 insets);
void SetDpi(float dpi);

} // namespace engine::Screen
