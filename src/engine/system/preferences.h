#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The player's saved values, for the main thread. A key holds one kind of value; read as another it gives the default.
/// Every change reaches the disk within a second, together with the other changes of its frame.
namespace engine::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
/// An int that will be counted on from.
int GetCount(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);

/// Brings a stored count within a million of zero, so that no sum overflows however it was damaged.
int LimitCount(int count);

void SetInt(std::string_view key, int value);
/// Refuses a value that is not finite, and keeps the stored one.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Stands for every change made before it was issued.
enum class SaveTicket : std::uint64_t {};

/// Writes this frame's changes before the frame is drawn, as far as the kernel's hands; the disk takes them soon after.
SaveTicket Save();
/// Stays false for as long as the disk refuses the write.
bool IsOnDisk(SaveTicket ticket);

} // namespace engine::Preferences
