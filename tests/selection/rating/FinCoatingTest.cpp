#include "selection/options/RecordFlags.h"
#include "selection/rating/RatingSteps.h"
#include "tests/selection/options/FlagRefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace selvane;
using namespace selvane::selection;
using selvane::selection::testing::FlagRef;
using selvane::selection::testing::O;
using selvane::selection::testing::S;

namespace {

struct CoatingFlag {
    FlagRef flag;
    const char* coating;
};

// The flags of a series that stand for a fin coating, as the engineer ticks them; every other flag stands
// for no coating.
struct SeriesCoatings {
    const char* name;
    const char* series; // as a unit record holds it, padded with blanks
    std::vector<CoatingFlag> coatings;
};
void PrintTo(const SeriesCoatings& c, std::ostream* os) {
    *os << c.name;
}

engine::UnitRecord UnitWith(const char* series, const char* range, const std::vector<FlagRef>& set) {
    engine::UnitRecord unit;
    unit.series = series;
    unit.range = range;
    OptionFlags flags;
    selvane::selection::testing::SetFlags(flags, set);
    StoreFlags(unit, flags);
    return unit;
}

std::optional<std::string> CoatingOf(const SeriesCoatings& c, FlagRef flag) {
    for (const CoatingFlag& coating : c.coatings) {
        if (coating.flag.kind == flag.kind && coating.flag.slot == flag.slot) {
            return coating.coating;
        }
    }
    return std::nullopt;
}

class FinCoatingOfEveryFlag : public ::testing::TestWithParam<SeriesCoatings> {};

// Each flag set alone, in every range: a coating flag gives its coating, any other flag none.
TEST_P(FinCoatingOfEveryFlag, OneFlagSet) {
    const SeriesCoatings& c = GetParam();
    for (const char* range : {"CB", "CE", "VC", "HW", "  "}) {
        for (const FlagKind kind : {FlagKind::Option, FlagKind::SpecialRequest}) {
            const int slots = kind == FlagKind::Option ? kOptionFlagCount : kSqFlagCount;
            for (int slot = 1; slot <= slots; ++slot) {
                const FlagRef flag{kind, slot};
                EXPECT_EQ(FinCoating(UnitWith(c.series, range, {flag})), CoatingOf(c, flag).value_or(""))
                    << range << (kind == FlagKind::Option ? " Opt" : " sq") << slot;
            }
        }
    }
    EXPECT_EQ(FinCoating(UnitWith(c.series, "CB", {})), "");
}

INSTANTIATE_TEST_SUITE_P(
    Series, FinCoatingOfEveryFlag,
    ::testing::Values(SeriesCoatings{"Qbra", "QBRA ", {{S(1), "Blue"}, {S(2), "Gold"}, {S(3), "Copper"}}},
                      SeriesCoatings{"Qdru", "QDRU", {{S(1), "Blue"}, {S(2), "Gold"}, {S(3), "Copper"}}},
                      // ZOLT's coatings are options, its Heresite fin rated as gold.
                      SeriesCoatings{"Zolt", " ZOLT ", {{O(3), "Blue"}, {O(4), "Gold"}, {O(5), "Copper"}}},
                      SeriesCoatings{"KrveHasNone", "KRVE", {}},
                      SeriesCoatings{"UnknownSeriesHasNone", "QBRX", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two or more coatings ticked: the first of blue, gold and copper is the coil's; a flag stored as 1 (not -1)
// counts as set.
TEST(FinCoating, FirstCoatingSetIsTheCoils) {
    struct Case {
        const char* series;
        std::vector<FlagRef> set;
        const char* coating;
    };
    const Case cases[] = {
        {"QBRA", {S(2), S(3)}, "Gold"},         {"QBRA", {S(3), S(1), S(2)}, "Blue"},
        {"QDRU", {S(3), O(2)}, "Copper"},       {"ZOLT", {O(5), O(4)}, "Gold"},
        {"ZOLT", {O(5), S(1), S(2)}, "Copper"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinCoating(UnitWith(c.series, "CB", c.set)), c.coating) << c.series << " " << c.coating;
    }
    engine::UnitRecord storedAsOne = UnitWith("QBRA", "CB", {});
    storedAsOne.sq[2] = engine::IntegerFlag::FromStored(1);
    EXPECT_EQ(FinCoating(storedAsOne), "Copper");
}

} // namespace
