#pragma once
// Which list item each option and special-request flag stands for, per series (KRVE also per range).
// One table serves the unit windows and the project window; the two record layouts differ in a few
// special-request rows, named by FlagLayout.

#include "selection/options/OptionFlags.h"
#include "selection/options/Series.h"

#include <optional>
#include <string_view>
#include <vector>

namespace selvane::selection {

enum class FlagLayout {
    // Flags of a UnitRecord as the unit windows keep them: QDRU sq1..sq7; the ZOLT sq1 is read from the
    // first special-request item whatever its text; reading leaves sq18 as it was.
    UnitRecord,
    // Flags of a DefaultsRecord as the project window keeps them: QDRU also sq8 "Extended Stainless Steel
    // Drain Pan"; the ZOLT sq1 is "Inlet Duct Flange"; reading clears sq18 too.
    DefaultsRecord,
};

struct FlagRow {
    FlagKind kind;
    int slot; // 1-based: Opt1 or sq1 is slot 1
    std::string_view text;
};

// True when the first two characters of a range code (blanks removed) are "HW", the KRVE range whose
// options include the carbon filter.
bool IsHighWallRange(std::string_view range);

// The rows of a series' table for one list, in slot order, as the ticks are read: QBRA Opt5 has two rows
// ("IP20 50 Hz." and "IP23 50 Hz."). `range` matters for KRVE only.
std::vector<FlagRow> FlagRows(Series series, std::string_view range, FlagLayout layout, FlagKind kind);

// The enclosure option that QBRA Opt5 stands for when a flag is put back onto a list: "IP20 50 Hz." for
// region codes U, R, G and S, "IP23 50 Hz." for E; none for any other code (Opt5 is then not looked at).
std::optional<std::string_view> QbraOpt5Text(std::string_view regionCode);

// The rows used to put set flags back onto a list: one text per flag, in slot order, with QBRA Opt5 chosen
// by the region code.
std::vector<FlagRow> FlagRowsToSelect(Series series, std::string_view range, FlagLayout layout, FlagKind kind,
                                      std::string_view regionCode);

// The option flags of a series, named by the table of `fromRange`, named anew by the table of `toRange`: a
// set flag moves to the slot of the same item there, and one whose item that table lacks is cleared. Only
// KRVE names its options by range (the high-wall list begins with the carbon filter); for the other series
// the flags stay as they are.
void RenameOptionFlags(Series series, std::string_view fromRange, std::string_view toRange,
                       OptionFlags& flags);

// The QBRA and QDRU fin coatings sq1..sq3: a unit whose coating a refilled list no longer offers loses the
// flag without being told.
bool IsFinCoatingRow(Series series, const FlagRow& row);

} // namespace selvane::selection
