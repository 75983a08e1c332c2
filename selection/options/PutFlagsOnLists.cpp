/*
 * Matches stored flags with list items by text, so the order of the items does not matter. The
 * three public functions walk the rows from FlagRowsToSelect and treat a set flag whose item is
 * missing differently: SelectFlagsOnList clears it, ShowFlagsOnList appends the item, and
 * ReapplyFlagsOnList clears it and usually names it for a message. Only the last also moves the
 * option flags on to a new range, once the ticking is done.
 */
#include "selection/options/PutFlagsOnLists.h"

namespace selvane::selection {

namespace {

// One-based slots as Opt() takes them: Opt(7) reads array element 6.
constexpr int kZoltExtendedPan = 7;
constexpr int kZoltStainlessPan = 8;

// Ticks the item of `text`; false when the list lacks it.
bool TickItem(CheckList& list, std::string_view text) {
    const auto index = list.Find(text);
    if (index) {
        list.SetChecked(*index, true);
    }
    return index.has_value();
}

bool IsZoltDrainPanPair(Series series, FlagKind kind, const OptionFlags& flags) {
    return series == Series::ZOLT && kind == FlagKind::Option && flags.Opt(kZoltExtendedPan) &&
           flags.Opt(kZoltStainlessPan);
}

// Both ZOLT drain pans set: the extended pan is reported under a joint name, and a stainless pan that the
// list lacks keeps its flag and is not reported.
void ReapplyZoltDrainPan(CheckList& list, const FlagRow& row, OptionFlags& flags,
                         std::string& notApplicable) {
    // TickItem runs first, so either pan is ticked if it is listed; only a missing extended pan
    // gets past this line.
    if (TickItem(list, row.text) || row.slot == kZoltStainlessPan) {
        return;
    }
    notApplicable += ", Stainless Stell Extended Drain Pan";
    flags.Opt(kZoltExtendedPan) = false;
}

} // namespace

std::vector<std::string> SelectFlagsOnList(CheckList& list, FlagKind kind, std::string_view series,
                                           std::string_view range, FlagLayout layout,
                                           std::string_view regionCode, OptionFlags& flags) {
    std::vector<std::string> cleared;
    // Without this return an unfilled list would clear every set flag, since no item could be
    // found.
    if (list.IsEmpty()) {
        return cleared;
    }
    for (const FlagRow& row : FlagRowsToSelect(SeriesFromCode(series), range, layout, kind, regionCode)) {
        IntegerFlag& flag = flags.Flag(row.kind, row.slot);
        if (flag) {
            // The result of the search becomes the flag, so it stays set only if its item was
            // found and ticked.
            flag = TickItem(list, row.text);
            if (!flag) {
                cleared.emplace_back(row.text);
            }
        }
    }
    return cleared;
}

void ShowFlagsOnList(CheckList& list, FlagKind kind, std::string_view series, std::string_view range,
                     FlagLayout layout, std::string_view regionCode, const OptionFlags& flags) {
    // Old ticks go first, because the loop below only ever adds ticks.
    for (std::size_t position = 0; position < list.Count(); ++position) {
        list.SetChecked(position, false);
    }
    for (const FlagRow& row : FlagRowsToSelect(SeriesFromCode(series), range, layout, kind, regionCode)) {
        if (flags.Flag(row.kind, row.slot) && !TickItem(list, row.text)) {
            list.AddItem(std::string(row.text));
            // Relies on AddItem having put the new item last.
            list.SetChecked(list.Count() - 1, true);
        }
    }
}

std::string ReapplyFlagsOnList(CheckList& list, FlagKind kind, std::string_view series,
                               std::string_view flagsRange, std::string_view listRange,
                               std::string_view regionCode, OptionFlags& flags) {
    std::string notApplicable;
    const Series code = SeriesFromCode(series);
    if (!list.IsEmpty()) {
        // Settled before the loop, because the loop may clear Opt7 before it reaches Opt8. Tested
        // then, the pair would no longer be seen, and a missing stainless pan would be cleared and
        // reported on its own.
        const bool drainPanPair = IsZoltDrainPanPair(code, kind, flags);
        // Each flag stands for the item it was set for: the rows of the range the flags are named by.
        for (const FlagRow& row :
             FlagRowsToSelect(code, flagsRange, FlagLayout::UnitRecord, kind, regionCode)) {
            IntegerFlag& flag = flags.Flag(row.kind, row.slot);
            if (!flag) {
                continue;
            }
            // A drain pan set without the other takes the ordinary branch below.
            if (drainPanPair && (row.slot == kZoltExtendedPan || row.slot == kZoltStainlessPan)) {
                ReapplyZoltDrainPan(list, row, flags, notApplicable);
            } else if (!TickItem(list, row.text)) {
                flag = false;
                if (!IsFinCoatingRow(code, row)) {
                    notApplicable += ", ";
                    notApplicable += row.text;
                }
            }
        }
    }
    // Renaming comes after the loop, which still reads the slots by flagsRange. A special-request
    // call leaves the option flags alone.
    if (kind == FlagKind::Option) {
        RenameOptionFlags(code, flagsRange, listRange, flags);
    }
    return notApplicable;
}

} // namespace selvane::selection
