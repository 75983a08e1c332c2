/*
 * Carries the defaults tab into the project's defaults file: it checks the boxes, copies them into
 * a record and writes that record under the project lock. The check must pass before the record is
 * built, because the tolerances are narrowed to 16 bits there. Saving compares the file with the
 * bytes the tab began from and writes nothing if they differ, leaving the decision to the caller.
 * The remaining functions answer questions about units and series or word the messages around a
 * save.
 */
#include "project/defaults/DefaultsSet.h"

#include "engine/records/StorableText.h"

#include "engine/air/MoistAirState.h"
#include "engine/conversion/RoundTo.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "project/StoredText.h"
#include "project/explorer/UnitNodes.h"
#include "selection/store/StoredForm.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace selvane::project {

namespace {

using selection::NoticeIcon;

constexpr double kSuggestedHumidityPct = 50;
constexpr std::size_t kDefaultsRecordsScanned = 4;

// One row of the limits table. It holds pointers into the tab and the limits, so it must not
// outlive them.
struct LimitCheck {
    const char* text;
    const std::string* box;
    const std::optional<selection::LimitPair>* limits;
    const std::string* caption;
};

// The text passed in ends with an open bracket, which the caption closes: with limits 0 and 50 in
// °C the message ends in "[ °C ]  0 - 50".
std::string LimitMessage(const char* text, const std::string& caption, const selection::LimitPair& limits) {
    return text + rt::Trim(caption) + " ]  " + rt::CStr(limits.minimum) + " - " + rt::CStr(limits.maximum);
}

bool Outside(const std::string& box, const selection::LimitPair& limits) {
    // Narrowed to Single so that a number typed exactly at a limit counts as inside. As a Double,
    // 0.1 lies just below a Single limit of 0.1 and would be refused. Both limits are inclusive,
    // and an empty box counts as 0.
    const float value = rt::CSng(rt::Val(box));
    return value < limits.minimum || value > limits.maximum;
}

// A tolerance beyond what the record's Integer holds.
bool ToleranceFits(const std::string& box) {
    // Rounded before the comparison, so 32767.4 fits, while 32767.5 goes to 32768 and does not.
    const double value = std::nearbyint(rt::Val(box));
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

// Needs a text that ToleranceFits has accepted, since the result has only 16 bits.
std::int16_t Tolerance(const std::string& box) {
    return rt::CInt(engine::RoundTo(rt::Val(box), 0));
}

void ReadCoil(const selection::CoilBoxes& boxes, selection::WaterSide side, bool withDuties,
              engine::CoilConditions& coil) {
    coil.EDB = rt::Val(boxes.EDB);
    coil.EWB = rt::Val(boxes.EWB);
    coil.ldb = rt::Val(boxes.LDB);
    coil.lwb = rt::Val(boxes.LWB);
    // Without duties both fields are set to 0, so no earlier duty stays in the record.
    coil.TotCap = withDuties ? rt::Val(boxes.TotCap) : 0.0;
    coil.SenCap = withDuties ? rt::Val(boxes.SenCap) : 0.0;
    // Stores which water value the engineer gave; the assignments read this text back to choose
    // the option button.
    coil.totcapopt = side == selection::WaterSide::WaterFlow ? "WFR" : "LWT";
    coil.EWT = rt::Val(boxes.EWT);
    coil.LWT = rt::Val(boxes.LWT);
    coil.wfr = rt::Val(boxes.WFR);
    coil.wpd = rt::Val(boxes.WPD);
}

} // namespace

// Stops at the first check that fails and leaves `passed` false. The texts in the result are
// proposals for the boxes; the tab itself is not changed. Because the checks run in a fixed order,
// the engineer sees one refusal at a time.
SetCheck CheckDefaultsForSet(const DefaultsTab& tab, const DefaultsLimits& limits,
                             const engine::ConversionTable& table, bool ceMarkTicked, bool unitsMatch) {
    SetCheck check;
    if (tab.series.empty()) {
        check.messages.push_back({"Please select series", NoticeIcon::Information, "Message"});
        check.focus = SetCheck::Focus::Series;
        return check;
    }
    // This is a notice and not a refusal: the checks go on, so the result can pass and still carry
    // this message.
    if (rt::Trim(tab.series) == "QDRU" && !ceMarkTicked) {
        check.messages.push_back({"CE Mark option is not selected", NoticeIcon::Information, "Message"});
    }
    // Equal temperatures are refused too, as are two empty boxes, which both read as 0. With water
    // flow as the given side the leaving temperature is not compared.
    if (tab.coolingSide == selection::WaterSide::LeavingWater &&
        !(rt::Val(tab.cooling.LWT) > rt::Val(tab.cooling.EWT))) {
        check.messages.push_back({"Please provide proper Water Tempuratures", NoticeIcon::Information, ""});
        return check;
    }
    // A missing pressure drop is filled with the largest one allowed instead of being refused. The
    // text is set even when a later check fails.
    if (!(rt::Val(tab.cooling.WPD) > 0) && limits.pressureDropMaximum) {
        check.pressureDropText = rt::CStr(*limits.pressureDropMaximum);
    }

    // The band becomes an optional so that it fits the table beside the limits that may be absent.
    // It has to live as long as the table, which points to it.
    const std::optional<selection::LimitPair> wetBulb = limits.wetBulb;
    const LimitCheck checks[] = {
        {"Altitude is outside the limits : [ ", &tab.altitude, &limits.altitude, &tab.captions.altitude},
        {"Entering Dry Bulb Temp. for Cooling Coil is outside the limits : [ ", &tab.cooling.EDB,
         &limits.dryBulb, &tab.captions.enteringAir},
        {"Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ ", &tab.cooling.EWB, &wetBulb,
         &tab.captions.enteringAir},
        {"Entering Water Temp. for Cooling Coil is outside the limits : [ ", &tab.cooling.EWT,
         &limits.enteringWater, &tab.captions.enteringAir},
        {"Leaving Water Temp. for Cooling Coil is outside the limits : [ ", &tab.cooling.LWT,
         &limits.leavingWater, &tab.captions.enteringAir},
    };
    // The order of the table decides which message appears when several values are outside.
    for (const LimitCheck& limit : checks) {
        if (!*limit.limits || !Outside(*limit.box, **limit.limits)) {
            continue;
        }
        std::string text = LimitMessage(limit.text, *limit.caption, **limit.limits);
        // The wet-bulb row is recognised by the address of its box, because only this row also
        // proposes a new value.
        if (limit.box == &tab.cooling.EWB) {
            text += "\r\nValue at 50% Relative Humidity is move to the input box";
            const std::string temperature = rt::Trim(tab.captions.enteringAir);
            // The wet bulb is computed in °F and ft, so both inputs are converted first and the
            // result is converted back to the unit shown. It gets one decimal, so 17.04 is
            // proposed as "17.0".
            const double dryBulbF = engine::UnitConvert(table, rt::Val(tab.cooling.EDB), temperature, "°F");
            const double altitudeFt =
                engine::UnitConvert(table, rt::Val(tab.altitude), rt::Trim(tab.captions.altitude), "ft");
            const double wetBulbF = engine::WetBulbTemperature(dryBulbF, kSuggestedHumidityPct, altitudeFt);
            check.wetBulbText = rt::Format(engine::UnitConvert(table, wetBulbF, "°F", temperature), "#0.0");
        }
        check.messages.push_back({std::move(text), NoticeIcon::None, ""});
        return check;
    }

    // Refused here, where the box can still get the focus, since building the record has no way to
    // report a number that does not fit.
    for (const auto& [box, focus] : {std::pair{&tab.tolerance1, SetCheck::Focus::Tolerance1},
                                     std::pair{&tab.tolerance2, SetCheck::Focus::Tolerance2}}) {
        if (!ToleranceFits(*box)) {
            check.messages.push_back({"The tolerance " + rt::Trim(*box) +
                                          " % is beyond what a tolerance holds: a whole number from -32768 "
                                          "to 32767.",
                                      NoticeIcon::Information, ""});
            check.focus = focus;
            return check;
        }
    }
    for (const auto& [caption, box, focus] :
         {std::tuple{"Unit Tag", &tab.unitTag, SetCheck::Focus::UnitTag},
          std::tuple{"Identification", &tab.location, SetCheck::Focus::Identification}}) {
        // A text the record cannot hold is refused with the reason given, before anything of the
        // tab is copied.
        if (const std::optional<std::string> refusal = engine::UnstorableText(caption, *box)) {
            check.messages.push_back(
                {*refusal + "; the defaults were not saved.", NoticeIcon::Information, ""});
            check.focus = focus;
            return check;
        }
    }
    // Comes last, so a mismatch of units is reported only once the values themselves are accepted.
    if (!unitsMatch) {
        check.messages.push_back({"Same units are to be used within a project", NoticeIcon::Information, ""});
        return check;
    }
    check.passed = true;
    return check;
}

// Changes an existing record in place. What is not assigned here, such as the option flags, keeps
// its value, so the caller must pass the record that already holds them.
void BuildDefaultsRecord(const DefaultsTab& tab, engine::DefaultsRecord& record) {
    record.Units = rt::Trim(tab.unitSystem);
    // The tag and the identification go through TakeBoxText, so an untouched box does not alter
    // the stored bytes.
    TakeBoxText(tab.unitTag, record.unitTag);
    TakeBoxText(tab.location, record.Loc);
    record.series = tab.series;
    // Only the code is stored; on loading, the range is chosen again by these two characters.
    record.range = rt::Left(tab.range, 2);
    // Every unit type text but "Standard" is stored as "DC", an empty one included.
    record.Type = rt::Trim(tab.unitType) == "Standard" ? "Std" : "DC";
    record.ps = tab.powerSupply;
    record.Change = tab.changeOver;
    record.AFR = rt::Val(tab.airFlow);
    record.esp = rt::Val(tab.esp);
    record.ALT = rt::Val(tab.altitude);
    record.Inlet = tab.inlet;
    record.Speed = tab.speed;
    record.Hand = tab.hand;
    record.CoilType = rt::Trim(tab.coil) == "Cooling" ? "CC" : "HC";
    switch (tab.basis) {
    case selection::SelectionBasis::AirFlow:
        record.Basis = "AFR";
        break;
    case selection::SelectionBasis::TotalDuty:
        record.Basis = "TC";
        break;
    case selection::SelectionBasis::SensibleDuty:
        record.Basis = "SC";
        break;
    // With no basis chosen the record keeps the basis it had.
    case selection::SelectionBasis::None:
        break;
    }
    ReadCoil(tab.cooling, tab.coolingSide, true, record.CW);
    ReadCoil(tab.heating, tab.heatingSide, false, record.HW);
    record.FilterPressure = tab.accountFilter;
    record.unit.ALT = tab.captions.altitude;
    record.unit.AFR = tab.captions.airFlow;
    // The record has one temperature unit, taken from the entering-air list.
    record.unit.Temp = tab.captions.enteringAir;
    record.unit.cap = tab.captions.totalCapacity;
    record.unit.wfr = tab.captions.waterFlow;
    record.unit.wpd = tab.captions.pressureDrop;
    record.unit.esp = tab.captions.esp;
    record.tol1 = Tolerance(tab.tolerance1);
    record.tol2 = Tolerance(tab.tolerance2);
}

// The first record with an air flow above 0 decides, and later ones are not looked at. If none of
// the scanned records has one, there is nothing to disagree with and the units match.
bool UnitsMatchDefaults(const engine::ProjectFiles& project, const DefaultsCaptions& captions) {
    const engine::RecordFile file = engine::DefaultsFile(project);
    for (std::size_t number = 1; number <= kDefaultsRecordsScanned; ++number) {
        const auto stored = engine::ReadRecord<engine::DefaultsRecord>(file, number);
        if (!(stored.AFR > 0)) {
            continue;
        }
        const engine::UnitCaptions& unit = stored.unit;
        const auto same = [](const std::string& storedCaption, const std::string& shown) {
            return engine::TextAsShown(storedCaption) == shown;
        };
        // A record without an air flow unit names no units to compare, so it counts as a match.
        // Otherwise all seven captions must be equal, and one difference is enough to fail.
        return engine::TextAsShown(unit.AFR).empty() ||
               (same(unit.Temp, captions.enteringAir) && same(unit.AFR, captions.airFlow) &&
                same(unit.ALT, captions.altitude) && same(unit.esp, captions.esp) &&
                same(unit.wfr, captions.waterFlow) && same(unit.cap, captions.totalCapacity) &&
                same(unit.wpd, captions.pressureDrop));
    }
    return true;
}

// Returns nothing once the record is written. Otherwise it returns the bytes now in the file,
// which the caller can pass as `beganFrom` if the engineer chooses to save over them.
std::optional<engine::RecordBytes> SaveDefaultsRecord(const engine::ProjectFiles& project,
                                                      const engine::DefaultsRecord& record,
                                                      const engine::RecordBytes& beganFrom) {
    // Held from the reading through the writing, so that no other holder of the lock can change
    // the defaults between the comparison and the write.
    const engine::ProjectLock lock(project);
    // Both sides are compared in their stored form, so any difference in the bytes counts as a
    // change.
    if (engine::RecordBytes storedNow = selection::StoredForm(engine::ReadDefaultsRecord(project).record);
        storedNow != beganFrom) {
        return storedNow;
    }
    engine::WriteRecord(engine::DefaultsFile(project), 1, record);
    return std::nullopt;
}

std::string DefaultsChangedMessage(std::string_view projectName) {
    return "The defaults of the project \"" + rt::Trim(projectName) +
           "\" were changed since this tab showed them. Save over them?\r\n"
           "Yes replaces them by the defaults shown; No saves nothing and keeps the defaults shown.";
}

bool ProjectHoldsUnits(const engine::ProjectFiles& project) {
    for (const engine::UnitRecord& record : engine::ReadUnitFile(project).records) {
        // The file may have records that hold no unit, so having records is not enough.
        if (HoldsUnit(record)) {
            return true;
        }
    }
    return false;
}

bool IsDefaultsSeries(std::string_view series) {
    const std::string code = rt::Trim(series);
    return code == "QBRA" || code == "QDRU" || code == "ZOLT" || code == "KRVE";
}

std::string SavedMessage(const engine::DefaultsRecord& record) {
    // Padded and then cut, so the series always takes four characters: "AB" becomes "AB" and two
    // spaces, and an empty series four spaces.
    return rt::Left(record.series + "    ", 4) + " Default Data is saved. ";
}

} // namespace selvane::project
