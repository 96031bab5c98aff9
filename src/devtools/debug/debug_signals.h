#pragma once

// The panel's signals belong to those who fire or answer them: the daily rewards' two, the team help's one and the
// desktop store's received DLC.
#include "meta/daily/daily_rewards_settings.h"
#include "shop/store/steam_dlc_manager.h"
#include "social/clans/clans_signals.h"
