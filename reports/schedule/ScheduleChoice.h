#pragma once
// The columns an engineer chooses for a schedule sheet: the specified quantities (what was asked for each
// unit), the proposed ones (what the offered model does) and an identification column, with the counts the
// sheet's column plan takes from them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::reports {

inline constexpr std::size_t kSpecifiedItems = 12;
inline constexpr std::size_t kProposedItems = 16;
// Unit tag, identification, quantity, model, speed and the chosen items: no more columns than this.
inline constexpr int kMaxScheduleColumns = 25;

// The items of both lists (the Specified list holds the first 12); item k is kScheduleItems[k - 1].
inline constexpr std::array<std::string_view, kProposedItems> kScheduleItems = {"ESP",
                                                                                "Air Flow Rate",
                                                                                "Total Duty",
                                                                                "Sensible Duty",
                                                                                "Entering Dry Bulb",
                                                                                "Entering Wet Bulb",
                                                                                "Leaving Dry Bulb",
                                                                                "Leaving Wet Bulb",
                                                                                "Entering Water Temp.",
                                                                                "Leaving Water Temp.",
                                                                                "Water Flow Rate",
                                                                                "Water Pressure Drop",
                                                                                "Water Temp. Rise",
                                                                                "Power Input",
                                                                                "Dimensions ",
                                                                                "Weight"};

inline constexpr const char* kNoSpecifiedItemMessage = "Please select atleast one option from Specified List";
inline constexpr const char* kTooManyColumnsMessage =
    "Number of feilds Selected are above the limit of 25 feilds, plese reselect to continue";

struct ScheduleChoice {
    bool identification = false;
    std::array<bool, kSpecifiedItems> specified{}; // item k at k - 1
    std::array<bool, kProposedItems> proposed{};

    // The ticks the dialog opens with.
    static ScheduleChoice Defaults();

    int LeadingColumns() const { return identification ? 3 : 2; } // F: unit tag, (identification,) qty
    int SpecifiedCount() const;                                   // S
    int ProposedCount() const;                                    // P
    int Columns() const { return LeadingColumns() + SpecifiedCount() + 2 + ProposedCount(); } // N
};

// Why a choice cannot make a sheet (no specified item, more than 25 columns), or nothing when it can.
std::optional<std::string> ScheduleChoiceRefusal(const ScheduleChoice& choice);

} // namespace selvane::reports
