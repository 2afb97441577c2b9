#pragma once

#include <string_view>

#include "engine/assets/field_reader.h"

namespace engine {

/// A number that content gives and the check holds within bounds that no author means to leave. `Bounds` states them
/// once, with the reason, for every field of its kind:
/// `static constexpr T LEAST, MOST; static constexpr std::string_view NAME, REASON;`
template <class Bounds>
class Bounded {
public:
    using Value = std::remove_cvref_t<decltype(Bounds::MOST)>;

    Bounded() = default;
    Bounded(Value value) : _value(value) {}

    operator Value() const { return _value; }

    void Read(const Json& json, FieldReader& reader) {
        ReadValue(json, _value, reader);
        if (!Content::IsChecking()) return;
        reader.Note(Bounds::NAME, json, Json(Bounds::MOST + (Bounds::MOST - Bounds::LEAST)));
        Require(_value >= Bounds::LEAST && _value <= Bounds::MOST,
                fmt::format("{} is {}, outside {} to {}: {}", Bounds::NAME, _value, Bounds::LEAST, Bounds::MOST,
                            Bounds::REASON));
    }

private:
    Value _value{};
};

} // namespace engine
