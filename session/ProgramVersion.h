#pragma once

#include <string>

namespace selvane {

struct ProgramVersion {
    int Major;
    int Minor;
    int Revision;
};

// The version of this build.
ProgramVersion CurrentVersion();

// "3:0:0": the numbers joined by colons, as the start-up window and the About box show them.
std::string VersionText(const ProgramVersion& version);

// "300": the numbers joined without separators, as a new project's header stores them.
std::string VersionDigits(const ProgramVersion& version);

// "Version : 3 : 0 : 0": the main window's status bar text.
std::string StatusBarVersionText(const ProgramVersion& version);

} // namespace selvane
