#include "engine/system/haptics.h"

#include <SDL2/SDL.h>

namespace engine::Haptics {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

/// In the order of EHapticPreset.
constexpr Rumble PRESETS[] = {{0.45f, 20}, {0.7f, 120}, {0.85f, 200}, {1.0f, 320}, {0.3f, 40},
                              {0.6f, 70},  {1.0f, 140}, {1.0f, 35},   {0.25f, 140}};
constexpr Rumble PLAIN{1.0f, 400};

SDL_Haptic* motor = nullptr;

/// SDL closes the motor with the window, so it is looked for again whenever the subsystem is down.
SDL_Haptic* Motor() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    if (SDL_WasInit(SDL_INIT_HAPTIC)) return motor;
    motor = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (motor && SDL_HapticRumbleInit(motor) != 0) {
        SDL_HapticClose(motor);
        motor = nullptr;
    }
    return motor;
}

void Run(Rumble rumble) {
    if (SDL_Haptic* device = Motor()) SDL_HapticRumblePlay(device, rumble.strength, rumble.milliseconds);
}

} // namespace

bool IsSupported() { return Motor() != nullptr; }

void Play(EHapticPreset preset) {
    if (preset != EHapticPreset::None) Run(PRESETS[static_cast<int>(preset)]);
}

void Vibrate() { Run(PLAIN); }

} // namespace engine::Haptics
