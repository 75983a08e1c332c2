/*
 * Finds where the three user settings are kept, reads them back and writes them out.
 * SettingsFilePath derives a candidate path from TMP and falls back to the configuration folder
 * when its canKeep check, by default CanKeepSettingsAt, refuses the candidate. LoadSettings splits
 * the file into items and checks them before it touches the caller's settings, so a result other
 * than Loaded leaves them as they were. SaveSettings writes a sibling file and renames it over the
 * old one. The functions share no state besides the files themselves, and failures come back as
 * results or texts.
 */
#include "engine/settings/UserSettings.h"

#include "engine/records/FilePresence.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace selvane::engine {

namespace {

namespace fs = std::filesystem;

// The program writes three short lines; anything longer than this is not a settings file of ours.
constexpr std::size_t MaxSettingsBytes = 4096;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Splits the text into items the way sequential input reads them: an item ends at a comma or a line end,
// leading blanks are skipped and a quoted item loses its quotes.
std::vector<std::string> ReadItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t pos = 0;
    // A delimiter at the very end adds no empty item: "2\r\nTrue\r\n" gives "2" and "True", and an
    // empty text gives no items at all.
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
            ++pos;
        }
        std::string item;
        if (pos < text.size() && text[pos] == '"') {
            const auto close = text.find('"', pos + 1);
            // A quote that is never closed takes the rest of the text, line ends included.
            const auto end = close == std::string_view::npos ? text.size() : close;
            item.assign(text.substr(pos + 1, end - pos - 1));
            pos = end == text.size() ? end : end + 1;
            // Whatever stands between the closing quote and the next delimiter is dropped.
            while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) {
                ++pos;
            }
        } else {
            const auto start = pos;
            while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) {
                ++pos;
            }
            item.assign(TrimBlanks(text.substr(start, pos - start)));
        }
        // Step over the delimiter; a CR LF pair counts as one line end.
        if (pos < text.size()) {
            if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
                ++pos;
            }
            ++pos;
        }
        items.push_back(std::move(item));
    }
    return items;
}

bool IsTruthText(std::string_view text) {
    return text == "True" || text == "False";
}

} // namespace

// "/var/tmp" gives "/var", while "/tmp" gives an empty text because its only separator is the
// first character.
std::optional<std::string> ParentFolder(std::string_view path) {
    if (path.empty() || IsSeparator(path.back())) {
        return std::string{};
    }
    const auto last = path.find_last_of("\\/");
    if (last == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path.substr(0, last));
}

bool CanKeepSettingsAt(const fs::path& file) {
    // A look that fails decides nothing: the settings stay where they are kept, and reading them there tells
    // what could not be read (the file is then left as it is).
    const FileLook look = LookAtFile(file);
    if (look.presence == FilePresence::Unreadable) {
        return true;
    }
    if (look.presence == FilePresence::There) {
        std::error_code error;
        if (!fs::is_regular_file(file, error)) {
            // Not a regular file: without an error it is something else, such as a folder, and is
            // refused; with an error the kind is unknown and the place is kept.
            return static_cast<bool>(error);
        }
        // errno is looked at only after access has failed; just the three permission errors count
        // as a refusal.
        return ::access(file.c_str(), W_OK) == 0 || (errno != EACCES && errno != EPERM && errno != EROFS);
    }
    // The nearest folder that exists must take new entries (the folders below it, the new file).
    fs::path existing = file.parent_path();
    for (FileLook folder = LookAtFile(existing); folder.presence == FilePresence::NotThere;
         folder = LookAtFile(existing)) {
        // The climb ends here for a relative path that runs out of parents and for a root, which
        // is its own parent; without this test the loop would not end.
        if (existing.empty() || existing == existing.parent_path()) {
            return false;
        }
        existing = existing.parent_path();
    }
    std::error_code error;
    // Creating an entry in a folder takes both write and search permission. A non-folder in the
    // way gives false, unless the look itself failed.
    return fs::is_directory(existing, error) ? ::access(existing.c_str(), W_OK | X_OK) == 0
                                             : static_cast<bool>(error);
}

fs::path SettingsFilePath(const char* tmp, const fs::path& configFolder, bool (*canKeep)(const fs::path&)) {
    const fs::path inConfigFolder = configFolder / "Selvane" / "Settings" / "Settings.bin";
    if (tmp == nullptr) {
        return inConfigFolder;
    }
    const auto parent = ParentFolder(tmp);
    if (!parent || parent->empty()) {
        return inConfigFolder;
    }
    const fs::path underTmp = fs::path(*parent) / "Selvane" / "Settings" / "Settings.bin";
    return canKeep(underTmp) ? underTmp : inConfigFolder;
}

std::optional<int> SchemeNumber(std::string_view text) {
    text = TrimBlanks(text);
    // Three digits at most keep the value at 999 or below, so the sum cannot overflow; "0002" is
    // refused although its value would fit.
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > 255) {
        return std::nullopt;
    }
    return value;
}

SettingsLoad LoadSettings(const fs::path& file, UserSettings& settings, std::string* unreadReason) {
    const auto unread = [unreadReason](std::string reason) {
        if (unreadReason != nullptr) {
            *unreadReason = std::move(reason);
        }
        return SettingsLoad::Unread;
    };
    const FileLook look = LookAtFile(file);
    if (look.presence == FilePresence::NotThere) {
        return SettingsLoad::Missing;
    }
    if (look.presence == FilePresence::Unreadable) {
        return unread(look.reason);
    }
    std::error_code error;
    if (fs::is_directory(file, error)) {
        return SettingsLoad::Damaged;
    }
    // Cleared so that an older error is not reported as the reason; EIO stands in when the stream
    // sets none.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return unread(SystemErrorText(errno != 0 ? errno : EIO));
    }
    // One byte more than the limit is asked for, so a read of 4097 bytes reveals a file that is
    // too long without reading all of it.
    std::string text(MaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case, so only
    // the bad bit counts as a read error.
    if (in.bad()) {
        return unread(SystemErrorText(errno != 0 ? errno : EIO));
    }
    if (text.size() > MaxSettingsBytes) {
        return SettingsLoad::Damaged;
    }
    const auto items = ReadItems(text);
    // Both items are checked before either is stored, so a good first item with a bad second one
    // changes nothing. An empty file is damaged too.
    if (items.empty() || !SchemeNumber(items[0]) || (items.size() > 1 && !IsTruthText(items[1]))) {
        return SettingsLoad::Damaged;
    }
    settings.ColorScheme = items[0];
    if (items.size() > 1) {
        settings.SidebarShown = items[1];
    }
    return SettingsLoad::Loaded;
}

std::optional<std::string> SaveSettings(const fs::path& file, const UserSettings& settings) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        return "The folder " + file.parent_path().string() + " could not be created: " + error.message();
    }
    // The temporary file sits in the same folder, which lets the rename replace the old file
    // without copying between file systems.
    fs::path temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << settings.ColorScheme << "\r\n"
            << settings.SidebarShown << "\r\n"
            << settings.SettingsSpare << "\r\n";
        // Closing flushes the buffer, so a write that fails only then, as on a full disk, still
        // shows in the test below.
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return "The file " + temporary.string() + " could not be written.";
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        // A separate code keeps the rename's error for the message below.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "The file " + file.string() + " could not be replaced: " + error.message();
    }
    return std::nullopt;
}

} // namespace selvane::engine
