#pragma once
// The "Dimensional Data" section of the performance data sheet: which drawing of the Drawings folder a
// unit gets and the box it is fitted into, and for QBRA units the "Header Position" label with its coil
// picture. QBRA units choose from fixed pictures by range, unit system, coil and fittings; QDRU and KRVE
// units look their drawing up in tbldrawing. Positions are inches on the page.

#include "engine/records/UnitRecord.h"
#include "platform/db/Database.h"

#include <optional>
#include <string>

namespace selvane::printing {

// A picture of the Drawings folder (its file name there) fitted, aspect ratio kept, into a box anchored
// at its top-left corner.
struct PicturePlacement {
    std::string file;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const PicturePlacement&) const = default;
};

struct LabelPlacement {
    double x = 0;
    double y = 0;

    bool operator==(const LabelPlacement&) const = default;
};

struct DimensionalDrawings {
    // QDRU: the unit's drawing key, which the dimension block reads.
    std::optional<std::string> drawingKey;
    std::optional<PicturePlacement> drawing;
    std::optional<LabelPlacement> headerLabel; // "Header Position"
    std::optional<PicturePlacement> coilPicture;
};

// The sheet's vertical offset after the "Dimensional Data" heading: 0.12 in less when the unit has a
// heating coil or change-over ("HC" or `Change`) and the offset is above 0.2 (the sheet has room). Held
// in single precision, as the sheet keeps it.
float LoweredYOffset(const engine::UnitRecord& unit, float yOffset);

// The drawings of the unit at the sheet's (lowered) vertical offset; QDRU and KRVE units look theirs up in
// tbldrawing of the product database. A unit without a tbldrawing row, and any series or QBRA range without
// drawings, get none. Throws db::DbError when tbldrawing cannot be read.
DimensionalDrawings ChooseDrawings(db::Connection& productDb, const engine::UnitRecord& unit, float yOffset);

} // namespace selvane::printing
