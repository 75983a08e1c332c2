/*
 * Turns the engineer's choice and the display units into a flat list of columns that the sheet
 * writer follows for both headings and rows. ScheduleColumnPlan appends the fixed columns itself
 * and calls AddItems twice, for the specified and the proposed items. AddItems takes each chosen
 * item's texts from TextOf and then decides whether a bulb column pairs with its neighbour. A
 * column's number is its place in the list plus one, so the order of the appends is the layout of
 * the sheet.
 */
#include "reports/schedule/ScheduleColumns.h"

#include "reports/ReportCells.h"

#include <array>

namespace selvane::reports {

namespace {

// Item numbers of the two dry bulbs. AddItems relies on each wet bulb being the item right after
// its dry bulb, 6 after 5 and 8 after 7.
constexpr std::size_t kEnteringDryBulb = 5;
constexpr std::size_t kLeavingDryBulb = 7;

// The heading of an item in row 5 and its unit line in row 7.
struct ItemText {
    const char* heading;
    std::string unitLine;
};

// Items outside 1 to 15 fall to the default, which serves item 16, the weight. A new item needs
// its own case here or it would be headed "Unit Weight".
ItemText TextOf(int item, const engine::UnitCaptions& captions) {
    const std::string temp = StoredText(captions.Temp, 2);
    switch (item) {
    case 1:
        return {"ESP", StoredText(captions.esp, 5)};
    case 2:
        return {"Air Flow", StoredText(captions.AFR, 4)};
    case 3:
        return {"Total Duty", StoredText(captions.cap, 4)};
    case 4:
        return {"Sensible Duty", StoredText(captions.cap, 4)};
    case 5:
        return {"Entering DB", temp};
    case 6:
        return {"Entering WB", temp};
    case 7:
        return {"Leaving DB", temp};
    case 8:
        return {"Leaving WB", temp};
    case 9:
        return {"EWT", temp};
    case 10:
        return {"LWT", temp};
    case 11:
        return {"Water Flow", StoredText(captions.wfr, 5)};
    case 12:
        return {"Water PD", StoredText(captions.wpd, 5)};
    case 13:
        return {"Temp. Dif.", temp};
    case 14:
        return {"Power Input", "Watts"};
    case 15:
        return {"Unit Dimension", "mm"};
    default:
        return {"Unit Weight", "kgs"};
    }
}

// The chosen items of one block, from column `next` on; a chosen dry and wet bulb pair shares a heading.
template <std::size_t Count>
void AddItems(std::vector<ScheduleColumn>& plan, ScheduleBlock block, const std::array<bool, Count>& chosen,
              const engine::UnitCaptions& captions) {
    // k is the item number and counts from 1, while `chosen` is indexed from 0: chosen[k - 1] is
    // item k itself, chosen[k] the item after it and chosen[k - 2] the one before.
    for (std::size_t k = 1; k <= Count; ++k) {
        if (!chosen[k - 1]) {
            continue;
        }
        // Taken before the push, so the first entry of an empty plan gets column 1.
        const std::uint32_t column = static_cast<std::uint32_t>(plan.size()) + 1;
        const ItemText text = TextOf(static_cast<int>(k), captions);
        ScheduleColumn entry{column,       block, static_cast<int>(k), HeadingStyle::Item,
                             text.heading, "",    text.unitLine,       kScheduleColumnWidth};
        const bool dryBulb = k == kEnteringDryBulb || k == kLeavingDryBulb;
        const bool wetBulb = k == kEnteringDryBulb + 1 || k == kLeavingDryBulb + 1;
        // With items 5 and 6 chosen, 5 becomes "Entering Air" with "DB" and 6 has an empty heading
        // with "WB". With 5 and 7 alone, neither finds its partner and both keep "Entering DB" and
        // "Leaving DB" as SingleOfPair.
        if (dryBulb && chosen[k]) {
            entry.style = HeadingStyle::PairFirst;
            entry.heading = k == kEnteringDryBulb ? "Entering Air" : "Leaving Air";
            entry.pairLabel = "DB";
        } else if (wetBulb && chosen[k - 2]) {
            entry.style = HeadingStyle::PairSecond;
            entry.heading.clear();
            entry.pairLabel = "WB";
        } else if (dryBulb || wetBulb) {
            entry.style = HeadingStyle::SingleOfPair;
        }
        if (k == 15) {
            entry.width = 18;
        }
        plan.push_back(std::move(entry));
    }
}

} // namespace

std::vector<ScheduleColumn> ScheduleColumnPlan(const ScheduleChoice& choice,
                                               const engine::UnitCaptions& captions) {
    std::vector<ScheduleColumn> plan;
    // A column that is not an item's: its heading and width.
    const auto add = [&plan](ScheduleBlock block, HeadingStyle style, const char* heading, double width) {
        // Item 0 marks a column that stands for no item. The two empty strings are the pair label
        // and the unit line.
        plan.push_back(
            {static_cast<std::uint32_t>(plan.size()) + 1, block, 0, style, heading, "", "", width});
    };
    // Without the identification, the unit tag is column 1, the quantity 2 and the first specified
    // item 3; with it, the columns after the tag move one to the right.
    add(ScheduleBlock::UnitTag, HeadingStyle::WholeHeight, "Unit Tag", 12.9);
    if (choice.identification) {
        add(ScheduleBlock::Identification, HeadingStyle::WholeHeight, "Identification", kScheduleColumnWidth);
    }
    add(ScheduleBlock::Quantity, HeadingStyle::WholeHeight, "Qty", kScheduleColumnWidth);
    AddItems(plan, ScheduleBlock::Specified, choice.specified, captions);
    add(ScheduleBlock::Model, HeadingStyle::ModelOrSpeed, "Model", 30);
    add(ScheduleBlock::Speed, HeadingStyle::ModelOrSpeed, "Speed", kScheduleColumnWidth);
    AddItems(plan, ScheduleBlock::Proposed, choice.proposed, captions);
    return plan;
}

} // namespace selvane::reports
