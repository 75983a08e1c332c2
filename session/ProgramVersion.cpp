/*
 * Takes the version numbers from the SELVANE_VERSION macros, which have to be defined for the
 * compiler as integers, and formats them.
 */
#include "session/ProgramVersion.h"

namespace selvane {

ProgramVersion CurrentVersion() {
    return {SELVANE_VERSION_MAJOR, SELVANE_VERSION_MINOR, SELVANE_VERSION_PATCH};
}

std::string VersionText(const ProgramVersion& version) {
    return std::to_string(version.Major) + ":" + std::to_string(version.Minor) + ":" +
           std::to_string(version.Revision);
}

// The text cannot be split back into its numbers: 1, 12, 0 and 11, 2, 0 both give "1120".
std::string VersionDigits(const ProgramVersion& version) {
    return std::to_string(version.Major) + std::to_string(version.Minor) + std::to_string(version.Revision);
}

std::string StatusBarVersionText(const ProgramVersion& version) {
    return "Version : " + std::to_string(version.Major) + " : " + std::to_string(version.Minor) + " : " +
           std::to_string(version.Revision);
}

} // namespace selvane
