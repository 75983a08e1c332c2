#include "selection/options/CountedItems.h"

#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace selvane;
using namespace selvane::selection;

namespace {

// An item that a list of the demo product database offers for a series, its text trimmed.
struct OfferedItem {
    std::string series;
    FlagKind list;
    std::string text;
};

// The distinct items of tbloption (options) and tblSQ (special requests) of every region, supply and range.
std::vector<OfferedItem> OfferedItems() {
    db::Connection connection;
    db::OpenConnection(connection, std::filesystem::path(SELVANE_PROGRAM_DIR) / "FCU.dat");
    std::vector<OfferedItem> items;
    for (const auto& [table, list] :
         {std::pair{"tbloption", FlagKind::Option}, {"tblSQ", FlagKind::SpecialRequest}}) {
        db::Recordset rows;
        db::OpenRecordset(rows, connection, std::string("Select Distinct Series, Option From ") + table);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (!rows.Field("Option").IsNull()) {
                items.push_back(
                    {rt::Trim(rows.Field("Series").AsText()), list, rt::Trim(rows.Field("Option").AsText())});
            }
        }
    }
    return items;
}

// What an item is by its text as the product names it: a filter medium ("... Filter media ..."), a fin
// coating ("... Fin"), a motor enclosure option ("IP..."); an enclosure asked as a special request enters the
// price only. Any other item (a filter rail, a carbon filter, a copper header) is none of them.
std::optional<CountedRole> RoleByText(FlagKind list, std::string_view text) {
    if (text.find("Filter media") != std::string_view::npos) {
        return CountedRole::FilterMedium;
    }
    if (text.ends_with(" Fin")) {
        return CountedRole::FinCoating;
    }
    if (list == FlagKind::Option && text.starts_with("IP")) {
        return CountedRole::Enclosure;
    }
    return std::nullopt;
}

constexpr const char* kPlainItem = "a plain item";

std::string RoleText(CountedRole role) {
    switch (role) {
    case CountedRole::FilterMedium:
        return "a filter medium";
    case CountedRole::FinCoating:
        return "a fin coating";
    case CountedRole::Enclosure:
        break;
    }
    return "an enclosure";
}

// What an item is by its text alone, as RoleText names it.
std::string RoleTextByText(FlagKind list, std::string_view text) {
    const std::optional<CountedRole> role = RoleByText(list, text);
    return role ? RoleText(*role) : kPlainItem;
}

std::string Named(std::string_view series, FlagKind list, std::string_view text) {
    return std::string(series) + (list == FlagKind::Option ? " option \"" : " special request \"") +
           std::string(text) + "\"";
}

class CountedItemsOfTheDemoData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { offered_ = OfferedItems(); }
    static inline std::vector<OfferedItem> offered_;
};

// A counted item is matched by its text on the list the window fills from these tables: one the product
// database does not offer on that list of its series is never ticked, and what it stands for (a filter, a
// coating, an enclosure) silently leaves the search.
TEST_F(CountedItemsOfTheDemoData, EveryCountedItemIsOfferedOnItsListOfItsSeries) {
    for (const char* series : {"QBRA", "QDRU", "ZOLT", "KRVE"}) {
        for (const CountedItem& item : CountedItems(SeriesFromCode(series))) {
            const bool offered = std::ranges::any_of(offered_, [&](const OfferedItem& o) {
                return o.series == series && o.list == item.list && o.text == item.text;
            });
            EXPECT_TRUE(offered) << Named(series, item.list, item.text) << " is not offered";
            EXPECT_EQ(RoleText(item.role), RoleTextByText(item.list, item.text))
                << Named(series, item.list, item.text);
        }
    }
}

// Every filter medium, fin coating and enclosure option the database offers is counted in its role, and no
// other item is.
TEST_F(CountedItemsOfTheDemoData, EveryOfferedFilterCoatingAndEnclosureIsCounted) {
    ASSERT_FALSE(offered_.empty());
    for (const OfferedItem& item : offered_) {
        const CountedItem* counted = FindCountedItem(SeriesFromCode(item.series), item.list, item.text);
        EXPECT_EQ(counted != nullptr ? RoleText(counted->role) : kPlainItem,
                  RoleTextByText(item.list, item.text))
            << Named(item.series, item.list, item.text);
    }
}

} // namespace
