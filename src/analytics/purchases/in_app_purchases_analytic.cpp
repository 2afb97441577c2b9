/*
 * Turns the stages of a store purchase into analytics events. Each purchase report copies the
 * product into a revenue record through RevenueOf, and the stage functions add an action to it in
 * TrackD2DIapPurchaseEvent. Bundles are reported apart from that, as items received through
 * CollectorAnalytics.
 */
#include "analytics/purchases/in_app_purchases_analytic.h"

#include "analytics/items/collector_analytics.h"
#include "analytics/levels/level_context.h"
#include "services/purchases/iap_payouts_wrapper.h"

namespace analytics {

void IapD2DAnalyticsEventData::GetData(services::EventParameters& data) const {
    // The base writes its fields first, so the event holds the revenue record and the action
    // together.
    IapRevenueAnalyticsEventData::GetData(data);
    data.Set("action", action);
}

namespace InAppPurchasesAnalytic {
namespace {

services::IapRevenueAnalyticsEventData RevenueOf(const Product& product, std::string_view type,
                                                 std::string_view placement) {
    services::IapRevenueAnalyticsEventData revenue;
    revenue.id = product.definition.id;
    revenue.type = type;
    revenue.title = product.metadata.localizedTitle;
    revenue.currency = product.metadata.isoCurrencyCode;
    revenue.price = product.metadata.localizedPrice;
    revenue.transactionId = product.transactionId;
    revenue.receipt = product.receipt;
    revenue.placement = placement;
    return revenue;
}

} // namespace

void TrackIapRevenue(const Product& product, std::string_view type, std::string_view placement) {
    const services::IapRevenueAnalyticsEventData revenue = RevenueOf(product, type, placement);
    Analytic::TrackIapRevenue(revenue, EAnalytic::APPSFLYER | EAnalytic::APPMETRICA | EAnalytic::DEV2DEV);
    TrackWithLevel("payment_succeed", Analytic::MAIN_SERVICES, revenue);
    // Sends the "success" action as well, so a caller of this function must not call
    // TrackIapPurchaseSucceed for the same purchase, or DEV2DEV gets two.
    TrackIapPurchaseSucceed(product, type, placement);
    // Comes last, so that the flush covers all the reports above; APPSFLYER gets a report but no
    // flush here.
    Analytic::FlushBuffer(EAnalytic::APPMETRICA | EAnalytic::DEV2DEV);
}

void TrackIapPurchaseStarted(const Product& product, std::string_view type, std::string_view placement) {
    TrackD2DIapPurchaseEvent(product, type, "start", placement);
}

void TrackIapPurchaseSucceed(const Product& product, std::string_view type, std::string_view placement) {
    TrackD2DIapPurchaseEvent(product, type, "success", placement);
}

void TrackIapPurchaseFailed(const Product& product, std::string_view type, std::string_view placement) {
    TrackD2DIapPurchaseEvent(product, type, "failure", placement);
}

void TrackIapPurchaseCanceled(const Product& product, std::string_view type, std::string_view placement) {
    TrackD2DIapPurchaseEvent(product, type, "cancel", placement);
}

void TrackD2DIapPurchaseEvent(const Product& product, std::string_view type, std::string_view action,
                              std::string_view placement) {
    TrackWithLevel("payment", EAnalytic::DEV2DEV,
                   IapD2DAnalyticsEventData(RevenueOf(product, type, placement), action));
    // Flushed after each stage, so a "start" does not wait for the purchase to end.
    Analytic::FlushBuffer(EAnalytic::DEV2DEV);
}

void TrackIapBundlePayouts(const Product& product, std::string_view placement, int beforeInAppSoftAmount) {
    const std::string& id = product.definition.id;
    // For a product "pack" with a NO_ADS item and a SKIN item whose data is "gun", three records
    // go out: "pack" with the cost type REAL, then "no_ads" and "gun", both with the cost type
    // "bundle/pack".
    CollectorAnalytics::TrackItemReceive(id, "bundle", 1, ECostType::REAL, placement, beforeInAppSoftAmount);
    for (const platform::Payout& payout : product.definition.payouts) {
        // Payouts of another type get no record of their own.
        if (payout.type == platform::EPayoutType::Item)
            TrackIapBundlePayout(id, payout, placement, beforeInAppSoftAmount);
    }
}

void TrackIapBundlePayout(std::string_view productId, const platform::Payout& payout, std::string_view placement,
                          int beforeInAppSoftAmount) {
    const std::string costType = fmt::format("bundle/{}", productId);
    // A subtype other than these two is passed over without a record.
    if (payout.subtype == services::PayoutsKeys::NO_ADS) {
        CollectorAnalytics::TrackItemReceive("no_ads", "no_ads", 1, costType, placement, beforeInAppSoftAmount);
    } else if (payout.subtype == services::PayoutsKeys::SKIN) {
        CollectorAnalytics::TrackItemReceive(payout.data, "weapon", 1, costType, placement, beforeInAppSoftAmount);
    }
}

} // namespace InAppPurchasesAnalytic

} // namespace analytics
