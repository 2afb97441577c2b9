/*
 * Joins two kinds of reaction to one event: steps that content lists, which switch objects on or
 * off, and handlers that code adds. Read and CopyFrom deal with the steps alone, so code has to
 * add its listeners to each copy itself.
 */
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace engine {

/// An event to which content can add steps: `[{"activate": "Sparks"}, {"deactivate": "Lamp"}]`. They run first.
class AuthoredEvent {
public:
    template <class Receiver, class Handler>
    void Add(Receiver* receiver, Handler handler) {
        _listeners.Add(receiver, std::move(handler));
    }
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        _listeners.Remove(receiver, method);
    }

    void operator()() const;

    void Read(const class Json& json, class FieldReader& reader);
    void CopyFrom(const AuthoredEvent& original, const class CopyMap& copies);

private:
    // Either may be empty; with both set, activation comes first.
    struct Step {
        Ref<GameObject> activate;
        Ref<GameObject> deactivate;

        ENGINE_RECORD(Step, (activate, deactivate))
    };

    std::vector<Step> _steps;
    Event<> _listeners;
};

} // namespace engine
