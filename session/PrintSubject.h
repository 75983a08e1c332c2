#pragma once

#include "engine/records/UnitRecord.h"

#include <string>

namespace selvane {

// What a print job prints, as the window that asks for it shows it: the project whose header and files are
// printed, and for the performance data sheet ("Performance") the unit that window shows. The window hands
// it over with the job; nothing program-wide stands in for the window's own project or unit.
struct PrintSubject {
    std::string projectName;
    engine::UnitRecord unit;
};

} // namespace selvane
