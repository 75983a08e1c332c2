/*
 * Checks a project's name and turns it into the paths of that project's files. The constructor
 * trims the name and passes it through ProjectNameError, so the path methods can append extensions
 * without checking again. ProjectLock and the removal of projects build on these paths and on
 * HeaderFileGone, which tells a deleted project from one whose header merely cannot be examined.
 */
#include "engine/records/ProjectFiles.h"

#include "engine/records/LockWait.h"

#include "platform/runtime/Codepage.h"
#include "platform/runtime/Text.h"

#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kForbiddenCharacters = "<>:\"/\\|?*";

bool IsReservedDeviceName(const std::string& name) {
    static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    // Only the part before the first full stop counts, since Windows reserves a device name
    // whatever extension follows: "con.old" gives "CON" and is refused.
    const std::string upper = rt::UCase(name.substr(0, name.find('.')));
    for (const std::string_view device : kDevices) {
        if (upper == device) {
            return true;
        }
    }
    // COM1 to COM9 and LPT1 to LPT9 are reserved; "COM0" and "COM10" pass.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

} // namespace

std::optional<std::string> ProjectNameError(std::string_view projectName) {
    const std::string name = rt::Trim(projectName);
    const std::string quoted = "The project name \"" + name + "\" ";
    if (name.empty()) {
        return std::string("The project name is empty.");
    }
    // Looking at single bytes is enough: in UTF-8 every byte of a character beyond ASCII is 0x80
    // or above, so none matches here.
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return quoted + "holds a control character.";
        }
        if (kForbiddenCharacters.find(c) != std::string_view::npos) {
            return quoted + "holds the character " + c + ", which a file name cannot hold.";
        }
    }
    if (name.find("..") != std::string::npos) {
        return quoted + "holds \"..\", which would lead out of the projects folder.";
    }
    if (name.back() == '.') {
        return quoted + "ends with a full stop, which a file name cannot.";
    }
    const std::string stored = rt::Utf8ToWindows1252(name);
    // Windows-1252 assigns no character to these five byte values.
    if (stored.find_first_of("\x81\x8D\x8F\x90\x9D") != std::string::npos) {
        return quoted + "holds a control character.";
    }
    // A character lost or replaced on the way to Windows-1252 shows as a difference after
    // converting back.
    if (rt::Windows1252ToUtf8(stored) != name) {
        return quoted + "holds a character the project files cannot store.";
    }
    if (rt::Len(name) > ProjectFiles::kMaxNameLength) {
        return quoted + "is longer than " + std::to_string(ProjectFiles::kMaxNameLength) + " characters.";
    }
    if (IsReservedDeviceName(name)) {
        return quoted + "is reserved for a device and cannot name a file.";
    }
    return std::nullopt;
}

ProjectFiles::ProjectFiles(fs::path projectsFolder, std::string_view projectName,
                           std::shared_ptr<const LockWait> lockWait)
    : folder_(std::move(projectsFolder)), name_(rt::Trim(projectName)), lockWait_(std::move(lockWait)) {
    if (const std::optional<std::string> error = ProjectNameError(name_)) {
        throw InvalidProjectName(*error);
    }
}

fs::path ProjectFiles::WithExtension(std::string_view extension) const {
    // The extension is appended, not replaced: "A.1" gives "A.1.prj", whereas replace_extension
    // would give "A.prj", the header of project "A".
    return folder_ / fs::path(name_ + std::string(extension));
}

const LockWait& ProjectFiles::LockWaiting() const {
    // One instance serves every project without its own wait, so the returned reference stays
    // valid after the call.
    static const PlainLockWait plain;
    return lockWait_ ? *lockWait_ : plain;
}

bool HeaderFileGone(const ProjectFiles& project) {
    struct stat status {};
    // errno is read only once lstat has failed; a missing folder gives ENOENT as well.
    return ::lstat(project.HeaderPath().c_str(), &status) != 0 && errno == ENOENT;
}

std::string ProjectGoneMessage(const ProjectFiles& project, std::string_view outcome) {
    return "The project \"" + project.Name() + "\" no longer exists (its header file \"" +
           project.HeaderPath().string() + "\" is gone); " + std::string(outcome) + ".";
}

fs::path ProjectsFolder(const fs::path& programFolder) {
    return programFolder / "projects";
}

} // namespace selvane::engine
