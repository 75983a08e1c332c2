/*
 * Gathers what the check of an input sheet compares with. ReadSheetCheckSetup opens the
 * engineering and product databases, takes the series and captions from the project's defaults
 * record, and loads the series' limit rows once. LoadValidationLimits turns those rows into
 * display units for the sheet's own limits, and the raw rows then go on into the walk setting. The
 * conversion table has to be loaded before the limits, because each of them is converted through
 * it.
 */
#include "selection/inputsheet/SheetLimits.h"

#include "engine/data/EngineeringDatabase.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/panel/DefaultsPanel.h"

#include <array>

namespace selvane::selection {

namespace {

// The codes LoadValidationLimits looks up, "ESP" among them although EspLimits names it itself. A
// limit added there needs its code here too, or its absence goes unreported.
constexpr std::array<std::string_view, 5> kSheetCodes{"AFR", "EDBT", "ESP", "EWT", "LWT"};

} // namespace

LoadedSheetLimits LoadValidationLimits(const SeriesLimits& rows, const engine::ConversionTable& table,
                                       const engine::UnitCaptions& captions) {
    const std::string temperature = engine::TextAsShown(captions.Temp);
    LoadedSheetLimits loaded;
    SheetLimits& limits = loaded.limits;
    limits.airFlow =
        ShownLimits(rows, "AFR", table, engine::TextAsShown(captions.AFR), LimitRounding::RoundTo(2));
    limits.dryBulb = ShownLimits(rows, "EDBT", table, temperature);
    limits.esp = EspLimits(rows, table, engine::TextAsShown(captions.esp), kEspInWgDecimalsSheetCheck);
    limits.enteringWater = ShownLimits(rows, "EWT", table, temperature);
    limits.leavingWater = ShownLimits(rows, "LWT", table, temperature);
    // A code without a row leaves its limit empty above and is named here, so a missing limit is
    // told and does not stop the load.
    loaded.missing = MissingLimitsNotice(rows.series, rows.MissingCodes(kSheetCodes));
    return loaded;
}

SheetCheckSetup ReadSheetCheckSetup(const std::filesystem::path& programFolder, std::string_view projectName,
                                    std::string_view temperatureCaption, std::string_view regionCode) {
    const engine::ProjectFiles project(engine::ProjectsFolder(programFolder), projectName);
    const engine::RecordRead<engine::DefaultsRecord> defaults = engine::ReadDefaultsRecord(project);
    db::Connection engineering = engine::OpenEngineeringDatabase(programFolder);
    db::Connection product;
    db::OpenConnection(product, ProductDatabasePath(programFolder));

    SheetCheckSetup setup;
    setup.damage = defaults.damage;
    SheetCheckSetting& setting = setup.setting;
    setting.conversions = engine::LoadConversionTable(engineering);
    // The series field is cut at its first zero byte. When it is blank, LoadSeriesLimits falls
    // back to its default series, and rows.series then holds that name.
    SeriesLimits rows = LoadSeriesLimits(product, engine::TextUpToZeroByte(defaults.record.series));
    LoadedSheetLimits loaded = LoadValidationLimits(rows, setting.conversions, defaults.record.unit);
    setting.limits = loaded.limits;
    setting.captions = DefaultsCaptions(defaults.record.unit);
    // Moves the rows away, so LoadValidationLimits must have read them by now. The tag set starts
    // empty and is filled next, through the walk this line creates.
    setting.walk = WalkSetting{defaults.record, std::move(rows), {}, std::string(regionCode)};
    engine::UnitsFile(project).ForEachRecord([&setting](std::string_view record) {
        setting.walk->storedTags.insert(engine::ComparedUnitTag(engine::StoredUnitTag(record)));
    });
    setup.missing = std::move(loaded.missing);
    setting.temperatureCaption = rt::Trim(temperatureCaption);
    setting.altitude = defaults.record.ALT;
    setting.altitudeCaption = engine::TextAsShown(defaults.record.unit.ALT);
    return setup;
}

} // namespace selvane::selection
