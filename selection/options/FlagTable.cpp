/*
 * Maps flag slots to item texts with one constant table per series, two for KRVE, and derives the
 * other answers from those rows. Reading ticks goes through FlagRows, putting flags back through
 * FlagRowsToSelect, which narrows the same rows by region. A change of KRVE range goes through
 * RenameOptionFlags, which matches the two tables by text. Nothing here sorts, so the order of the
 * rows in a table is the order callers get.
 */
#include "selection/options/FlagTable.h"

#include "platform/runtime/Text.h"

#include <span>

namespace selvane::selection {

namespace {

using enum FlagKind;

// Opt5 has two rows because two enclosures share the flag. The full stop matters: "IP23 50 Hz." is
// the Opt5 option, while "IP23 50 Hz" without it is special request 6, and texts are compared
// exactly.
constexpr FlagRow kQbraRows[] = {
    {Option, 1, "Extended Drain Pan"},
    {Option, 2, "6mm Nylon Filter media with Rail"},
    {Option, 3, "27mm Filter Rail"},
    {Option, 4, "25mm Al Filter media with Rail"},
    {Option, 5, "IP20 50 Hz."},
    {Option, 5, "IP23 50 Hz."},
    {Option, 6, "IP20 60 Hz."},
    {Option, 7, "IP54 50 Hz."},
    {Option, 8, "IP54 60 Hz."},
    {SpecialRequest, 1, "Blue Fin"},
    {SpecialRequest, 2, "Gold Fin"},
    {SpecialRequest, 3, "Copper Fin"},
    {SpecialRequest, 4, "6mm PE Return Plenum Insulation"},
    {SpecialRequest, 5, "Inlet Duct Flange"},
    {SpecialRequest, 6, "IP23 50 Hz"},
    {SpecialRequest, 7, "IP23 60 Hz"},
    {SpecialRequest, 8, "IP42 50 Hz"},
    {SpecialRequest, 9, "IP42 60 Hz"},
    {SpecialRequest, 10, "127v/1 Ph/60 Hz"},
    {SpecialRequest, 11, "Heater Element 220v/50 Hz"},
    {SpecialRequest, 12, "Heater Element 220v/60 Hz"},
    {SpecialRequest, 13, "Heater Element 127v/60 Hz"},
    {SpecialRequest, 14, "Extra Terminal Box (for Heater)"},
    {SpecialRequest, 15, "Powder Coating for Casing"},
    {SpecialRequest, 16, "Stainless Steel Drain Pan"},
    {SpecialRequest, 17, "Extended Stainless Steel Drain Pan"},
};

// The last row belongs to the defaults layout only.
constexpr FlagRow kQdruRows[] = {
    {Option, 1, "Extended Drain Pan"},
    {Option, 2, "25mm Al Filter media with Rail"},
    {Option, 3, "IP54 50 Hz."},
    {Option, 4, "IP54 60 Hz."},
    {Option, 5, "CE MARK"},
    {SpecialRequest, 1, "Blue Fin"},
    {SpecialRequest, 2, "Gold Fin"},
    {SpecialRequest, 3, "Copper Fin"},
    {SpecialRequest, 4, "Heater Element 220v/50 Hz with Terminal Box"},
    {SpecialRequest, 5, "Heater Element 220v/60 Hz with Terminal Box"},
    {SpecialRequest, 6, "Powder Coating for Casing"},
    {SpecialRequest, 7, "Stainless Steel Drain Pan"},
    {SpecialRequest, 8, "Extended Stainless Steel Drain Pan"},
};

// Fin coatings are options 3 to 5 here, not special requests 1 to 3 as for QBRA and QDRU, so code
// that tests coatings by slot must look at the series first.
constexpr FlagRow kZoltRows[] = {
    {Option, 1, "Double Insulation (12mm PE Foam)"},
    {Option, 2, "Epoxy Paint (Casing)"},
    {Option, 3, "Blue Fin"},
    {Option, 4, "Heresite Fin"},
    {Option, 5, "Copper Fin"},
    {Option, 6, "Copper Header"},
    {Option, 7, "Extended Drain Pan"},
    {Option, 8, "Stainless Steel Drain Pan"},
    {Option, 9, "25mm Rail Only (For 8mm Nylon Filter)"},
    {Option, 10, "8mm Nylon Filter media with rail"},
    {Option, 11, "23mm Al Filter media with Rail"},
    {Option, 12, "IP54 50 Hz."},
    {Option, 13, "IP54 60 Hz."},
    {Option, 14, "Electric Heater"},
    {SpecialRequest, 1, "Inlet Duct Flange"},
};

// The carbon filter takes slot 1, which puts each valve one slot higher than in the table below: a
// stored Opt2 is the 2 way valve here and the 3 way valve there.
constexpr FlagRow kKrveHighWallRows[] = {
    {Option, 1, "Carbon Filter"},
    {Option, 2, "2 Way Valve"},
    {Option, 3, "3 Way Valve"},
};

constexpr FlagRow kKrveOtherRows[] = {
    {Option, 1, "2 Way Valve"},
    {Option, 2, "3 Way Valve"},
};

std::span<const FlagRow> SeriesRows(Series series, std::string_view range) {
    switch (series) {
    case Series::QBRA:
        return kQbraRows;
    case Series::QDRU:
        return kQdruRows;
    case Series::ZOLT:
        return kZoltRows;
    case Series::KRVE:
        // The two arrays differ in length and therefore in type, so both branches are turned into
        // spans to give the conditional one type.
        return IsHighWallRange(range) ? std::span<const FlagRow>(kKrveHighWallRows)
                                      : std::span<const FlagRow>(kKrveOtherRows);
    case Series::Other:
        break;
    }
    return {};
}

// Drops QDRU sq8 from the unit layout; other rows pass in both layouts.
bool InLayout(Series series, const FlagRow& row, FlagLayout layout) {
    const bool defaultsOnly = series == Series::QDRU && row.kind == SpecialRequest && row.slot == 8;
    return layout == FlagLayout::DefaultsRecord || !defaultsOnly;
}

bool IsQbraOpt5(Series series, const FlagRow& row) {
    return series == Series::QBRA && row.kind == Option && row.slot == 5;
}

} // namespace

bool IsHighWallRange(std::string_view range) {
    // Cuts before trimming, so "HWX" passes but " HW" does not: its first two characters are a
    // blank and an H.
    return rt::Trim(rt::Left(range, 2)) == "HW";
}

std::vector<FlagRow> FlagRows(Series series, std::string_view range, FlagLayout layout, FlagKind kind) {
    std::vector<FlagRow> rows;
    for (const FlagRow& row : SeriesRows(series, range)) {
        if (row.kind == kind && InLayout(series, row, layout)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The comparison is exact after trimming, so a lower-case "e" gives no text.
std::optional<std::string_view> QbraOpt5Text(std::string_view regionCode) {
    const std::string code = rt::Trim(regionCode);
    if (code == "U" || code == "R" || code == "G" || code == "S") {
        return "IP20 50 Hz.";
    }
    if (code == "E") {
        return "IP23 50 Hz.";
    }
    return std::nullopt;
}

std::vector<FlagRow> FlagRowsToSelect(Series series, std::string_view range, FlagLayout layout, FlagKind kind,
                                      std::string_view regionCode) {
    std::vector<FlagRow> rows;
    // For QBRA options, FlagRows gives nine rows. Region E keeps the "IP23 50 Hz." row of Opt5 and
    // drops the other, leaving eight; a region without an Opt5 text drops both, leaving seven.
    for (const FlagRow& row : FlagRows(series, range, layout, kind)) {
        if (!IsQbraOpt5(series, row)) {
            rows.push_back(row);
        } else if (const auto text = QbraOpt5Text(regionCode); text && row.text == *text) {
            rows.push_back(row);
        }
    }
    return rows;
}

void RenameOptionFlags(Series series, std::string_view fromRange, std::string_view toRange,
                       OptionFlags& flags) {
    const std::span<const FlagRow> from = SeriesRows(series, fromRange);
    const std::span<const FlagRow> to = SeriesRows(series, toRange);
    // Equal addresses mean the same table, so slots keep their meaning. This covers a KRVE change
    // between two ranges of the same kind, and also Series::Other, whose two spans are both empty.
    if (from.data() == to.data()) {
        return;
    }
    // The old flags are copied before the clearing; the second loop reads the copy, since old and
    // new slots overlap and a flag just written could otherwise be taken for an old one.
    const OptionFlags named = flags;
    for (const FlagRow& row : from) {
        if (row.kind == Option) {
            flags.Opt(row.slot) = false;
        }
    }
    // From high wall to another range with Opt1 and Opt2 set, the carbon filter finds no row and
    // stays cleared, while "2 Way Valve" moves from slot 2 to slot 1.
    for (const FlagRow& row : from) {
        if (row.kind != Option || !named.Opt(row.slot)) {
            continue;
        }
        for (const FlagRow& same : to) {
            if (same.kind == Option && same.text == row.text) {
                flags.Opt(same.slot) = true;
            }
        }
    }
}

// Depends on the coatings holding the first three special-request slots in both tables; ZOLT
// coatings give false.
bool IsFinCoatingRow(Series series, const FlagRow& row) {
    return (series == Series::QBRA || series == Series::QDRU) && row.kind == SpecialRequest && row.slot <= 3;
}

} // namespace selvane::selection
