/*
 * Stores a value together with the one before it and tells listeners about changes. Every write
 * goes through SetAndDontUpdate, which shifts the old value and applies the filter; Set and
 * SetAndForceUpdate differ only in when they announce the result. The initial value skips the
 * filter.
 */
#pragma once

#include <functional>

#include "prelude.h"

namespace framework {

/// Holds one value and announces its changes.
template <class T>
class Value {
public:
    /// Gives the value to store.
    using Filter = std::function<T(const T& previousValue, const T& newValue)>;

    Value() = default;
    explicit Value(T initialValue) : m_CurrentValue(initialValue), m_PreviousValue(initialValue) {}

    template <class Owner, class Listener>
    void AddChangeListener(Owner* owner, Listener listener) {
        m_Set.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveChangeListener(Owner* owner, Method method) {
        m_Set.Remove(owner, method);
    }
    void SetFilter(Filter filter) { m_Filter = std::move(filter); }

    const T& Get() const { return m_CurrentValue; }
    /// The value before the latest Set, even if that changed nothing.
    const T& GetPreviousValue() const { return m_PreviousValue; }
    const T& Val() const { return m_CurrentValue; }
    const T& PrevVal() const { return m_PreviousValue; }

    /// An empty reference is not even another empty one.
    bool Is(const T& value) const {
        // Only types with operator-> get the emptiness test; plain numbers, for which 0 is a
        // proper value, skip it.
        if constexpr (requires { m_CurrentValue.operator->(); }) {
            if (!m_CurrentValue) return false;
        }
        return m_CurrentValue == value;
    }

    // Compares what the filter let through: with a cap of 10, Set(20) on 5 stores and announces
    // 10, while a following Set(30) stores 10 again and stays silent.
    void Set(T value) {
        SetAndDontUpdate(std::move(value));
        if (m_CurrentValue != m_PreviousValue) m_Set(m_CurrentValue);
    }

    void SetAndForceUpdate(T value) {
        SetAndDontUpdate(std::move(value));
        m_Set(m_CurrentValue);
    }

    void SetAndDontUpdate(T value) {
        m_PreviousValue = std::exchange(m_CurrentValue, std::move(value));
        if (m_Filter) m_CurrentValue = m_Filter(m_PreviousValue, m_CurrentValue);
    }

private:
    Event<T> m_Set;
    Filter m_Filter;
    T m_CurrentValue{};
    T m_PreviousValue{};
};

} // namespace framework
