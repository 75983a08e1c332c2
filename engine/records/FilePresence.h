#pragma once
// Whether a file is there, as every reader of a project file and of the settings file asks it. Only "no such
// file" means a file is not there; a file that cannot be examined is neither there nor missing, and nothing may
// be decided from it (a unit said deleted, a project shown empty, a file written in its place).

#include <filesystem>
#include <string>

namespace selvane::engine {

enum class FilePresence {
    There,      // something is there under the name (a file, or a folder the caller refuses)
    NotThere,   // no such file (ENOENT, ENOTDIR), and no symbolic link of that name either
    Unreadable, // it cannot be told: an I/O error, a share that stopped answering, no permission, a loop of
                // symbolic links, a symbolic link whose target is missing
};

struct FileLook {
    FilePresence presence = FilePresence::NotThere;
    std::string reason; // why it cannot be told, in words ("Transport endpoint is not connected"); "" otherwise
};

FileLook LookAtFile(const std::filesystem::path& path);

// True when the file is there, false when it is not; throws RecordFileError ("Cannot read the file "…":
// Transport endpoint is not connected.") when that cannot be told.
bool FileIsThere(const std::filesystem::path& path);

// "Cannot read the file "<path>": <reason>." for a file there that could not be read.
std::string CannotReadMessage(const std::filesystem::path& path, const std::string& reason);

// The system's words for an error number, as the messages give them ("Input/output error").
std::string SystemErrorText(int error);

} // namespace selvane::engine
