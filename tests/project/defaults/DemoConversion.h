#pragma once
// The conversion table of the demo engineering database, loaded once for the tests.

#include "engine/conversion/UnitConversion.h"
#include "engine/data/EngineeringDatabase.h"

inline const selvane::engine::ConversionTable& DemoConversion() {
    static const selvane::engine::ConversionTable table = [] {
        selvane::db::Connection engineering = selvane::engine::OpenEngineeringDatabase(SELVANE_PROGRAM_DIR);
        return selvane::engine::LoadConversionTable(engineering);
    }();
    return table;
}
