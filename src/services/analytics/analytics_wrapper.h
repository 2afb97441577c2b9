#pragma once

#include "services/analytics/analytic.h"
#include "services/analytics/revenue_event_data.h"

namespace services {

/// Turns the game's events into the calls of one analytics service.
class IAnalyticsWrapper {
public:
    /// The service's one bit.
    virtual EAnalytic GetAnalytic() const = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackEvent(const std::string& eventName, const EventDataList& eventData) = 0;
    virtual void TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList& advancedEventData) = 0;
    virtual void TrackIapRevenue(const IapRevenueAnalyticsEventData& data) = 0;
    virtual void FlushBuffer() = 0;

protected:
    ~IAnalyticsWrapper() = default;
};

class ISdkInitializer;

/// Warns of every operation that the subclass's service does not support.
class BaseAnalyticsWrapper : public Object, public IAnalyticsWrapper {
public:
    EAnalytic GetAnalytic() const override { return _analytic; }
    void TrackEvent(const std::string&) override { WarnNotImplemented("TrackEvent"); }
    void TrackEvent(const std::string&, const EventDataList&) override { WarnNotImplemented("TrackEvent"); }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&, const EventDataList&) override {
        WarnNotImplemented("TrackAdvRevenue");
    }
    void TrackIapRevenue(const IapRevenueAnalyticsEventData&) override { WarnNotImplemented("TrackIapRevenue"); }
    void FlushBuffer() override { WarnNotImplemented("FlushBuffer"); }

protected:
    BaseAnalyticsWrapper(EAnalytic analytic, std::string_view typeName, const ISdkInitializer& initializer)
        : _analytic(analytic), _typeName(typeName), _initializer(initializer) {}

    bool IsStarted() const;
    /// Logs the warning when the service has not started.
    bool CheckStarted(std::string_view warning) const;

private:
    /// Each service supports only some operations; a call to another is logged, by design, and otherwise ignored.
    void WarnNotImplemented(std::string_view operation) const;

    EAnalytic _analytic;
    std::string_view _typeName;
    const ISdkInitializer& _initializer;

    ENGINE_CLASS(BaseAnalyticsWrapper, (IAnalyticsWrapper))
};

} // namespace services
