#pragma once
// The limits the input sheet check compares with, loaded for the project's series in its display units.

#include "engine/conversion/UnitConversion.h"
#include "engine/records/UnitRecordParts.h"
#include "selection/Notice.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/limits/SeriesLimits.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::selection {

struct LoadedSheetLimits {
    SheetLimits limits;
    Notice missing; // names the codes of the five the series lacks; empty text when it lacks none
};

// The "AFR", "EDBT", "ESP", "EWT" and "LWT" limits of a series in the project's captions: air flow
// rounded to 2 decimals, the temperatures unrounded, the ESP minimum unrounded and its maximum in whole
// pascals or to 3 decimals of in.wg.
LoadedSheetLimits LoadValidationLimits(const SeriesLimits& rows, const engine::ConversionTable& table,
                                       const engine::UnitCaptions& captions);

// What the check of a project's input sheet starts from, read from the program folder: record 1 of the
// project's defaults (series, captions, altitude, and what the walk's rules read of them), the tags of its
// unit file, the series' Limits rows of FCU.dat and the conversion table of FCU.dta. The wet-bulb band is
// worked out in `temperatureCaption` (the project's, as Import set it); `regionCode` is the installation's,
// whose lists offer the power supplies. Throws db::DbError when a database or table cannot be read,
// engine::RecordFileError when the unit file cannot.
struct SheetCheckSetup {
    SheetCheckSetting setting;
    Notice missing;     // the codes the series lacks, as LoadValidationLimits names them
    std::string damage; // "" unless the defaults file is damaged; then names it
};
SheetCheckSetup ReadSheetCheckSetup(const std::filesystem::path& programFolder, std::string_view projectName,
                                    std::string_view temperatureCaption, std::string_view regionCode);

} // namespace selvane::selection
