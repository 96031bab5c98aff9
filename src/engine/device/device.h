#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/device/device_facts.h"

namespace Engine {

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// The machine that the game runs on.
///
///     if (Device::Facts().Language == SystemLanguage::Russian) { ... }
///     Device::OpenLink(settings.UrlPrivacy);
///
/// A headless run sees the same made-up machine everywhere, online and with room to spare, and leaves the real one's
/// browser, clipboard and screen alone.
namespace Device {

/// A test may change them before the game reads them.
DeviceFacts& Facts();

/// 32 hexadecimal digits, made at first use and kept in the data folder. They say nothing about the hardware.
std::string GetId();
/// 64 new hexadecimal digits that nobody can guess. In a headless run they follow from the seed and the clock.
std::string NewSecret();

/// Cheap enough to ask every frame.
Reachability GetReachability();
/// The numeric addresses of the network interfaces that are up, without loopback.
std::vector<std::string> GetAddresses();
/// The room left for the data folder; nothing when the system does not tell.
std::optional<std::int64_t> GetFreeBytes();

/// Makes the device report these from now on.
void OverrideReachability(Reachability reachability);
void OverrideFreeBytes(std::optional<std::int64_t> bytes);

/// Hands a web, mail or store link to the user's own program for it. Any other link is refused with a warning.
bool OpenLink(std::string_view url);
/// Tells of each link that is opened, in a headless run too.
Event<std::string>& OnLinkOpened();

void SetClipboard(std::string text);
std::string GetClipboard();

/// While it is on, the screen neither dims nor locks.
void SetScreenKeptAwake(bool isKeptAwake);
bool IsScreenKeptAwake();

}  // namespace Device

}  // namespace Engine
