/*
 * Chooses the pictures, their boxes and the header label for the dimensional section of the sheet.
 * ChooseDrawings condenses unit and offset into one Layout, then branches on the series and, for
 * QBRA, on the range. The QBRA functions compute file names and boxes from constants, while the
 * QDRU and KRVE ones read a tbldrawing row and shift its box. The offset passed in should already
 * have gone through LoweredYOffset, as it decides both the positions and the full-sheet case.
 */
#include "printing/dimensions/DimensionalDrawings.h"

#include "platform/runtime/Text.h"
#include "printing/content/SheetUnit.h"
#include "printing/dimensions/CellText.h"
#include "printing/dimensions/DrawingKey.h"

namespace selvane::printing {

namespace {

// Above this offset the sheet has left rows out and the drawings take the room.
constexpr double kFullSheetOffset = 0.2;
constexpr double kHeatingOffsetStep = 0.12;

// The one QDRU drawing that is never printed.
constexpr const char* kSuppressedDrawing = "QDRUhcdcInternational.jpg";

// tbldrawing columns by position: the picture's file, then its left, top, height and width.
constexpr int kFileColumn = 4;
constexpr int kLeftColumn = 5;
constexpr int kTopColumn = 6;
constexpr int kHeightColumn = 7;
constexpr int kWidthColumn = 8;

// Where the QDRU table places its drawings above where the sheet draws them.
constexpr double kQdruTopShift = 1.525;
// The KRVE drawing box against its tbldrawing row.
constexpr double kKrveLeftShift = 0.02;
constexpr double kKrveTopShift = 0.3;
constexpr double kKrveWidthGrowth = 0.3;
constexpr double kKrveHeightShrink = 1.6;

// Filled once in ChooseDrawings and then only read, so every drawing function works from the same
// facts. fullSheet is true for small offsets, up to the 0.2 limit.
struct Layout {
    bool international = false;
    bool fullSheet = false;
    bool heatingRows = false;
    double yOffset = 0;
};

// Picks one of two files by coil type and puts it in a box one inch square. A coil type other than
// "CC" or "HC" gets no picture.
std::optional<PicturePlacement> CoilPicture(const engine::UnitRecord& unit, const char* coolingOnly,
                                            const char* withHeating, double left, double top) {
    const char* file = nullptr;
    if (unit.CoilType == "CC") {
        file = coolingOnly;
    } else if (unit.CoilType == "HC") {
        file = withHeating;
    } else {
        return std::nullopt;
    }
    return PicturePlacement{file, left, top, 1.0, 1.0};
}

DimensionalDrawings CabinetDrawings(const engine::UnitRecord& unit, const Layout& layout) {
    const bool flange = Sq(unit, 5);
    const bool terminalBox = Sq(unit, 14);
    const bool filter = Opt(unit, 3) || Opt(unit, 4);
    // The name is assembled from four choices: a flange without terminal box, in inches and
    // without filter, gives "CBTypeBStdIG1.jpg". Each part must match the file names in the
    // Drawings folder.
    const std::string file = std::string("CBType") + (flange ? "B" : "A") + (terminalBox ? "T" : "Std") +
                             (layout.international ? "MMG" : "IG") + (filter ? "2" : "1") + ".jpg";
    DimensionalDrawings drawings;
    // Only half the offset is taken from the positions: at 0.4 the drawing's top is 8.6 - 0.2 =
    // 8.4.
    const double half = layout.yOffset / 2;
    if (layout.fullSheet) {
        drawings.drawing = PicturePlacement{file, 0.5, 8.5 - half, 6.7, 4.0};
    } else {
        // Only the inch drawing with neither flange nor terminal box gets the lower box of 3.8.
        const bool plain = !layout.international && !flange && !terminalBox;
        drawings.drawing = PicturePlacement{file, 0.3, 8.6 - half, 7.0, plain ? 3.8 : 4.2};
    }
    // These millimetre drawings go out without header label and coil picture, so the return must
    // come before both are set.
    if (layout.international && (flange || terminalBox)) {
        return drawings;
    }
    drawings.headerLabel = LabelPlacement{1.0, 8.5 - half};
    drawings.coilPicture =
        CoilPicture(unit, "coil3.bmp", "coilA.bmp", 2.0, (layout.international ? 8.6 : 8.5) - half);
    return drawings;
}

DimensionalDrawings ExposedDrawings(const engine::UnitRecord& unit, const Layout& layout) {
    const std::string file = layout.international ? "CEM.jpg" : "CEI.jpg";
    const double half = layout.yOffset / 2;
    DimensionalDrawings drawings;
    // Without heating rows the largest box is used, whatever the offset.
    if (!layout.heatingRows) {
        drawings.drawing = PicturePlacement{file, 0.3, 8.1 - half, 7.3, 4.7};
    } else if (!layout.fullSheet) {
        drawings.drawing = PicturePlacement{file, 0.3, 8.1 - half, 7.1, 4.5};
    } else {
        // On a full sheet with heating rows the box is only 2.2 high and its top stays at 8.58,
        // independent of the offset.
        drawings.drawing = PicturePlacement{file, 1.2, 8.58, 5.2, 2.2};
    }
    // Label and coil picture move by three quarters of the offset, the drawing by half: at 0.4 the
    // label's y is 8.5 - 0.3 = 8.2.
    drawings.headerLabel = LabelPlacement{0.3, 8.5 - 0.75 * layout.yOffset};
    drawings.coilPicture =
        layout.international
            ? CoilPicture(unit, "cemmcw.bmp", "cemmHW.bmp", 1.2, 8.4 - 0.75 * layout.yOffset)
            : CoilPicture(unit, "ceinchcw.bmp", "ceinchHW.bmp", 1.2, 8.4 - 0.75 * layout.yOffset);
    return drawings;
}

DimensionalDrawings ConcealedDrawings(const engine::UnitRecord& unit, const Layout& layout) {
    const double half = layout.yOffset / 2;
    DimensionalDrawings drawings;
    if (!layout.heatingRows) {
        // The file name stays empty while the box is chosen and is filled in below.
        drawings.drawing = PicturePlacement{"", 1.2, 8.1 - half, 4.5, 4.0};
    } else if (!layout.fullSheet) {
        drawings.drawing = PicturePlacement{"", 1.2, 8.1 - half, 4.5, 3.0};
    } else {
        // The width alone governs: the height is far more than the picture needs.
        drawings.drawing = PicturePlacement{"", 2.1, 8.58 - half, 3.0, 42.7};
    }
    // Both assignments dereference the optional, which relies on each branch above having set it.
    if (layout.international) {
        drawings.drawing->file = "VCM.jpg";
    } else {
        // The two inch names differ only in letter case, and FindDrawingFile matches names
        // regardless of case.
        drawings.drawing->file = layout.fullSheet ? "VCI.jpg" : "VCi.jpg";
    }
    drawings.headerLabel = LabelPlacement{6.0, 8.5 - 0.54 * layout.yOffset};
    drawings.coilPicture = layout.international
                               ? CoilPicture(unit, "vcmmcw.bmp", "vcmmHW.bmp", 6.2, 8.6 - half)
                               : CoilPicture(unit, "vcinchcw.bmp", "vcinchHW.bmp", 6.2, 8.6 - half);
    return drawings;
}

// The first tbldrawing row of the series and key (and unit system, when given).
TableRow DrawingRow(db::Connection& productDb, std::string_view series, std::string_view key,
                    std::optional<std::string_view> unitSystem) {
    db::Recordset rows;
    // With a unit system, cond1 must match as well; without one it is left out of the query. The
    // bound values must follow the order of the question marks.
    if (unitSystem) {
        db::OpenRecordset(rows, productDb,
                          "SELECT * From tbldrawing where series = ? and cond1 = ? and cond2 = ?",
                          {db::Value(series), db::Value(*unitSystem), db::Value(key)});
    } else {
        db::OpenRecordset(rows, productDb, "SELECT * From tbldrawing where series = ? and cond2 = ?",
                          {db::Value(series), db::Value(key)});
    }
    return TableRow(std::move(rows));
}

// The picture and box of a tbldrawing row, its numbers read in single precision; none when the row, its
// file or one of its numbers is missing.
std::optional<PicturePlacement> RowPlacement(const TableRow& row) {
    const auto file = StoredText(row.Cell(kFileColumn));
    const auto left = CellNumber(row.Cell(kLeftColumn));
    const auto top = CellNumber(row.Cell(kTopColumn));
    const auto height = CellNumber(row.Cell(kHeightColumn));
    const auto width = CellNumber(row.Cell(kWidthColumn));
    // One unreadable number drops the whole picture rather than placing it with a guessed box.
    if (!file || file->empty() || !left || !top || !height || !width) {
        return std::nullopt;
    }
    auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    // The table holds height before width, but PicturePlacement takes width first, so the last two
    // are swapped here.
    return PicturePlacement{*file, single(*left), single(*top), single(*width), single(*height)};
}

DimensionalDrawings DuctedDrawings(db::Connection& productDb, const engine::UnitRecord& unit,
                                   const Layout& layout) {
    DimensionalDrawings drawings;
    // The key is stored before the lookup, so the dimension block still gets it when no picture is
    // found or the picture is suppressed.
    drawings.drawingKey = DrawingKey(unit);
    auto placement = RowPlacement(DrawingRow(productDb, rt::Trim(unit.series), *drawings.drawingKey,
                                             layout.international ? "mm" : "Inch"));
    if (placement && placement->file != kSuppressedDrawing) {
        // A table top of 10 at offset 0.4 becomes 10 - 1.525 - 0.2 = 8.275.
        placement->top = placement->top - kQdruTopShift - layout.yOffset / 2;
        drawings.drawing = placement;
    }
    return drawings;
}

DimensionalDrawings CatalogueDrawings(db::Connection& productDb, const engine::UnitRecord& unit,
                                      const Layout& layout) {
    // KRVE rows are keyed by range alone, so both unit systems share one drawing.
    auto placement =
        RowPlacement(DrawingRow(productDb, rt::Trim(unit.series), rt::Trim(unit.range), std::nullopt));
    DimensionalDrawings drawings;
    if (placement) {
        placement->left -= kKrveLeftShift;
        placement->top = placement->top - layout.yOffset / 2 - kKrveTopShift;
        // The box is made wider and lower than its row: 6.7 by 5.6 becomes 7.0 by 4.0.
        placement->width += kKrveWidthGrowth;
        placement->height -= kKrveHeightShrink;
        drawings.drawing = placement;
    }
    return drawings;
}

} // namespace

// The step can move a sheet into the full-sheet case: 0.3 becomes 0.18, which is no longer above
// 0.2. Without heating, or at a small offset, the value comes back unchanged.
float LoweredYOffset(const engine::UnitRecord& unit, float yOffset) {
    const bool heating = rt::Trim(unit.CoilType) == "HC" || static_cast<bool>(unit.Change);
    if (heating && yOffset > kFullSheetOffset) {
        return static_cast<float>(static_cast<double>(yOffset) - kHeatingOffsetStep);
    }
    return yOffset;
}

DimensionalDrawings ChooseDrawings(db::Connection& productDb, const engine::UnitRecord& unit, float yOffset) {
    // The float offset is compared as a double, and 0.2F widens to slightly more than 0.2, so it
    // does not count as a full sheet.
    const Layout layout{.international = rt::Trim(unit.Units) == "International",
                        .fullSheet = yOffset <= kFullSheetOffset,
                        .heatingRows = HasHeatingRows(unit),
                        .yOffset = yOffset};
    const std::string series = rt::Trim(unit.series);
    const std::string range = rt::Trim(unit.range);
    if (series == "QBRA") {
        if (range == "CB") {
            return CabinetDrawings(unit, layout);
        }
        if (range == "CE" || range == "VE") {
            return ExposedDrawings(unit, layout);
        }
        if (range == "VC") {
            return ConcealedDrawings(unit, layout);
        }
        // An unlisted range gives an empty result, with no drawing, label or coil picture.
        return {};
    }
    if (series == "QDRU") {
        return DuctedDrawings(productDb, unit, layout);
    }
    if (series == "KRVE") {
        return CatalogueDrawings(productDb, unit, layout);
    }
    return {};
}

} // namespace selvane::printing
