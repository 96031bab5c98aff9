#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/storage_problem.h"

/// The key-value store that keeps the save and the device's settings between runs.
///
///     Preferences::SetInt("launches", Preferences::GetInt("launches") + 1);
///     Preferences::Flush();
///
/// A key holds one text, integer or float; reading it as another type gives the fallback. Changes stay in memory until
/// a flush, which also happens when the application pauses and when it ends. Secrets belong in `Credentials`.
namespace Engine::Preferences {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes every change since the last flush, all or none, and returns once they would survive a crash. A failure is
/// logged and answers false; the next flush tries again.
bool Flush();
/// Why the latest flush failed, such as a full disk or a folder that may only be read; nothing once one succeeds.
std::optional<StorageProblem> GetProblem();
/// The store was damaged when this run opened it: it was kept beside under another name, and a new one began empty.
bool WasDamaged();

}  // namespace Engine::Preferences
