#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::engine {

// The three per-user settings, one line each of the settings file.
struct UserSettings {
    std::string ColorScheme = "2";       // colour scheme number "0" to "7" (XP Blue by default)
    std::string SidebarShown = "True";   // "True" or "False": the project explorer side bar is shown
    std::string SettingsSpare = "False"; // written, never read back

    bool operator==(const UserSettings&) const = default;
};

enum class SettingsLoad {
    Loaded,  // the file was read; its items replaced the settings they hold
    Missing, // there is no settings file: the settings keep their values
    Damaged, // the file holds what the program never writes: settings unchanged, the file is written anew
    Unread,  // the file is there and could not be read (an I/O error, a share gone, a link to nothing):
             // settings unchanged, and the file is left as it is
};

// The text before the last path separator ('\' or '/') of a path; empty when the path is empty or ends
// in a separator; no value when the path holds no separator at all.
std::optional<std::string> ParentFolder(std::string_view path);

// Whether the settings file can be written at `file`: the file is missing or a writable regular file, and
// its folder is writable or can be created (the nearest folder that exists on the way up is writable). A file
// or folder that cannot be examined counts as one that can keep them: the settings are never moved elsewhere
// on a look that failed (LoadSettings then tells that the file could not be read).
bool CanKeepSettingsAt(const std::filesystem::path& file);

// Where Settings.bin lives: "Selvane/Settings" under the parent folder of the TMP setting. When TMP is
// unset or has no usable parent (at the root, ending in a separator, no separator at all), or when the
// settings cannot be written there (`canKeep`), the folder goes under the user's configuration folder
// instead, so the settings are kept rather than lost.
std::filesystem::path SettingsFilePath(const char* tmp, const std::filesystem::path& configFolder,
                                       bool (*canKeep)(const std::filesystem::path&) = CanKeepSettingsAt);

// Reads the first two items of the file into ColorScheme and SidebarShown. An item ends at a comma or a
// line end; surrounding double quotes are removed. A short file replaces only what it holds. A file whose
// first item is not a whole number from 0 to 255, or whose second item is neither "True" nor "False", is
// damaged and changes nothing. A file that cannot be read is Unread, with the reason in `unreadReason`.
SettingsLoad LoadSettings(const std::filesystem::path& file, UserSettings& settings,
                          std::string* unreadReason = nullptr);

// Writes the three settings as three lines ending in CR LF, creating the folders first. The file is
// replaced through a temporary file, so a failed write leaves the old file intact. Returns the reason when
// the file could not be written.
std::optional<std::string> SaveSettings(const std::filesystem::path& file, const UserSettings& settings);

// The scheme number of a ColorScheme text: a whole number from 0 to 255 (8 to 255 name no scheme).
std::optional<int> SchemeNumber(std::string_view text);

} // namespace selvane::engine
