#pragma once

namespace Game {

/// Where a purchase was made; reported with the revenue.
enum class PurchasePlacement { Unknown = 0, Shop = 1, Window = 2, SteamDlc = 3 };

}  // namespace Game
