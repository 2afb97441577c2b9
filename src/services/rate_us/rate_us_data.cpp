/*
 * Keeps the rating history in the preferences, one key per value, and holds no copy in memory, so
 * a read goes back to what was last stored.
 */
#include "services/rate_us/rate_us_data.h"

#include "engine/system/preferences.h"
#include "foundation/preferences/prefs_extensions.h"

namespace services {

namespace PrefsExtensions = foundation::PrefsExtensions;

namespace {

// These strings are the storage format. Under a changed key, the values that players already have
// stored would no longer be found, and that part of their history would start afresh.
constexpr std::string_view WAS_RATED = "rateus/was_rated";
constexpr std::string_view VERSION = "rateus/version";
constexpr std::string_view REQUEST_TIMESTAMP = "rateus/request_timestamp";
constexpr std::string_view REQUEST_LEVEL = "rateus/request_level";

} // namespace

bool RateUsData::WasRated() const { return PrefsExtensions::GetBool(WAS_RATED); }

void RateUsData::SetWasRated(bool wasRated) { PrefsExtensions::SetBool(WAS_RATED, wasRated); }

std::string RateUsData::RatedVersion() const { return Preferences::GetString(VERSION); }

void RateUsData::SetRatedVersion(std::string_view version) { Preferences::SetString(VERSION, version); }

DateTime RateUsData::RatedRequestedTime() const { return PrefsExtensions::GetDateTime(REQUEST_TIMESTAMP); }

void RateUsData::SetRatedRequestedTime(DateTime time) { PrefsExtensions::SetDateTime(REQUEST_TIMESTAMP, time); }

int RateUsData::RateRequestedLevel() const { return Preferences::GetCount(REQUEST_LEVEL); }

void RateUsData::SetRateRequestedLevel(int level) { Preferences::SetInt(REQUEST_LEVEL, level); }

} // namespace services
