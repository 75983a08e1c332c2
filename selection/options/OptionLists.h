#pragma once
// Filling the option and special-request lists with what the product database offers for a region,
// mains frequency, series and range (tables tbloption and tblSQ).

#include "selection/options/CheckList.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::selection {

// Program-wide state the list fills read.
struct OptionListContext {
    std::filesystem::path programFolder; // holds FCU.dat
    std::string regionCode;              // RegionCode
    std::string editMode;                // EditMode: "Add", "Edit" or empty
};

// Fills `list` from tbloption with the items of the region, `hz`, `series` and `range` in sno order. A blank
// range or series or a frequency of 0 leaves the list as it is. The list is enabled, also when nothing is
// offered. In "Add" mode a QDRU list gets its fourth item (the CE mark) ticked. Database errors (a missing
// file or table) are thrown as db::DbError.
void LoadOptionList(CheckList& list, std::string_view range, int hz, std::string_view series,
                    const OptionListContext& context);

// Fills `list` from tblSQ in the same way; an empty result leaves the list empty and disabled. Nothing is
// ticked.
void LoadSQList(CheckList& list, std::string_view range, int hz, std::string_view series,
                const OptionListContext& context);

} // namespace selvane::selection
