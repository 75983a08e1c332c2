/*
 * Works out the heading for a column of pressure drops whose figures may be stored in different
 * units of measure. Each row with a figure is resolved to one caption, from the row itself, then
 * its unit, then the project, and the distinct captions are joined in the order they first appear.
 * Nothing here converts a figure.
 */
#include "accessories/controls/PressureDropCaption.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordCodec.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <charconv>

namespace selvane::accessories {

namespace {

// A new project is International.
constexpr const char* kNewProjectCaption = "kPa";

// A unit record whose tag begins with a zero byte counts as holding no unit, and its caption is
// ignored.
bool HoldsUnit(const engine::UnitRecord& unit) {
    return !engine::StartsWithZeroByte(unit.unitTag);
}

std::string CaptionOf(const engine::UnitRecord& unit) {
    return HoldsUnit(unit) ? engine::TextAsShown(unit.unit.wpd) : std::string();
}

std::string ProjectCaption(const std::vector<engine::UnitRecord>& units, std::string_view defaultsCaption) {
    for (const engine::UnitRecord& unit : units) {
        if (std::string caption = CaptionOf(unit); !caption.empty()) {
            return caption;
        }
    }
    const std::string defaults = engine::TextAsShown(defaultsCaption);
    return defaults.empty() ? kNewProjectCaption : defaults;
}

// The unit of a row's record number; nullptr when the unit file has no such record.
const engine::UnitRecord* UnitOfRow(const ValveRow& row, const std::vector<engine::UnitRecord>& units) {
    const std::string number = rt::Trim(row[kSno]);
    std::size_t sno = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), sno);
    // Record numbers count from 1, so 1 is units[0]. The whole trimmed text must be digits: an
    // empty cell, "3a", 0 and a number past the last record all give no unit.
    if (error != std::errc() || end != number.data() + number.size() || sno == 0 || sno > units.size()) {
        return nullptr;
    }
    return &units[sno - 1];
}

std::string RowCaption(const ValveRow& row, const std::vector<engine::UnitRecord>& units,
                       const std::string& projectCaption) {
    if (std::string own = engine::TextAsShown(row[kWpdUnit]); !own.empty()) {
        return own;
    }
    if (const engine::UnitRecord* unit = UnitOfRow(row, units)) {
        if (std::string caption = CaptionOf(*unit); !caption.empty()) {
            return caption;
        }
    }
    return projectCaption;
}

} // namespace

std::string PressureDropCaption(const std::vector<ValveRow>& rows,
                                const std::vector<engine::UnitRecord>& units,
                                std::string_view defaultsCaption) {
    const std::string projectCaption = ProjectCaption(units, defaultsCaption);
    std::vector<std::string> captions;
    for (const ValveRow& row : rows) {
        // A row without a figure must not add a caption that nothing in the column stands under.
        if (rt::Trim(row[kPressureDrop]).empty()) {
            continue;
        }
        std::string caption = RowCaption(row, units, projectCaption);
        // Rows in kPa, ft and kPa again give "kPa / ft".
        if (std::find(captions.begin(), captions.end(), caption) == captions.end()) {
            captions.push_back(std::move(caption));
        }
    }
    if (captions.empty()) {
        return projectCaption;
    }
    std::string joined = captions.front();
    for (std::size_t i = 1; i < captions.size(); ++i) {
        joined += " / " + captions[i];
    }
    return joined;
}

std::string ProjectPressureDropCaption(const engine::ProjectFiles& project, const std::vector<ValveRow>& rows,
                                       const std::vector<engine::UnitRecord>& units) {
    // The defaults file is read even when a unit or row already settles the caption.
    return PressureDropCaption(rows, units, engine::ReadDefaultsRecord(project).record.unit.wpd);
}

} // namespace selvane::accessories
