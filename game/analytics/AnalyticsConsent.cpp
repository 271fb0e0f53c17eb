/*
 * Answers the consent question by passing it on to ConsentRecord.
 */
#include "game/analytics/AnalyticsConsent.h"

#include "game/core/ConsentRecord.h"

namespace analytics {

bool ConsentAllowsAnalytics() { return ConsentRecord::AnalyticsMayGo(); }

}  // namespace analytics
