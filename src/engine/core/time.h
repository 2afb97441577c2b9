#pragma once

#include <cstdint>

/// The application's clocks, in seconds. Inside a physics step, Now and Delta are those of the step.
namespace engine::Time {

float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
/// Since launch, stalls and suspended time included. It advances once a frame.
double RealNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

float StepLength();
void SetStepLength(float seconds);

/// For the frame loop.
void BeginFrame(float realDelta);
/// Enters the next physics step that is due, or leaves the last one and returns false.
bool NextStep();

} // namespace engine::Time
