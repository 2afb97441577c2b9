#pragma once

#include "platform/analytics/event_parameters.h"

namespace services {

using platform::EventParameters;

/// A record that adds its keys to an analytics event.
class IAnalyticsEventData {
public:
    virtual void GetData(EventParameters& data) const = 0;

protected:
    ~IAnalyticsEventData() = default;
};

/// Event data that can describe itself.
class BaseAnalyticsEventData : public IAnalyticsEventData {
public:
    /// One line for each key.
    std::string ToString() const;

protected:
    ~BaseAnalyticsEventData() = default;
};

/// Marks the records that AnalyticsEventsDataSaver may keep.
class ISerializedAnalyticsEventData {};

/// The records of one event, which last for the call. Null entries are skipped.
using EventDataList = std::vector<const IAnalyticsEventData*>;

namespace AnalyticsEventsExtensions {

/// A later record overwrites the keys of an earlier one.
EventParameters GetData(const EventDataList& eventData);

template <class T>
const T* TryGetEventData(const EventDataList& eventData) {
    for (const IAnalyticsEventData* each : eventData) {
        if (const auto* found = dynamic_cast<const T*>(each)) return found;
    }
    return nullptr;
}

} // namespace AnalyticsEventsExtensions

} // namespace services
