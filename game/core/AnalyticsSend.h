#pragma once
// Sends to the outside analytics services, wrapped so that nothing a service does
// reaches the game: an error is caught and its message logged (each different message
// once), and play goes on. A run with no service picked drops its events, saying so once.
#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsService.h"

namespace analytics {

// To the analytics service; values are text, integers or doubles. True when it was taken.
bool Send(std::string_view name, const std::vector<services::EventParameter>& parameters = {});
// To the custom-event service. True when it was taken.
bool SendCustom(std::string_view name, const services::EventDictionary& values = {});
// Every failure may be logged once more, as in a new process (each test case starts so).
void ForgetLoggedFailures();

}  // namespace analytics
