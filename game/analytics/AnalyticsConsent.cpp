#include "game/analytics/AnalyticsConsent.h"

namespace analytics {

bool ConsentAllowsAnalytics() { return true; }

}  // namespace analytics
