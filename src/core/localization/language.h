#pragma once

namespace Game {

/// The languages that texts can be shipped in. The values are stored by others, so they must not change.
enum class ELanguage { RU, EN, FR, DE, ES, PTBR, KO, JA, IT, ZHS };

}  // namespace Game
