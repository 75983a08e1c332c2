#pragma once

#include "engine/records/ProjectRecord.h"
#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <filesystem>
#include <string>

namespace selvane {
struct AppState;
struct PrintSubject;
}

namespace selvane::printing {

class clsPrintPreview;

// What one drawing pass of the performance data sheet works with: the print object, the unit and project
// printed, the program-wide values the sheet reads, and the members through which its blocks pass their state
// on (the sheet is drawn without any window). Made afresh for every pass.
struct SheetContext {
    // Takes the unit and the project name from `subject` (which outlives the pass), the program folder and
    // the print flags from `state`.
    SheetContext(clsPrintPreview& job, const AppState& state, const PrintSubject& subject,
                 const engine::ProjectRecord& project);

    clsPrintPreview& PrintJob;
    const engine::UnitRecord& CurrentUnit;
    // Record 1 of the project file, read once per sheet.
    const engine::ProjectRecord& SheetProject;
    // The project's name (printed as stored) and the program folder (pictures, FCU.dat, the
    // Drawings folder).
    std::string ProjectName;
    std::filesystem::path ProgramFolder;
    // The installation's region code (RegionCode): the wording of some option names and the motor IP rating.
    std::string RegionCode;
    // The program-wide print flags (set when non-zero).
    bool PrintMLP = false;
    bool PrintInputData = false;
    bool ColorPrinting = true;

    // Inches subtracted from the fixed y positions of the blocks below the summary row, so that the blocks
    // close up when rows are left out: 0 with the input data block, 1.47 without it; the output data block
    // and the dimensional data heading move it further (see MoveBlocksUp).
    float YOffset = 0.0F;

    // The product database, opened by the dimensional data and water content blocks and read through by
    // the dimension block: one handle serves the pass (look-ups keep their recordsets to themselves).
    db::Connection SheetConnection;
    // Key of the QDRU dimension layout, left by the dimensional data block for the dimension block.
    std::string DrawingKey;

    // The y of a row that stands at `fixedY` when nothing is left out.
    float RowY(double fixedY) const { return static_cast<float>(fixedY - YOffset); }
    // Moves the blocks that follow up by `inches` (down for a negative value); the offset stays a Single,
    // the sum is taken in double precision.
    void MoveBlocksUp(double inches) { YOffset = static_cast<float>(static_cast<double>(YOffset) + inches); }
};

} // namespace selvane::printing
