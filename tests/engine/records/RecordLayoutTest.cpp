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

TEST(RecordLayoutTest, ZeroBytesReadAsEmptyRecordAndWriteBackAsZeroBytes) {
    const std::string zeros(UnitRecord::kRecordLength, '\0');
    const UnitRecord unit = DecodeRecord<UnitRecord>(zeros);
    EXPECT_TRUE(unit.IsEmpty());
    EXPECT_FALSE(unit.IsRatedAsStored());
    EXPECT_EQ(EncodeRecord(unit), zeros);
    const ProjectRecord header = DecodeRecord<ProjectRecord>(std::string(ProjectRecord::kRecordLength, '\0'));
    EXPECT_TRUE(header.CarriesNoVersion());
    EXPECT_EQ(TextUpToZeroByte(header.Name), "");
}

TEST(RecordLayoutTest, BlankOrZeroLeadingTagIsEmpty) {
    EXPECT_TRUE(DecodeRecord<UnitRecord>(ExpectedUnitBytes("            ")).IsEmpty());
    EXPECT_TRUE(DecodeRecord<UnitRecord>(ExpectedUnitBytes(std::string("\0A1", 3))).IsEmpty());
    EXPECT_EQ(ExpectedUnitBytes("T9").substr(UnitRecord::kUnitTagOffset, 12), "T9          ");
    // Blanks followed by zero bytes: the tag does not begin with a zero byte, so the record holds a unit.
    EXPECT_FALSE(DecodeRecord<UnitRecord>(ExpectedUnitBytes(std::string("   \0\0\0", 6))).IsEmpty());
}

// Records written elsewhere (here: laid out by hand from the offset table and then changed) read and
// written back keep every byte.
struct StoredBytesCase {
    const char* name;
    std::size_t offset;
    std::string bytes; // put over the fixture's bytes at `offset`
};

void PrintTo(const StoredBytesCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredBytesTest : public ::testing::TestWithParam<StoredBytesCase> {};

TEST_P(StoredBytesTest, UnitRecordKeepsItsBytes) {
    std::string bytes = ExpectedUnitBytes();
    bytes.replace(GetParam().offset, GetParam().bytes.size(), GetParam().bytes);
    EXPECT_EQ(EncodeRecord(DecodeRecord<UnitRecord>(bytes)), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredBytesTest,
    ::testing::Values(
        StoredBytesCase{"FlagHoldingOne", 1207, std::string("\x01\0", 2)},
        StoredBytesCase{"ChangeFlagHoldingOne", 104, std::string("\x01\0", 2)},
        StoredBytesCase{"DesignationNeverWritten", 951, std::string(38, '\0')},
        StoredBytesCase{"TagFollowedByZeroBytes", 44, std::string("A1\0\0\0\0\0\0\0\0\0\0", 12)},
        StoredBytesCase{"BlanksFollowedByZeroBytes", 44, std::string("   \0\0\0\0\0\0\0\0\0", 12)},
        StoredBytesCase{"ZeroByteInsideText", 59, std::string("Lev\0l", 5)},
        StoredBytesCase{"ReservedBytesSet", 917, "RESERVED.."},
        StoredBytesCase{"SpeedReservedBytesSet", 329 + 8, std::string(26, '\x7F')},
        StoredBytesCase{"FlagsOfOtherValues", 1097, std::string("\x01\0\x02\0\xFF\x7F", 6)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordLayoutTest, FlagKeepsTheValueStoredAndTestsAsTheOriginalDid) {
    std::string bytes = ExpectedUnitBytes();
    bytes[1207] = 1; // Selected holding 1 instead of -1
    bytes[1208] = 0;
    const UnitRecord unit = DecodeRecord<UnitRecord>(bytes);
    EXPECT_EQ(unit.Selected.Stored(), 1);
    EXPECT_TRUE(static_cast<bool>(unit.Selected)); // "If flag Then" holds for any value but 0
    EXPECT_FALSE(unit.Selected.IsTrue());          // a test for -1 does not
    EXPECT_NE(unit.Selected, IntegerFlag(true));
    EXPECT_EQ(IntegerFlag(true).Stored(), -1);
}

TEST(RecordLayoutTest, TextsKeepTheirZeroBytes) {
    // A tag followed by zero bytes is not the tag alone; a version of zero bytes is no version, one of
    // blanks is.
    const UnitRecord unit = DecodeRecord<UnitRecord>(ExpectedUnitBytes(std::string("A1\0\0", 4)));
    EXPECT_EQ(unit.unitTag, std::string("A1\0\0", 4));
    EXPECT_FALSE(unit.IsEmpty());
    EXPECT_EQ(TextUpToZeroByte(unit.unitTag), "A1");
    std::string header = ExpectedProjectBytes();
    header.replace(446, 5, std::string(5, '\0'));
    EXPECT_TRUE(DecodeRecord<ProjectRecord>(header).CarriesNoVersion());
    EXPECT_EQ(EncodeRecord(DecodeRecord<ProjectRecord>(header)), header);
    header.replace(446, 5, "     ");
    EXPECT_FALSE(DecodeRecord<ProjectRecord>(header).CarriesNoVersion());
}

TEST(RecordLayoutTest, ShortBytesReadAsZeros) {
    // A record cut after the tag: the rest reads as zero bytes.
    const UnitRecord unit = DecodeRecord<UnitRecord>(ExpectedUnitBytes().substr(0, 56));
    EXPECT_EQ(unit.unitTag, "FCU-01");
    EXPECT_EQ(unit.AFR, 0.0);
    EXPECT_EQ(unit.unit.AFR, std::string(4, '\0'));
}

} // namespace
} // namespace selvane::engine
