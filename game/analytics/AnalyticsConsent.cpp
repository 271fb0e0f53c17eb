/*
 * Asks ConsentRecord on each call and keeps no copy.
 */
#include "game/analytics/AnalyticsConsent.h"

#include "game/startup/ConsentRecord.h"

namespace analytics {

bool ConsentAllowsAnalytics() { return ConsentRecord::AnalyticsMayGo(); }

}  // namespace analytics
