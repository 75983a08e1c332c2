// What a job's patience counts as the server's taking: what was written on the connection less what the
// system still holds unsent, more than at any look before. Writing that fills the system's buffers, and a
// look after more was written than the server took, count for nothing; the server's reading counts also
// when more was written between two looks than the unsent count shows.
#include "printing/printer/TakenCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selvane::printing {
namespace {

// One look at the connection: the bytes written since the look before, then what the system holds unsent
// (-1: it does not say), and whether the look finds that the server took more.
struct Look {
    long long wrote;
    long long unsent;
    bool tookMore;
};

struct TakingCase {
    const char* name;
    long long unsentAtStart;
    std::vector<Look> looks;
};

class TakenCountTest : public testing::TestWithParam<TakingCase> {};

TEST_P(TakenCountTest, CountsTheServersTakingOnly) {
    const TakingCase& c = GetParam();
    TakenCount taken(c.unsentAtStart);
    for (std::size_t i = 0; i < c.looks.size(); ++i) {
        taken.Wrote(c.looks[i].wrote);
        EXPECT_EQ(taken.TookMore(c.looks[i].unsent), c.looks[i].tookMore) << "look " << i + 1;
    }
}

constexpr long long kChunk = 32768;
constexpr long long kRequest = 600; // the request before the document, written by the library

INSTANTIATE_TEST_SUITE_P(
    Looks, TakenCountTest,
    testing::Values(
        // The first look sees the buffers the writing filled: nothing taken.
        TakingCase{"BuffersFilledServerReadsNothing",
                   0,
                   {{8 * kChunk, 8 * kChunk + kRequest, false},
                    {0, 8 * kChunk + kRequest, false},
                    {0, 8 * kChunk + kRequest, false}}},
        // A local socket counts the memory of what it holds, more than the bytes.
        TakingCase{"LocalSocketCountsMoreThanTheBytes",
                   0,
                   {{4 * kChunk, 4 * kChunk + 4 * 768 + kRequest, false},
                    {0, 4 * kChunk + 4 * 768 + kRequest, false},
                    {0, 3 * kChunk + 3 * 768, true}}},
        TakingCase{
            "ServerReadsUnsentFalls",
            0,
            {{8 * kChunk, 8 * kChunk, false}, {0, 6 * kChunk, true}, {0, 6 * kChunk, false}, {0, 0, true}}},
        // Between two looks the server took a chunk and the room it made was filled again.
        TakingCase{"ServerTookAsMuchAsWasWrittenSince",
                   0,
                   {{8 * kChunk, 8 * kChunk, false}, {kChunk, 8 * kChunk, true}, {kChunk, 8 * kChunk, true}}},
        TakingCase{
            "MoreWrittenThanTaken",
            0,
            {{8 * kChunk, 8 * kChunk, false}, {2 * kChunk, 9 * kChunk, true}, {kChunk, 10 * kChunk, false}}},
        TakingCase{"SystemDoesNotSay", -1, {{8 * kChunk, -1, false}, {kChunk, -1, false}}},
        TakingCase{"UnsentBeforeTheStart", kRequest, {{0, kRequest, false}, {0, 0, true}}}),
    [](const testing::TestParamInfo<TakingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace selvane::printing
