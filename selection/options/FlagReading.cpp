#include "selection/options/FlagReading.h"

#include "platform/runtime/Text.h"

#include <map>

namespace selvane::selection {

namespace {

constexpr int kOptionsCleared = 12;
constexpr int kUnitSqsCleared = 17;

// A flag found in the list is set when any of its items is ticked (QBRA Opt5 stands for two items, and an
// item may be listed twice), and cleared when none is.
void ReadList(const CheckList& list, const std::vector<FlagRow>& rows, OptionFlags& flags) {
    std::map<std::pair<FlagKind, int>, bool> ticked;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const std::string text = rt::Trim(list.Text(i));
        for (const FlagRow& row : rows) {
            if (row.text == text) {
                ticked[{row.kind, row.slot}] |= list.IsChecked(i);
                break;
            }
        }
    }
    for (const auto& [flag, isTicked] : ticked) {
        flags.Flag(flag.first, flag.second) = isTicked;
    }
}

} // namespace

void ReadFlagsFromLists(const CheckList& options, const CheckList& specialRequests, std::string_view series,
                        std::string_view range, FlagLayout layout, OptionFlags& flags) {
    for (int slot = 1; slot <= kOptionsCleared; ++slot) {
        flags.Opt(slot) = false;
    }
    const int sqsCleared = layout == FlagLayout::UnitRecord ? kUnitSqsCleared : kSqFlagCount;
    for (int slot = 1; slot <= sqsCleared; ++slot) {
        flags.Sq(slot) = false;
    }

    const Series code = SeriesFromCode(series);
    ReadList(options, FlagRows(code, range, layout, FlagKind::Option), flags);
    if (code == Series::ZOLT && layout == FlagLayout::UnitRecord) {
        // The unit windows take the ZOLT special request from the first item, whatever its text; an empty
        // list leaves sq1 cleared.
        flags.Sq(1) = specialRequests.IsChecked(0);
        return;
    }
    // KRVE has no special-request rows: its list is not read.
    ReadList(specialRequests, FlagRows(code, range, layout, FlagKind::SpecialRequest), flags);
}

} // namespace selvane::selection
