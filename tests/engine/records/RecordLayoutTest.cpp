#include "RecordFixtures.h"

#include "engine/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvane::engine {
namespace {

using namespace testing;

// Finds the first differing byte, so a failure names the offset instead of dumping 1209 bytes.
void ExpectSameBytes(const std::string& actual, const std::string& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(static_cast<unsigned char>(actual[i]), static_cast<unsigned char>(expected[i]))
            << "first difference at offset " << i;
    }
}

TEST(RecordLayoutTest, UnitRecordMatchesOffsetTable) {
    ExpectSameBytes(EncodeRecord(MakeUnitFixture()), ExpectedUnitBytes());
}

TEST(RecordLayoutTest, ProjectRecordMatchesOffsetTable) {
    ExpectSameBytes(EncodeRecord(MakeProjectFixture()), ExpectedProjectBytes());
}

TEST(RecordLayoutTest, DefaultsRecordMatchesOffsetTable) {
    ExpectSameBytes(EncodeRecord(MakeDefaultsFixture()), ExpectedDefaultsBytes());
}

TEST(RecordLayoutTest, RecordsReadBackAsWritten) {
    EXPECT_EQ(DecodeRecord<UnitRecord>(ExpectedUnitBytes()), MakeUnitFixture());
    EXPECT_EQ(DecodeRecord<ProjectRecord>(ExpectedProjectBytes()), MakeProjectFixture());
    EXPECT_EQ(DecodeRecord<DefaultsRecord>(ExpectedDefaultsBytes()), MakeDefaultsFixture());
}

struct TextCase {
    const char* name;
    const char* inMemory; // UTF-8
    std::string onDisk;   // Windows-1252, width 4
    const char* readBack;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextWidthTest : public ::testing::TestWithParam<TextCase> {};

// UnitCaptions.AFR is a text of width 4 at offset 3 of the captions.
TEST_P(TextWidthTest, StoresSingleByteCharactersPaddedAndCut) {
    UnitCaptions captions;
    captions.AFR = GetParam().inMemory;
    const RecordBytes bytes = EncodeRecord(captions);
    EXPECT_EQ(bytes.substr(3, 4), GetParam().onDisk);
    EXPECT_EQ(DecodeRecord<UnitCaptions>(bytes).AFR, GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWidthTest,
                         ::testing::Values(TextCase{"CubicMetresFillWidth", "m³/h", "m\xB3/h", "m³/h"},
                                           TextCase{"DegreePadded", "°C",
                                                    "\xB0"
                                                    "C  ",
                                                    "°C"},
                                           TextCase{"ExactWidthNoBlank", "Btuh", "Btuh", "Btuh"},
                                           TextCase{"LongerIsCut", "USgpm", "USgp", "USgp"},
                                           TextCase{"EuroOneByte", "€/h", "\x80/h ", "€/h"},
                                           TextCase{"NotInCodePage", "Ω", "?   ", "?"},
                                           TextCase{"BlanksTrimmedOnRead", " cfm", " cfm", "cfm"},
                                           TextCase{"Empty", "", "    ", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordLayoutTest, ZeroBytesReadAsEmptyRecord) {
    const UnitRecord unit = DecodeRecord<UnitRecord>(std::string(UnitRecord::kRecordLength, '\0'));
    EXPECT_TRUE(unit.IsEmpty());
    EXPECT_FALSE(unit.IsRated());
    EXPECT_EQ(unit, UnitRecord{});
    EXPECT_EQ(DecodeRecord<ProjectRecord>(std::string(ProjectRecord::kRecordLength, '\0')), ProjectRecord{});
}

TEST(RecordLayoutTest, BlankOrZeroLeadingTagIsEmptyAndFlagsReadAnyNonZeroAsTrue) {
    std::string bytes = ExpectedUnitBytes("            ");
    EXPECT_TRUE(DecodeRecord<UnitRecord>(bytes).IsEmpty());
    EXPECT_TRUE(DecodeRecord<UnitRecord>(ExpectedUnitBytes(std::string("\0A1", 3))).IsEmpty());
    EXPECT_EQ(ExpectedUnitBytes("T9").substr(UnitRecord::kUnitTagOffset, 12), "T9          ");
    bytes[1207] = 1; // Selected holding 1 instead of -1
    bytes[1208] = 0;
    EXPECT_TRUE(DecodeRecord<UnitRecord>(bytes).Selected);
}

TEST(RecordLayoutTest, ShortBytesReadAsZeros) {
    // A record cut after the tag: the rest reads as zero bytes.
    const UnitRecord unit = DecodeRecord<UnitRecord>(ExpectedUnitBytes().substr(0, 56));
    EXPECT_EQ(unit.unitTag, "FCU-01");
    EXPECT_EQ(unit.AFR, 0.0);
    EXPECT_EQ(unit.unit.AFR, "");
}

} // namespace
} // namespace selvane::engine
