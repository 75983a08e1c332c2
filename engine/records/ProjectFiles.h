#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace selvane::engine {

class LockWait;

// Whether a change of a project's files is made to a project that exists (its header file is there) or makes
// a new one, or removes what is left of one whose header file is gone (see ProjectLock).
enum class ProjectPresence { Existing, New };

// A project name that cannot be the base name of the project's files.
class InvalidProjectName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Why `name` (blanks at both ends removed) cannot name a project, or nothing when it can. A project
// name becomes a file name in the projects folder and the `Name` of the project header (30 characters
// of Windows-1252), so it must be non-empty, at most 30 characters, all of them Windows-1252, and hold
// no path separator, "..", control character, character that file names on Windows cannot hold
// (< > : " / \ | ? *), no trailing full stop, and not be a reserved device name (CON, NUL, COM1, ...).
std::optional<std::string> ProjectNameError(std::string_view name);

// The paths of one project's files in the projects folder.
class ProjectFiles {
public:
    static constexpr std::size_t kMaxNameLength = 30;

    // Throws InvalidProjectName with the text of ProjectNameError. `lockWait` is how the project's lock waits
    // while another copy of the program holds it; none: the plain wait (PlainLockWait).
    ProjectFiles(std::filesystem::path projectsFolder, std::string_view projectName,
                 std::shared_ptr<const LockWait> lockWait = nullptr);

    const std::string& Name() const { return name_; } // blanks at both ends removed
    const std::filesystem::path& Folder() const { return folder_; }

    std::filesystem::path HeaderPath() const { return WithExtension(".prj"); }
    std::filesystem::path DefaultsPath() const { return WithExtension(".def"); }
    std::filesystem::path UnitsPath() const { return WithExtension(".fcu"); }
    // The lock file of the project's changes (see ProjectLock).
    std::filesystem::path LockPath() const { return WithExtension(".lock"); }
    // The path of the project's file with another extension (".ctl", ".val").
    std::filesystem::path WithExtension(std::string_view extension) const;

    const LockWait& LockWaiting() const;

private:
    std::filesystem::path folder_;
    std::string name_;
    std::shared_ptr<const LockWait> lockWait_;
};

// True only when the project's header file is known to be missing, as a deletion of the project leaves it
// (the header's name is gone): a header that cannot be examined, or a symbolic link to a file not there, is
// no sign of a deleted project, so nothing is refused or removed as if it were.
bool HeaderFileGone(const ProjectFiles& project);

// What is told of a project whose header file is gone (HeaderFileGone; deleted, or on a share that is no
// longer mounted): "The project "<name>" no longer exists (its header file "<path>" is gone); <outcome>.".
std::string ProjectGoneMessage(const ProjectFiles& project, std::string_view outcome);

// The projects folder of a program folder.
std::filesystem::path ProjectsFolder(const std::filesystem::path& programFolder);

} // namespace selvane::engine
