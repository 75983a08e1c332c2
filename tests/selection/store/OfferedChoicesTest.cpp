// The message of Edit, Execute and Update for a unit whose power supply or range the lists do not offer.
#include "selection/store/OfferedChoices.h"

#include <gtest/gtest.h>

using namespace selvane::selection;

namespace {

const std::vector<std::string> kSupplies{"220V/1P/50 Hz."};
const std::vector<std::string> kRanges{"CB  Ceiling Concealed with Back Plenum", "VE  Vertical Exposed"};

struct OfferCase {
    const char* name;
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
    const auto message = NotOfferedMessage("FCU-07      ", {c.supply, kSupplies}, {c.range, kRanges});
    EXPECT_EQ(message.value_or(""), c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SupplyAndRange, OfferCases,
    ::testing::Values(
        OfferCase{"BothOffered", "220V/1P/50 Hz.", "VE  Vertical Exposed", ""},
        OfferCase{"SupplyNotOffered", "220V/1P/60 Hz.", "VE  Vertical Exposed",
                  "Unit FCU-07 was stored with the power supply \"220V/1P/60 Hz.\", which the region of this "
                  "installation does not offer.\r\nThe unit stays as stored unless you choose another power "
                  "supply; Cancel keeps it as it is."},
        OfferCase{"RangeNotOffered", "220V/1P/50 Hz.", "XY",
                  "Unit FCU-07 was stored with the range \"XY\", which the region of this installation does not "
                  "offer.\r\nThe unit stays as stored unless you choose another range; Cancel keeps it as it is."},
        OfferCase{"NeitherOffered", "220V/1P/60 Hz.", "XY",
                  "Unit FCU-07 was stored with the power supply \"220V/1P/60 Hz.\" and the range \"XY\", which "
                  "the region of this installation does not offer.\r\nThe unit stays as stored unless you choose "
                  "another power supply and range; Cancel keeps it as it is."},
        OfferCase{"StoredWithoutASupply", "", "VE  Vertical Exposed",
                  "Unit FCU-07 was stored with no power supply, which the region of this installation does not "
                  "offer.\r\nThe unit stays as stored unless you choose another power supply; Cancel keeps it as "
                  "it is."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
