#pragma once

namespace Game {

/// Which patch an answer was for. The values are data.
enum class ERemoteSettingsType { Store, Chest, Price, Level, Rate, None, Common, NoAds };

/// A load pass has decided the UA balance and sent every listed request; most answers come later.
struct RemoteSettingsLoadedSignal {};

/// One patch request has been answered, well or not.
struct SomeRemoteSettingsLoadedSignal {
    ERemoteSettingsType SettingsType = ERemoteSettingsType::None;
};

}  // namespace Game
