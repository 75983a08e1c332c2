/*
 * Checks which conflict CheckOptionConflicts reports for a set of ticked flags, in the unit window
 * and in the project window. Each entry of kCases names a series, the flags to set and the text
 * expected from either window; one parameterized test runs the same flags through both variants
 * and compares the whole result, a pass flag with an optional notice. A separate test covers
 * series that have no rules, where the two variants answer differently.
 */
#include "selection/options/OptionConflicts.h"

#include "tests/selection/options/FlagRefs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

// One set of flags with the outcome for both windows. The unit window needs no icon field, because
// every conflict expected of it is Critical; projectIcon counts only when projectText is given.
struct ConflictCase {
    const char* name;
    const char* series;
    std::vector<FlagRef> set;
    const char* unitText;    // nullptr: passes
    const char* projectText; // nullptr: passes
    // Only the 127 V heater without its supply overrides this, with NoticeIcon::None.
    NoticeIcon projectIcon = NoticeIcon::Information;
};

// GoogleTest finds this overload by the argument's namespace and shows the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ConflictCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kFilter = "Conflict : Please check Filter & Filter Rail Options";
constexpr const char* kMotorOptions = "Conflict : Please check Motor Options";
constexpr const char* kMotorOptionSq = "Conflict : Please check Motor Option & SQ";
// The trailing blank is part of the expected text: notices are compared whole, so blanks, letter
// case and punctuation all count.
constexpr const char* kMotorSqs = "Conflict : Please check Motor SQ's ";
constexpr const char* kCoilSqs = "Conflict : Please check coil SQ's";

// Each broken rule comes with the flags of the next rule set too, so the case shows that it is tested first.
// clang-format off
const ConflictCase kCases[] = {
    {"QbraNothingSet", "QBRA", {}, nullptr, nullptr},
    {"QbraFilters", "QBRA", {O(2), O(3), O(5), O(7), S(1), S(2)}, kFilter, kFilter},
    {"QbraFilterAndAlFilter", "QBRA", {O(3), O(4)}, kFilter, kFilter},
    {"QbraMotorOptions50", "QBRA", {O(5), O(7), S(8)}, kMotorOptions, kMotorOptions},
    {"QbraMotorOptionSq50", "QBRA", {O(5), S(6), O(6), O(8)}, kMotorOptionSq, kMotorOptionSq},
    {"QbraMotorOptions60", "QBRA", {O(6), O(8), S(7)}, kMotorOptions, kMotorOptions},
    {"QbraMotorOptionSq60", "QBRA", {O(6), S(9), O(7), S(8)}, kMotorOptionSq, kMotorOptionSq},
    {"QbraIp54At50WithSq", "QBRA", {O(7), S(8), O(8), S(7)}, kMotorOptionSq, kMotorOptionSq},
    {"QbraIp54At60WithSq", "QBRA", {O(8), S(9), S(1), S(2)}, kMotorOptionSq, kMotorOptionSq},
    {"QbraFinCoatings", "QBRA", {S(1), S(3), S(6), S(8)}, kCoilSqs, kCoilSqs},
    {"QbraMotorSqs50", "QBRA", {S(6), S(8), S(7), S(9)}, kMotorSqs, kMotorSqs},
    {"QbraMotorSqs60", "QBRA", {S(7), S(9), S(10), S(12)}, kMotorSqs, kMotorSqs},
    {"QbraSupplyAndHeater", "QBRA", {S(10), S(12), S(13), S(14)},
     "Conlict : Please check Power Supply & Heater SQ's", "Conlict : Please check Power Supply & Heater SQ's"},
    {"QbraHeater127WithoutSupply", "QBRA", {S(13), S(14)}, "Conflict : Invalid selection of Heater SQ",
     "Conflict : Invalid selection of Heater SQ", NoticeIcon::None},
    // The project defaults have no terminal-box rule.
    {"QbraTerminalBoxWithoutHeater", "QBRA", {S(14)},
     "Conflict : Invalid selection of Terminal Box without Heater Element", nullptr},
    {"QbraMotorOptionsAcrossFrequencies", "QBRA", {O(5), O(8)}, nullptr, nullptr},
    {"QbraHeater127WithSupply", "QBRA", {S(13), S(10)}, nullptr, nullptr},
    {"QbraSupply127WithHeater220At50", "QBRA", {S(10), S(11)}, nullptr, nullptr},
    {"QbraTerminalBoxWithHeater", "QBRA", {S(14), S(12)}, nullptr, nullptr},
    {"QdruFinCoatings", "QDRU", {S(2), S(3)}, "Conflict : Please check Coil SQ's", kCoilSqs},
    {"QdruIp54At50WithStainlessPan", "QDRU", {O(3), S(7), S(5)}, nullptr, nullptr},
    {"QdruIp54At60WithPowderCoating", "QDRU", {O(4), S(6), S(8)}, nullptr, nullptr},
    {"ZoltFinCoatings", "ZOLT", {O(3), O(5), O(9), O(11)}, "Conflict : Please check Coil Options",
     "Conflict : Please check coil Options"},
    {"ZoltFilters", "ZOLT", {O(9), O(11)}, kFilter, "Conflict : Please check Filter & Rail Options"},
    {"ZoltNylonAndAlFilter", "ZOLT", {O(10), O(11)}, kFilter, "Conflict : Please check Filter & Rail Options"},
    {"ZoltBothDrainPans", "ZOLT", {O(7), O(8)}, nullptr, nullptr},
    {"SeriesWithOuterBlanks", " QBRA ", {O(2), O(4)}, kFilter, kFilter},
};
// clang-format on

class ConflictCases : public ::testing::TestWithParam<ConflictCase> {};

// Both variants get the same flags, so a difference can come only from the variant. For
// QbraHeater127WithoutSupply, S(13) and S(14) are set: both windows must fail with the same text,
// the unit window with a Critical icon and the project window with none.
TEST_P(ConflictCases, FirstBrokenRuleWithItsText) {
    const ConflictCase& c = GetParam();
    OptionFlags flags;
    SetFlags(flags, c.set);
    const ConflictCheck unit = CheckOptionConflicts(flags, c.series, ConflictVariant::UnitWindow);
    const ConflictCheck project = CheckOptionConflicts(flags, c.series, ConflictVariant::ProjectWindow);
    if (c.unitText == nullptr) {
        // The null text is handled first, so no Notice is built from a null pointer. A pass means
        // true and no notice at all.
        EXPECT_EQ(unit, (ConflictCheck{true, std::nullopt}));
    } else {
        EXPECT_EQ(unit, (ConflictCheck{false, Notice{c.unitText, NoticeIcon::Critical}}));
    }
    if (c.projectText == nullptr) {
        EXPECT_EQ(project, (ConflictCheck{true, std::nullopt}));
    } else {
        EXPECT_EQ(project, (ConflictCheck{false, Notice{c.projectText, c.projectIcon}}));
    }
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ConflictCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A false result does not imply a notice: for a series without rules the unit window fails with
// none, while the project window passes. Code that shows the notice has to look whether there is
// one.
TEST(CheckOptionConflicts, SeriesWithoutRules) {
    OptionFlags flags;
    // With every flag set, a rule of another series applied here by mistake would show up as a
    // notice.
    flags.opt.fill(true);
    flags.sq.fill(true);
    for (const char* series : {"KRVE", "ABCD", ""}) {
        EXPECT_EQ(CheckOptionConflicts(flags, series, ConflictVariant::UnitWindow),
                  (ConflictCheck{false, std::nullopt}))
            << series;
        EXPECT_EQ(CheckOptionConflicts(flags, series, ConflictVariant::ProjectWindow),
                  (ConflictCheck{true, std::nullopt}))
            << series;
    }
}

} // namespace
