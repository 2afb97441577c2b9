#pragma once

#include <map>
#include <variant>

#include "prelude.h"

namespace platform {

using ParameterValue = std::variant<bool, int64_t, float, double, std::string>;
/// Whole amounts by currency.
using Balance = std::map<std::string, int64_t>;

/// Typed values by name, in the order in which the names were first set.
class EventParameters {
public:
    struct Parameter {
        std::string key;
        ParameterValue value;
    };

    EventParameters() = default;
    EventParameters(std::initializer_list<Parameter> parameters) : _parameters(parameters) {}

    void Set(std::string_view key, ParameterValue value);
    /// Leaves the key out for an empty text.
    void SetUnlessEmpty(std::string_view key, const std::string& text);
    const ParameterValue* Find(std::string_view key) const;

    auto begin() const { return _parameters.begin(); }
    auto end() const { return _parameters.end(); }

    Json AsJson() const;

private:
    std::vector<Parameter> _parameters;
};

/// Booleans read "True" and "False".
std::string TextOf(const ParameterValue& value);

} // namespace platform
