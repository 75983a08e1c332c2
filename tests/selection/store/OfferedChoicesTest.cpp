// The message of Edit, Execute and Update for a stored unit whose power supply or range the lists do not
// offer, and of Execute and Update for a new unit given one by the project defaults.
#include "selection/store/OfferedChoices.h"

#include <gtest/gtest.h>

using namespace selvane::selection;

namespace {

const std::vector<std::string> kSupplies{"220V/1P/50 Hz."};
const char* const kTag = "FCU-07      "; // a stored unit's tag as the box shows it
const std::vector<std::string> kRanges{"CB  Ceiling Concealed with Back Plenum", "VE  Vertical Exposed"};

struct OfferCase {
    const char* name;
    EditedUnit unit;
    const char* tag; // as the tag box shows it
    const char* supply;
    const char* range;
    const char* message; // empty: both offered
};

void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class OfferCases : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferCases, NamesWhatIsNotOffered) {
    const OfferCase& c = GetParam();
    const auto message = NotOfferedMessage(c.tag, {c.supply, kSupplies}, {c.range, kRanges}, c.unit);
    EXPECT_EQ(message.value_or(""), c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SupplyAndRange, OfferCases,
    ::testing::Values(
        OfferCase{"BothOffered", EditedUnit::Stored, kTag, "220V/1P/50 Hz.", "VE  Vertical Exposed", ""},
        OfferCase{"SupplyNotOffered", EditedUnit::Stored, kTag, "220V/1P/60 Hz.", "VE  Vertical Exposed",
                  "Unit FCU-07 was stored with the power supply \"220V/1P/60 Hz.\", which the region of this "
                  "installation does not offer.\r\nThe unit stays as stored unless you choose another power "
                  "supply; Cancel keeps it as it is."},
        OfferCase{"RangeNotOffered", EditedUnit::Stored, kTag, "220V/1P/50 Hz.", "XY",
                  "Unit FCU-07 was stored with the range \"XY\", which the region of this installation does not "
                  "offer.\r\nThe unit stays as stored unless you choose another range; Cancel keeps it as it is."},
        OfferCase{"NeitherOffered", EditedUnit::Stored, kTag, "220V/1P/60 Hz.", "XY",
                  "Unit FCU-07 was stored with the power supply \"220V/1P/60 Hz.\" and the range \"XY\", which "
                  "the region of this installation does not offer.\r\nThe unit stays as stored unless you choose "
                  "another power supply and range; Cancel keeps it as it is."},
        OfferCase{"StoredWithoutASupply", EditedUnit::Stored, kTag, "", "VE  Vertical Exposed",
                  "Unit FCU-07 was stored with no power supply, which the region of this installation does not "
                  "offer.\r\nThe unit stays as stored unless you choose another power supply; Cancel keeps it as "
                  "it is."},
        OfferCase{"NewBothOffered", EditedUnit::New, "T3", "220V/1P/50 Hz.", "VE  Vertical Exposed", ""},
        OfferCase{"NewSupplyNotOffered", EditedUnit::New, "T3", "220V/1P/60 Hz.", "VE  Vertical Exposed",
                  "The new unit T3 has the power supply \"220V/1P/60 Hz.\", which the region of this "
                  "installation does not offer.\r\nPlease choose another power supply, for this unit or in "
                  "the project defaults."},
        OfferCase{"NewWithoutATagNeitherOffered", EditedUnit::New, "  ", "220V/1P/60 Hz.", "XY",
                  "The new unit has the power supply \"220V/1P/60 Hz.\" and the range \"XY\", which the "
                  "region of this installation does not offer.\r\nPlease choose another power supply and "
                  "range, for this unit or in the project defaults."},
        // A new unit's blank supply (defaults that name none) is no supply to name.
        OfferCase{"NewWithoutASupply", EditedUnit::New, "T3", "", "VE  Vertical Exposed", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
