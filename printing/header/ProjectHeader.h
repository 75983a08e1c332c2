#pragma once

#include "engine/records/ProjectRecord.h"

#include <array>
#include <string>

namespace selvane::printing {

class clsPrintPreview;

// The project header block at the top of a printed sheet: four rows (y 0.24, 0.37, 0.52, 0.67) of two
// columns, captions in blue and values in black, 7 pt. The sheets differ only in their captions, their x
// positions, where the room of each column's values ends, and the size of the date.
struct ProjectHeaderLayout {
    // Left column: project name, location, consultant, contractor. Right column: sold to, P.O. number,
    // contract number, revision date.
    std::array<std::string, 4> leftCaptions;
    std::array<std::string, 4> rightCaptions;
    float leftCaptionX = 0.0F;
    float leftValueX = 0.0F;
    float rightCaptionX = 0.0F;
    float rightValueX = 0.0F;
    // The values end before these x: a longer value is printed smaller, or cut (see FittedText.h).
    float leftValueEnd = 0.0F;
    float rightValueEnd = 0.0F;
    int dateFontSize = 7;
};

// Prints the block. `projectName` (the program-wide project name) and the revision date (long date) are
// always printed; another value only when it was ever written. Every text stays on its row but the date,
// which ends the line: the print position is then at the start of the line below the header.
void PrintProjectHeader(clsPrintPreview& PrintJob, const ProjectHeaderLayout& layout,
                        const std::string& projectName, const engine::ProjectRecord& project);

} // namespace selvane::printing
