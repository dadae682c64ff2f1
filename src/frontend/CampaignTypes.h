// The conquest campaign's front end: its menus, level buttons and per-level gold time.
#pragma once

namespace tf {

// The conquest campaign's front end: its menus, level buttons and per-level gold time.
void registerCampaignTypes();

} // namespace tf
