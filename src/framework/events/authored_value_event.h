/*
 * Runs its authored steps first and then passes the value to its own listeners; reading and
 * copying concern the steps alone.
 */
#pragma once

#include "engine/scene/authored_event.h"
#include "prelude.h"

namespace framework {

/// An AuthoredEvent whose listeners get a value.
template <class T>
class AuthoredValueEvent : public Event<T> {
public:
    void operator()(T value) const {
        m_Steps();
        // Qualified, since a plain call would come back to this operator and recurse.
        Event<T>::operator()(value);
    }

    void Read(const Json& json, FieldReader& reader) { m_Steps.Read(json, reader); }
    void CopyFrom(const AuthoredValueEvent& original, const CopyMap& copies) {
        m_Steps.CopyFrom(original.m_Steps, copies);
    }

private:
    AuthoredEvent m_Steps;
};

using SimpleBoolEvent = AuthoredValueEvent<bool>;

} // namespace framework
