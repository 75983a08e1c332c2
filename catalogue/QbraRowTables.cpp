/*
 * Maps a type and rows choice to the parameters with which the shared row passes read one QBRA
 * table, and to the heating pass that goes with it. Both texts are compared exactly, so the caller
 * trims them first.
 */
#include "catalogue/QbraRowTables.h"

namespace selvane::catalogue {

std::optional<QbraPageRows> QbraRowTableFor(std::string_view type, std::string_view rows) {
    RowTable table;
    table.database = RowDatabase::Product;
    table.series = "QBRA";
    if (type == "Standard") {
        table.design = "Standard";
        table.standardMotor = true;
        table.designation = QbraDesignation::FilterThenMotor;
        if (rows == "3") {
            table.table = "tbl3rstd";
            table.fpi = 12;
            // ChangeOver only permits the heating pass; the page generator also requires the box
            // to be ticked.
            return QbraPageRows{table, HeatingPass::ChangeOver};
        }
        if (rows == "4") {
            table.table = "tbl4rstd";
            table.fpi = 11;
            return QbraPageRows{table, HeatingPass::ChangeOver};
        }
        if (rows == "A") {
            table.table = "tblarstd";
            table.fpi = 11;
            // The coil is rated with its 3 cooling rows while the fan data is that of 3 + 1 = 4
            // rows, so the two counts differ on purpose.
            table.coilRows = 3;
            table.fanRows = 4; // the unit with its one-row heating coil takes the fan data of 4 rows
            table.circuits = CircuitRule::ARowCoil;
            table.designation = QbraDesignation::ARow;
            return QbraPageRows{table, HeatingPass::OneRowCoil};
        }
        return std::nullopt;
    }
    // There is no "A" here: District Cooling with rows "A" falls through to the final return, and
    // the generator answers with NoRows.
    if (type == "District Cooling") {
        table.design = "DC";
        table.standardMotor = false;
        table.designation = QbraDesignation::FilterOnly;
        if (rows == "3") {
            table.table = "tbl3rDC";
            table.fpi = 12;
            return QbraPageRows{table, HeatingPass::None};
        }
        if (rows == "4") {
            table.table = "tbl4RDC";
            table.fpi = 11;
            table.espKeys = {{{0}, {25, 30}, {60}}}; // the 4-row DC table also rates at 25 Pa
            return QbraPageRows{table, HeatingPass::None};
        }
    }
    return std::nullopt;
}

} // namespace selvane::catalogue
