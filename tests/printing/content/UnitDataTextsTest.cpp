// The Unit Data values: arrangement, filter media and rail by series and options, the KRVE coil sizes, and
// the header material read from tblheader.

#include "printing/content/UnitDataTexts.h"
#include "platform/db/Database.h"
#include "printing/content/HeaderMaterial.h"
#include "tests/fixtures/ProductDatabaseFixture.h"
#include "tests/printing/fixtures/DemoSheetUnits.h"
#include "tests/printing/fixtures/UnitFlags.h"

#include <gtest/gtest.h>

#include <vector>

namespace selvane::printing {
namespace {

// Checks the Unit Data texts, from single look-ups up to the whole block. ArrangementText,
// FilterMediaText and FilterRailText work from the series, the range and the options alone, while
// the header material may need the product database, which is why UnitDataOf takes the program
// folder. The middle tests run UnitDataOf on hand-made KRVE records and on rated demo units. The
// last ones look at the header material by itself, separating a missing row, which has a default,
// from a missing table, which is an error.
struct ArrangementCase {
    const char* series;
    const char* range;
    const char* expected;
};

TEST(ArrangementTextTest, BySeriesAndRange) {
    // Both keys matter: CB is known for QBRA but empty for KRVE, and HW the other way round. A
    // blank after the series is ignored, as "QDRU " shows, but the range keeps its case, so "cb"
    // finds nothing. An unknown pair gives an empty text and no error.
    const std::vector<ArrangementCase> cases{
        {"QBRA", "CB", "Ceiling Concealed with Back Plenum"},
        {"QDRU ", "CE", "Ceiling Exposed"},
        {"ZOLT", "VC", "Vertical Concealed"},
        {"QBRA", "VE", "Vertical Exposed"},
        {"KRVE", "CC", "Cassette"},
        {"KRVE", "HW", "High Wall"},
        {"KRVE", "FM", "Floor Mounted"},
        {"KRVE", "CM", "Ceiling Mounted"},
        {"KRVE", "CB", ""},
        {"QBRA", "HW", ""},
        {"XYZW", "CB", ""},
        {"QBRA", "cb", ""},
    };
    for (const ArrangementCase& c : cases) {
        EXPECT_EQ(ArrangementText(c.series, c.range), c.expected) << c.series << "/" << c.range;
    }
}

// Media and rail are kept as separate expectations because they do not follow from each other: the
// same "N/A" goes with 8mm or 27mm.
struct FilterCase {
    const char* name;
    const char* series;
    const char* range;
    std::vector<int> options;
    const char* media;
    const char* rail;
};

class FilterTextTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTextTest, MediaAndRail) {
    const FilterCase& c = GetParam();
    engine::UnitRecord unit;
    unit.series = c.series;
    unit.range = c.range;
    for (int n : c.options) {
        fixtures::SetFlags(unit, {n}, {});
    }
    EXPECT_EQ(FilterMediaText(unit), c.media);
    EXPECT_EQ(FilterRailText(unit), c.rail);
}

// For QBRA in CB, nylon wins when options 2 and 4 are both set, and it brings the 8mm rail; option
// 4 alone gives aluminium and 27mm, and option 3 gives the 27mm rail without media. VE prints
// nylon and 8mm despite options 3 and 4. QDRU goes from 27mm to 25mm with its aluminium filter.
// ZOLT prints no media, and its rail drops from 25mm to 8mm with option 9 or 10. An empty text is
// not the same as "N/A".
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTextTest,
    ::testing::Values(FilterCase{"QbraCbNylonAndAluminium", "QBRA", "CB", {2, 4}, "Nylon", "8mm"},
                      FilterCase{"QbraCbAluminium", "QBRA", "CB", {4}, "Aluminum", "27mm"},
                      FilterCase{"QbraCbRailOnly", "QBRA", "CB", {3}, "N/A", "27mm"},
                      FilterCase{"QbraCbNone", "QBRA", "CB", {}, "N/A", "8mm"},
                      FilterCase{"QbraExposedAlwaysNylon", "QBRA", "VE", {3, 4}, "Nylon", "8mm"},
                      FilterCase{"QdruAluminium", "QDRU", "CB", {2}, "Aluminum", "25mm"},
                      FilterCase{"QdruNone", "QDRU", "CB", {}, "N/A", "27mm"},
                      FilterCase{"ZoltNoMediaRail25", "ZOLT", "CB", {}, "", "25mm"},
                      FilterCase{"ZoltRailOption", "ZOLT", "CB", {9}, "", "8mm"},
                      FilterCase{"ZoltNylonWithRail", "ZOLT", "CB", {10}, "", "8mm"},
                      FilterCase{"KrveNothing", "KRVE", "CC", {1, 2, 3, 4}, "", ""},
                      FilterCase{"UnknownSeriesNothing", "XYZW", "CB", {2}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct KrveCoilCase {
    const char* range;
    const char* model;
    const char* tube;
    const char* fins;
};

TEST(UnitDataKrveTest, SevenMillimetreSizesAndCassetteFins) {
    // Sizes 24 and 30 have 7mm tubes and size 12 has 3/8". The 16 fins need both the cassette
    // range and a 7mm size: CC 24 prints 16, but CC 12 and HW 24 print 14.
    const std::vector<KrveCoilCase> cases{
        {"CC", "24", "7mm", "16 / 2"},   {"CC", "30", "7mm", "16 / 2"}, {"HW", "24", "7mm", "14 / 2"},
        {"CC", "12", "3/8\"", "14 / 2"}, {"FM", "30", "7mm", "14 / 2"},
    };
    for (const KrveCoilCase& c : cases) {
        engine::UnitRecord unit;
        unit.series = "KRVE";
        unit.range = c.range;
        unit.model = c.model;
        unit.FPI = 12; // not printed for KRVE
        // The rows are taken from the record and appear after the slash, so each case here ends in
        // "/ 2".
        unit.rows = 2;
        // A hand is stored on purpose: the coil connection must still print "N/A" for this series.
        unit.Hand = "Left";
        const UnitDataTexts texts = UnitDataOf(unit, SELVANE_PROGRAM_DIR);
        EXPECT_EQ(texts.tubeDiameter, c.tube) << c.range << c.model;
        EXPECT_EQ(texts.finsAndRows, c.fins) << c.range << c.model;
        EXPECT_EQ(texts.coilConnection, "N/A");
        EXPECT_EQ(texts.headerMaterial, "");
    }
}

// The rated demo units: what the rating stored, printed as stored with the record's widths.
TEST(UnitDataDemoTest, RatedUnitsAsStored) {
    // Units are taken by position: 0 is the QBRA, 3 the District Cooling QDRU and 5 the KRVE
    // cassette. Reordering the demo list breaks these expectations.
    const auto& units = fixtures::DemoSheetUnits();
    const engine::UnitRecord& qbra = units[0].unit;
    const UnitDataTexts q = UnitDataOf(qbra, SELVANE_PROGRAM_DIR);
    EXPECT_EQ(q.fcuRange, "Standard");
    EXPECT_EQ(q.arrangement, "Ceiling Concealed with Back Plenum");
    EXPECT_EQ(q.tubeDiameter, "3/8\"");
    EXPECT_EQ(q.modelSize, "08");
    EXPECT_EQ(q.inlet, "Rear ");
    // The fins come from the record, because the rating chooses them, while the three rows are
    // fixed by the demo unit.
    EXPECT_EQ(q.finsAndRows, std::to_string(qbra.FPI) + " / 3");
    EXPECT_EQ(q.fanPlenum, "Yes");
    EXPECT_EQ(q.filterMedia, "Nylon");
    EXPECT_EQ(q.filterRail, "8mm");
    EXPECT_EQ(q.headerMaterial, "");
    ASSERT_FALSE(qbra.FanMotor.empty());
    // The field is exactly six characters wide. Adding six blanks and cutting at six pads a short
    // text and shortens a long one: three characters gain three blanks, and eight lose two. The
    // check above keeps an empty motor text from passing as six blanks.
    EXPECT_EQ(q.fansAndMotors, (qbra.FanMotor + "      ").substr(0, 6));
    EXPECT_EQ(q.coilConnection, "Right ");

    const engine::UnitRecord& qdru = units[3].unit;
    const UnitDataTexts d = UnitDataOf(qdru, SELVANE_PROGRAM_DIR);
    EXPECT_EQ(d.fcuRange, "District Cooling");
    EXPECT_EQ(d.headerMaterial, "Copper");
    EXPECT_EQ(d.filterMedia, "N/A");
    EXPECT_EQ(d.filterRail, "27mm");

    const engine::UnitRecord& cassette = units[5].unit;
    // Makes sure the rating filled in the rows, so the text below is not compared with a row count
    // of zero.
    ASSERT_GT(cassette.rows, 0);
    const UnitDataTexts k = UnitDataOf(cassette, SELVANE_PROGRAM_DIR);
    EXPECT_EQ(k.arrangement, "Cassette");
    EXPECT_EQ(k.tubeDiameter, "7mm");
    EXPECT_EQ(k.finsAndRows, "16 / " + std::to_string(cassette.rows));
    EXPECT_EQ(k.fanPlenum, "N/A");
}

TEST(HeaderMaterialDemoTest, QdruCoolingCoilFromTableHeatingCoilCopper) {
    engine::UnitRecord unit;
    unit.series = "QDRU";
    unit.CoilType = "CC";
    unit.Type = "Std";
    // The coil type stays CC in this test, so the material comes from the table and changes with
    // Type alone: Std is steel and DC is copper.
    EXPECT_EQ(HeaderMaterialText(unit, SELVANE_PROGRAM_DIR), "Steel");
    unit.Type = "DC";
    EXPECT_EQ(HeaderMaterialText(unit, SELVANE_PROGRAM_DIR), "Copper");
    // Every other series prints none, also right after a QDRU sheet.
    for (const char* series : {"QBRA", "ZOLT", "KRVE"}) {
        // The copy keeps the coil type and the DC type that have just given copper, so the empty
        // result can only come from the series.
        engine::UnitRecord other = unit;
        other.series = series;
        EXPECT_EQ(HeaderMaterialText(other, SELVANE_PROGRAM_DIR), "") << series;
    }
}

class HeaderMaterialTest : public testing::ProductDatabaseFixture {};

TEST_F(HeaderMaterialTest, RowMaterialOrSteel) {
    Run("INSERT INTO tblheader VALUES ('QDRU', 'Std', 'Cupro-nickel'), ('QDRU', 'DC', 'Copper')");
    // Blanks after the series are ignored, as are those after the type in the next line, so padded
    // record fields still find their row.
    EXPECT_EQ(GetHeaderMaterial(ProgramFolder(), "QDRU ", "Std"), "Cupro-nickel");
    EXPECT_EQ(GetHeaderMaterial(ProgramFolder(), "QDRU", "DC "), "Copper");
    // No row for the series, or below for the type, falls back to "Steel". That default also hides
    // a misspelt key, so a wrong material may point to the look-up values.
    EXPECT_EQ(GetHeaderMaterial(ProgramFolder(), "QBRA", "Std"), "Steel");
    EXPECT_EQ(GetHeaderMaterial(ProgramFolder(), "QDRU", "XX"), "Steel");
}

// The heating coil's header is copper without any look-up: no database is needed for it.
TEST_F(HeaderMaterialTest, HeatingCoilNeedsNoDatabaseAndMissingTableIsAnError) {
    engine::UnitRecord unit;
    unit.series = "QDRU";
    unit.Type = "Std";
    unit.CoilType = "HC";
    // The folder is one level below the real one. A look-up placed before the test for the heating
    // coil would have to open a database there, so this keeps the order of the two steps.
    EXPECT_EQ(HeaderMaterialText(unit, ProgramFolder() / "nowhere"), "Copper");
    Run("DROP TABLE tblheader");
    unit.CoilType = "CC";
    // Back on the cooling coil the table is needed, and its absence must throw. Only a missing row
    // may turn into "Steel".
    EXPECT_THROW(HeaderMaterialText(unit, ProgramFolder()), db::DbError);
}

} // namespace
} // namespace selvane::printing
