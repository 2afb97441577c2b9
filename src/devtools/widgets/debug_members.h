#pragma once

#include <variant>
#include "prelude.h"

namespace devtools {

// The marks that ask for a widget. Without a description it is named after the member.

struct DTButton {
    std::string Description;
    bool IsOnMain = true;
};

struct DTToggle {
    std::string Description;
    bool DefaultValue = false;
    bool IsOnMain = true;
};

struct DTRange {
    std::string Description;
    float DefaultValue = 0;
    float Min = 0;
    float Max = 1;
    bool IsOnMain = true;
};

/// A member without a mark gets no widget, but a binder can still call it by name.
using DebugToolAttribute = std::variant<std::monostate, DTButton, DTToggle, DTRange>;

/// A method, field or property that the widget panel can reach.
struct DebugMember {
    enum class EKind { Method, Field, Property };
    /// Empty when the member takes something that no widget gives.
    using Access = std::variant<std::monostate, Callback<>, Callback<bool>, Callback<float>>;

    template <class Owner, class... Parameters>
    static DebugMember Method(Owner* owner, std::string name, void (Owner::*method)(Parameters...),
                              DebugToolAttribute attribute = {}) {
        return {EKind::Method, std::move(name), std::move(attribute), AccessBy<Parameters...>(owner, method)};
    }

    template <class Owner, class Value>
    static DebugMember Field(Owner* owner, std::string name, Value Owner::* field, DebugToolAttribute attribute = {}) {
        const auto store = [owner, field](Value value) { owner->*field = value; };
        return {EKind::Field, std::move(name), std::move(attribute), AccessBy<Value>(owner, store)};
    }

    template <class Owner, class Value>
    static DebugMember Property(Owner* owner, std::string name, void (Owner::*setter)(Value),
                                DebugToolAttribute attribute = {}) {
        return {EKind::Property, std::move(name), std::move(attribute), AccessBy<Value>(owner, setter)};
    }

    EKind kind;
    std::string name;
    DebugToolAttribute attribute;
    Access access;

private:
    template <class... Parameters, class Owner, class Function>
    static Access AccessBy(Owner* owner, Function function) {
        if constexpr (std::is_constructible_v<Access, std::in_place_type_t<Callback<Parameters...>>>) {
            return Callback<Parameters...>(owner, function);
        } else {
            return {};
        }
    }
};

/// A component that offers some of its members to the widget panel.
class IDebugMembers {
public:
    virtual std::vector<DebugMember> DebugMembers() = 0;

protected:
    virtual ~IDebugMembers() = default;
};

/// Content's way to name such a member.
struct DebugCall {
    Ref<IDebugMembers> Target;
    std::string Member;

    ENGINE_RECORD(DebugCall, (Target, Member))
};

} // namespace devtools
