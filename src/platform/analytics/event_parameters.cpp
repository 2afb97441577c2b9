/*
 * Keeps an event's parameters as a list, in which Set adds a new key at the end or replaces the
 * value of a known one, and turns values into JSON or text.
 */
#include "platform/analytics/event_parameters.h"

#include "engine/core/format.h"

namespace platform {

namespace {

/// Room for the parameters of nearly every event, taken at once rather than doubling from one.
constexpr size_t USUAL_COUNT = 16;

} // namespace

void EventParameters::Set(std::string_view key, ParameterValue value) {
    if (_parameters.empty()) _parameters.reserve(USUAL_COUNT);
    const auto found = std::ranges::find(_parameters, key, &Parameter::key);
    if (found == _parameters.end()) {
        _parameters.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void EventParameters::SetUnlessEmpty(std::string_view key, const std::string& text) {
    // An empty text leaves a value set earlier under the key in place.
    if (!text.empty()) Set(key, text);
}

// The pointer leads into the list, so a later Set may overwrite what it points at or, by growing
// the list, leave it dangling.
const ParameterValue* EventParameters::Find(std::string_view key) const {
    const auto found = std::ranges::find(_parameters, key, &Parameter::key);
    return found == _parameters.end() ? nullptr : &found->value;
}

Json EventParameters::AsJson() const {
    Json json = Json::EmptyObject();
    for (const auto& [key, value] : _parameters) {
        json.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return json;
}

std::string TextOf(const ParameterValue& value) {
    return std::visit([](const auto& held) { return ToText(held); }, value);
}

} // namespace platform
