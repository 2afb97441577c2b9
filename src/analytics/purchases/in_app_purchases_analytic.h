/*
 * Declares the purchase record with its action and the functions that report a purchase: the stage
 * functions differ only in the action they pass on, while TrackIapRevenue also reports the revenue
 * itself.
 */
#pragma once

#include "platform/billing/product.h"
#include "services/analytics/revenue_event_data.h"

namespace analytics {

/// A purchase, and what has just happened to it.
struct IapD2DAnalyticsEventData final : services::IapRevenueAnalyticsEventData {
    // Takes the purchase by value and moves it into the base, so a temporary need not be copied;
    // the action's text is copied, so the view need not outlive the call.
    IapD2DAnalyticsEventData(IapRevenueAnalyticsEventData purchase, std::string_view action)
        : IapRevenueAnalyticsEventData(std::move(purchase)), action(action) {}
    void GetData(services::EventParameters& data) const override;

    std::string action;
};

namespace InAppPurchasesAnalytic {

using platform::Product;

/// Reports the success too.
void TrackIapRevenue(const Product& product, std::string_view type, std::string_view placement);
void TrackIapPurchaseStarted(const Product& product, std::string_view type, std::string_view placement);
void TrackIapPurchaseSucceed(const Product& product, std::string_view type, std::string_view placement);
void TrackIapPurchaseFailed(const Product& product, std::string_view type, std::string_view placement);
void TrackIapPurchaseCanceled(const Product& product, std::string_view type, std::string_view placement);
// Type and action are neighbours of the same C++ type, so swapped arguments still compile.
void TrackD2DIapPurchaseEvent(const Product& product, std::string_view type, std::string_view action,
                              std::string_view placement);

/// The bundle itself, then each item in it.
void TrackIapBundlePayouts(const Product& product, std::string_view placement, int beforeInAppSoftAmount);
void TrackIapBundlePayout(std::string_view productId, const platform::Payout& payout, std::string_view placement,
                          int beforeInAppSoftAmount);

} // namespace InAppPurchasesAnalytic

} // namespace analytics
