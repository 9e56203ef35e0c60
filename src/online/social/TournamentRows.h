#pragma once

#include "platform/ui/Node.h"
#include "protocol/json/JsonNode.h"

/// Draws the web service's tournament records.
namespace TournamentRows {

Ui::Node addUpcoming(const Ui::Node& holder, const JsonNode& tournament);
void addFinished(const Ui::Node& holder, const JsonNode& tournament);

} // namespace TournamentRows
