/*
 * Holds the plain data that AnimatorController loads and hands on for compiling: clips,
 * parameters, and layers of states with their transitions. States, clips and parameters refer to
 * one another by name here; AnimatorGraph::Compile resolves those names for the graph.
 */
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/describe.h"

#include <optional>
#include <string>
#include <vector>

// An animator graph as content writes it; docs/content.md explains the fields.
namespace engine {

enum class EParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM(EParameterType, Float, Int, Bool, Trigger)

struct ParameterRecord {
    std::string name;
    EParameterType type = EParameterType::Float;
    float value = 0;

    ENGINE_RECORD(ParameterRecord, (name, type, value))
};

struct TransitionRecord {
    std::string to;
    // All of these must hold at once. The list may be empty only if there is an exit time.
    std::vector<std::string> when;
    // Counted in plays of the state's clip: 0.5 is halfway through, 1 its end.
    std::optional<float> exitTime;
    // Length of the fade in seconds; 0 cuts at once.
    float duration = 0;

    ENGINE_RECORD(TransitionRecord, (to, when, exitTime, duration))
};

struct StateRecord {
    std::string name;
    bool empty = false;
    std::string clip;
    std::vector<std::string> clips;
    // Its value, rounded, picks one of the clips when the state is entered.
    std::string clipParameter;
    float speed = 1;
    std::string speedParameter;
    std::vector<TransitionRecord> transitions;

    ENGINE_RECORD(StateRecord, (name, empty, clip, clips, clipParameter, speed, speedParameter, transitions))
};

struct LayerRecord {
    float weight = 1;
    std::vector<std::string> mask;
    std::vector<TransitionRecord> anyState;
    // The first is where the layer starts.
    std::vector<StateRecord> states;

    ENGINE_RECORD(LayerRecord, (weight, mask, anyState, states))
};

struct CurveRecord {
    std::string node = ".";
    EAnimatedProperty property = EAnimatedProperty::Position;
    /// Eases in and out between keys.
    bool smooth = false;
    std::vector<std::vector<float>> keys;

    ENGINE_RECORD(CurveRecord, (node, property, smooth, keys))
};

struct EventRecord {
    float time = 0;
    std::string name;

    ENGINE_RECORD(EventRecord, (time, name))
};

struct ClipRecord {
    std::string name;
    bool loop = false;
    std::vector<CurveRecord> curves;
    std::vector<EventRecord> events;

    ENGINE_RECORD(ClipRecord, (name, loop, curves, events))
};

} // namespace engine
