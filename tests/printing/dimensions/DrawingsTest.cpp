// The "Dimensional Data" drawings: the QBRA pictures and boxes by layout state, the QDRU and KRVE rows
// of tbldrawing, the drawing key, and finding a picture inside the Drawings folder.

#include "printing/dimensions/DimensionalDrawings.h"
#include "printing/dimensions/DrawingFile.h"
#include "printing/dimensions/DrawingKey.h"
#include "tests/printing/dimensions/BandFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace selvane::printing;
using selvane::engine::UnitRecord;
using selvane::printing::testing::BandFixture;
using selvane::printing::testing::Unit;

namespace {

// The sheet's vertical offset in the four layout states, as the drawings see it.
const float kStateA = 0.0F;
// The states are floats because the offset is passed as a float; the expected places below are
// derived from these same rounded values.
const float kStateB = 1.2157F;
// The 1.47 offset after LoweredYOffset has taken 0.12 off for heating or change-over, which leaves
// 1.35.
const float kStateC = static_cast<float>(1.47 - 0.12);
// Both offsets together, 2.6857, without the 0.12 taken off.
const float kStateD = static_cast<float>(1.47 + 1.2157);

// Float offsets mixed with double arithmetic can differ in the last digits, so places are compared
// within this bound and not for equality.
constexpr double kTolerance = 1e-6;

void ExpectPlacement(const std::optional<PicturePlacement>& actual,
                     const std::optional<PicturePlacement>& expected) {
    // A difference in presence ends the helper, so the lines below never dereference a missing
    // placement.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    // Two absent placements agree, which is how a table row states that nothing may be drawn.
    if (!expected) {
        return;
    }
    EXPECT_EQ(actual->file, expected->file);
    EXPECT_NEAR(actual->left, expected->left, kTolerance);
    EXPECT_NEAR(actual->top, expected->top, kTolerance);
    EXPECT_NEAR(actual->width, expected->width, kTolerance);
    EXPECT_NEAR(actual->height, expected->height, kTolerance);
}

void ExpectLabel(const std::optional<LabelPlacement>& actual, const std::optional<LabelPlacement>& expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(actual->x, expected->x, kTolerance);
        EXPECT_NEAR(actual->y, expected->y, kTolerance);
    }
}

// It adds nothing to BandFixture, but gives these tests a suite name and the two parameterized
// suites a common base.
class DrawingsTest : public BandFixture {};

// ---- QBRA CB: sixteen pictures by flange, terminal box, unit system and filter ----

struct CabinetName {
    // This becomes the last part of the test's name, where GoogleTest accepts letters and digits
    // but no blanks or hyphens. It also has to be unique within the table.
    const char* name;
    // The notes beside the fields count from one and the arrays from zero: sq5 is set through
    // sq[4], sq14 through sq[13], Opt3 through Opt[2].
    bool flange; // sq5
    bool box;    // sq14
    bool international;
    bool rail;      // Opt3
    bool aluminium; // Opt4
    const char* file;
};

class CabinetNames : public DrawingsTest, public ::testing::WithParamInterface<CabinetName> {};

TEST_P(CabinetNames, File) {
    const CabinetName& c = GetParam();
    UnitRecord unit = Unit("QBRA", "CB", "05", c.international ? "International" : "Imperial");
    unit.sq[4] = c.flange;
    unit.sq[13] = c.box;
    unit.Opt[2] = c.rail;
    unit.Opt[3] = c.aluminium;
    const DimensionalDrawings drawings = ChooseDrawings(ProductDb(), unit, kStateA);
    ASSERT_TRUE(drawings.drawing.has_value());
    EXPECT_EQ(drawings.drawing->file, c.file);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drawings, CabinetNames, ::testing::Values(
    CabinetName{"AStdIG1", false, false, false, false, false, "CBTypeAStdIG1.jpg"},
    CabinetName{"AStdIG2", false, false, false, true, false, "CBTypeAStdIG2.jpg"},
    CabinetName{"AStdMMG1", false, false, true, false, false, "CBTypeAStdMMG1.jpg"},
    CabinetName{"AStdMMG2", false, false, true, false, true, "CBTypeAStdMMG2.jpg"},
    CabinetName{"ATIG1", false, true, false, false, false, "CBTypeATIG1.jpg"},
    CabinetName{"ATIG2", false, true, false, false, true, "CBTypeATIG2.jpg"},
    CabinetName{"ATMMG1", false, true, true, false, false, "CBTypeATMMG1.jpg"},
    CabinetName{"ATMMG2", false, true, true, true, false, "CBTypeATMMG2.jpg"},
    CabinetName{"BStdIG1", true, false, false, false, false, "CBTypeBStdIG1.jpg"},
    CabinetName{"BStdIG2", true, false, false, true, true, "CBTypeBStdIG2.jpg"},
    CabinetName{"BStdMMG1", true, false, true, false, false, "CBTypeBStdMMG1.jpg"},
    CabinetName{"BStdMMG2", true, false, true, true, false, "CBTypeBStdMMG2.jpg"},
    CabinetName{"BTIG1", true, true, false, false, false, "CBTypeBTIG1.jpg"},
    CabinetName{"BTIG2", true, true, false, false, true, "CBTypeBTIG2.jpg"},
    CabinetName{"BTMMG1", true, true, true, false, false, "CBTypeBTMMG1.jpg"},
    CabinetName{"BTMMG2", true, true, true, true, true, "CBTypeBTMMG2.jpg"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- QBRA boxes, labels and coil pictures in the layout states ----

struct QbraLayout {
    const char* name;
    const char* range;
    const char* units;
    const char* coilType;
    // Change-over is separate from the coil type: a CC unit can have it set, as the
    // ExposedChangeOverStateC row does.
    bool change;
    bool flange;
    bool box;
    bool aluminium; // Opt4
    // The offset is handed to ChooseDrawings as it stands. LoweredYOffset is not called in this
    // test, so the state C rows already carry the lowered value.
    float yOffset;
    // In this and the next two fields, no value means that the part must be absent, not that it
    // goes unchecked.
    std::optional<PicturePlacement> drawing;
    std::optional<LabelPlacement> label;
    std::optional<PicturePlacement> coil;
};

class QbraLayouts : public DrawingsTest, public ::testing::WithParamInterface<QbraLayout> {};

// Each row is one whole layout. The three comparisons are independent, since an assertion in a
// helper leaves that helper only; a wrong drawing therefore does not hide a wrong label or coil
// picture.
TEST_P(QbraLayouts, BoxesLabelAndCoil) {
    const QbraLayout& c = GetParam();
    UnitRecord unit = Unit("QBRA", c.range, "05", c.units);
    unit.CoilType = c.coilType;
    unit.Change = c.change;
    unit.sq[4] = c.flange;
    unit.sq[13] = c.box;
    unit.Opt[3] = c.aluminium;
    const DimensionalDrawings drawings = ChooseDrawings(ProductDb(), unit, c.yOffset);
    ExpectPlacement(drawings.drawing, c.drawing);
    ExpectLabel(drawings.headerLabel, c.label);
    ExpectPlacement(drawings.coilPicture, c.coil);
}

const double kHalfB = kStateB / 2.0;
const double kHalfC = kStateC / 2.0;
const double kHalfD = kStateD / 2.0;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drawings, QbraLayouts, ::testing::Values(
    QbraLayout{"CabinetInternationalFlangeBoxStateB", "CB", "International", "CC", false, true, true, true, kStateB,
               PicturePlacement{"CBTypeBTMMG2.jpg", 0.3, 8.6 - kHalfB, 7.0, 4.2}, std::nullopt, std::nullopt},
    QbraLayout{"CabinetImperialStateA", "CB", "Imperial", "CC", false, false, false, false, kStateA,
               PicturePlacement{"CBTypeAStdIG1.jpg", 0.5, 8.5, 6.7, 4.0}, LabelPlacement{1.0, 8.5},
               PicturePlacement{"coil3.bmp", 2.0, 8.5, 1.0, 1.0}},
    QbraLayout{"CabinetImperialHeatingStateC", "CB", "Imperial", "HC", false, false, false, false, kStateC,
               PicturePlacement{"CBTypeAStdIG1.jpg", 0.3, 8.6 - kHalfC, 7.0, 3.8}, LabelPlacement{1.0, 8.5 - kHalfC},
               PicturePlacement{"coilA.bmp", 2.0, 8.5 - kHalfC, 1.0, 1.0}},
    QbraLayout{"CabinetImperialBoxStateD", "CB", "Imperial", "CC", false, false, true, false, kStateD,
               PicturePlacement{"CBTypeATIG1.jpg", 0.3, 8.6 - kHalfD, 7.0, 4.2}, LabelPlacement{1.0, 8.5 - kHalfD},
               PicturePlacement{"coil3.bmp", 2.0, 8.5 - kHalfD, 1.0, 1.0}},
    QbraLayout{"CabinetInternationalStateD", "CB", "International", "CC", false, false, false, false, kStateD,
               PicturePlacement{"CBTypeAStdMMG1.jpg", 0.3, 8.6 - kHalfD, 7.0, 4.2}, LabelPlacement{1.0, 8.5 - kHalfD},
               PicturePlacement{"coil3.bmp", 2.0, 8.6 - kHalfD, 1.0, 1.0}},
    QbraLayout{"CabinetOtherCoilHasLabelOnly", "CB", "Imperial", "XX", false, false, false, false, kStateA,
               PicturePlacement{"CBTypeAStdIG1.jpg", 0.5, 8.5, 6.7, 4.0}, LabelPlacement{1.0, 8.5}, std::nullopt},
    QbraLayout{"VeDrawnAsCeHeatingStateA", "VE", "Imperial", "HC", false, false, false, false, kStateA,
               PicturePlacement{"CEI.jpg", 1.2, 8.58, 5.2, 2.2}, LabelPlacement{0.3, 8.5},
               PicturePlacement{"ceinchHW.bmp", 1.2, 8.4, 1.0, 1.0}},
    QbraLayout{"ExposedInternationalStateB", "CE", "International", "CC", false, false, false, false, kStateB,
               PicturePlacement{"CEM.jpg", 0.3, 8.1 - kHalfB, 7.3, 4.7}, LabelPlacement{0.3, 8.5 - 0.75 * kStateB},
               PicturePlacement{"cemmcw.bmp", 1.2, 8.4 - 0.75 * kStateB, 1.0, 1.0}},
    QbraLayout{"ExposedChangeOverStateC", "CE", "Imperial", "CC", true, false, false, false, kStateC,
               PicturePlacement{"CEI.jpg", 0.3, 8.1 - kHalfC, 7.1, 4.5}, LabelPlacement{0.3, 8.5 - 0.75 * kStateC},
               PicturePlacement{"ceinchcw.bmp", 1.2, 8.4 - 0.75 * kStateC, 1.0, 1.0}},
    QbraLayout{"ConcealedFullSheetHeating", "VC", "Imperial", "HC", false, false, false, false, kStateA,
               PicturePlacement{"VCI.jpg", 2.1, 8.58, 3.0, 42.7}, LabelPlacement{6.0, 8.5},
               PicturePlacement{"vcinchHW.bmp", 6.2, 8.6, 1.0, 1.0}},
    QbraLayout{"ConcealedNoHeatingStateD", "VC", "Imperial", "CC", false, false, false, false, kStateD,
               PicturePlacement{"VCi.jpg", 1.2, 8.1 - kHalfD, 4.5, 4.0}, LabelPlacement{6.0, 8.5 - 0.54 * kStateD},
               PicturePlacement{"vcinchcw.bmp", 6.2, 8.6 - kHalfD, 1.0, 1.0}},
    QbraLayout{"ConcealedInternationalHeatingStateC", "VC", "International", "HC", false, false, false, false, kStateC,
               PicturePlacement{"VCM.jpg", 1.2, 8.1 - kHalfC, 4.5, 3.0}, LabelPlacement{6.0, 8.5 - 0.54 * kStateC},
               PicturePlacement{"vcmmHW.bmp", 6.2, 8.6 - kHalfC, 1.0, 1.0}},
    QbraLayout{"OtherRangeHasNone", "ZZ", "Imperial", "CC", false, false, false, false, kStateA,
               std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(DrawingsTest, OffsetLoweredForHeatingWhenTheSheetHasRoom) {
    UnitRecord cooling = Unit("QBRA", "CB", "05");
    UnitRecord heating = cooling;
    heating.CoilType = "HC";
    // This copy keeps the cooling unit's coil type, so the result below shows that change-over
    // alone is enough to lower the offset.
    UnitRecord changeOver = cooling;
    changeOver.Change = true;
    // 1.47 - 0.12 = 1.35, the value of state C.
    EXPECT_FLOAT_EQ(LoweredYOffset(heating, 1.47F), kStateC);
    EXPECT_FLOAT_EQ(LoweredYOffset(changeOver, 1.47F), kStateC);
    // An offset of zero stays zero for a heating unit; taking 0.12 off would make it negative.
    EXPECT_FLOAT_EQ(LoweredYOffset(heating, kStateA), kStateA);
    // A unit with neither heating nor change-over keeps its offset, even the larger one of state
    // D.
    EXPECT_FLOAT_EQ(LoweredYOffset(cooling, kStateB), kStateB);
    EXPECT_FLOAT_EQ(LoweredYOffset(cooling, kStateD), kStateD);
}

TEST_F(DrawingsTest, ZoltHasNoDrawing) {
    const DimensionalDrawings drawings = ChooseDrawings(ProductDb(), Unit("ZOLT", "CB", "08"), kStateA);
    // One condition covers all three parts, so a label or a coil picture left on its own would
    // fail as well.
    EXPECT_FALSE(drawings.drawing || drawings.headerLabel || drawings.coilPicture);
}

// ---- QDRU and KRVE through tbldrawing ----

TEST(DrawingKeyTest, CoilDesignAndHeater) {
    struct Case {
        const char* coil;
        const char* type;
        bool heater50;
        bool heater60;
        const char* key;
    };
    // The key is the coil type in lower case, then st or dc, then a t when there is a heater.
    // Either heater flag gives the t, and both together still give one: HC, Std with both flags is
    // hcstt.
    for (const Case& c : {Case{"CC", "Std", false, false, "ccst"}, Case{"CC", "Std", false, true, "ccstt"},
                          Case{"CC", "DC", false, false, "ccdc"}, Case{"CC", "DC", true, false, "ccdct"},
                          Case{"HC", "Std", false, false, "hcst"}, Case{"HC", "Std", true, true, "hcstt"},
                          Case{"HC", "DC", false, false, "hcdc"}, Case{"HC", "DC", false, true, "hcdct"}}) {
        UnitRecord unit = Unit("QDRU", "CB", "12");
        unit.CoilType = c.coil;
        unit.Type = c.type;
        unit.sq[3] = c.heater50;
        unit.sq[4] = c.heater60;
        EXPECT_EQ(DrawingKey(unit), c.key) << c.coil << " " << c.type;
    }
}

class TableDrawingsTest : public BandFixture {
protected:
    void SetUp() override {
        // The base class has to run first, because it creates the FCU.dat into which the rows
        // below are inserted.
        BandFixture::SetUp();
        // The rows are chosen for the cases below: ccst occurs twice for Inch, so the first has to
        // win, and not at all for mm; hcdc exists in both unit systems; KRVE holds its range in
        // cond2. Height comes before width here, the reverse of a PicturePlacement.
        Product(
            R"(INSERT INTO tbldrawing (series, cond1, cond2, Descr, File, PicLeft, PicTop, PicHeight, PicWidth) VALUES
            ('QDRU', 'Inch', 'ccst', '', 'ccst_inch.png', 0.5, 10.075, 1.6, 6.8),
            ('QDRU', 'Inch', 'ccst', '', 'second_row.png', 0.1, 0.1, 0.1, 0.1),
            ('QDRU', 'mm', 'hcdc', '', 'QDRUhcdcInternational.jpg', 0.5, 10.075, 1.6, 6.8),
            ('QDRU', 'Inch', 'hcdc', '', 'hcdc_inch.png', 0.4, 10.0, 1.5, 6.5),
            ('KRVE', 'mm', 'CC', '', 'cassette.png', 1, 9, 4, 6))");
    }
    DimensionalDrawings Drawings(const UnitRecord& unit, float yOffset) {
        return ChooseDrawings(ProductDb(), unit, yOffset);
    }
};

TEST_F(TableDrawingsTest, QdruRowByKeyAndUnitSystem) {
    UnitRecord unit = Unit("QDRU", "CB", "12", "Imperial");
    DimensionalDrawings drawings = Drawings(unit, kStateB);
    // The stored top is reduced by 1.525 and by half the offset: 10.075 - 1.525 - 0.60785 =
    // 7.94215. The width of 6.8 and height of 1.6 stay as stored, and the second ccst row is
    // ignored.
    ExpectPlacement(drawings.drawing,
                    PicturePlacement{"ccst_inch.png", 0.5, 10.075 - 1.525 - kHalfB, 6.8, 1.6});
    EXPECT_EQ(drawings.drawingKey, "ccst");

    unit.CoilType = "HC";
    unit.Type = "DC";
    drawings = Drawings(unit, kStateA);
    // In state A just the fixed 1.525 comes off, so the top is 8.475.
    ExpectPlacement(drawings.drawing, PicturePlacement{"hcdc_inch.png", 0.4, 10.0 - 1.525, 6.5, 1.5});
    EXPECT_EQ(drawings.drawingKey, "hcdc");
}

TEST_F(TableDrawingsTest, QdruWithoutDrawing) {
    // The one drawing never printed; a key without a row in the unit system; a key without any row.
    UnitRecord hcdc = Unit("QDRU", "CB", "12", "International");
    // For this unit a row does exist in the table, so the missing drawing comes from a rule in the
    // choice and not from missing data. The other two units find no row.
    hcdc.CoilType = "HC";
    hcdc.Type = "DC";
    UnitRecord ccstMm = Unit("QDRU", "CB", "12", "International");
    UnitRecord ccstt = Unit("QDRU", "CB", "12", "Imperial");
    ccstt.sq[4] = true;
    for (const UnitRecord* unit : {&hcdc, &ccstMm, &ccstt}) {
        const DimensionalDrawings drawings = Drawings(*unit, kStateA);
        EXPECT_FALSE(drawings.drawing.has_value()) << DrawingKey(*unit) << " " << unit->Units;
        // The key is reported even when no drawing is found.
        EXPECT_EQ(drawings.drawingKey, DrawingKey(*unit));
    }
}

TEST_F(TableDrawingsTest, KrveRowByRange) {
    UnitRecord unit = Unit("KRVE", "CC", "18", "Imperial");
    // The coil type is set to heating to show that KRVE pays no attention to it: the row is found
    // by range, and no drawing key is returned.
    unit.CoilType = "HC";
    EXPECT_FALSE(Drawings(unit, kStateD).drawingKey.has_value());
    // The stored box is adjusted on all sides: left 1 - 0.02 = 0.98, top 9 - 1.34285 - 0.3 =
    // 7.35715, width 6.3, height 2.4. The row is marked mm and the unit is Imperial, so the unit
    // system plays no part in finding it.
    ExpectPlacement(Drawings(unit, kStateD).drawing,
                    PicturePlacement{"cassette.png", 1 - 0.02, 9 - kHalfD - 0.3, 6 + 0.3, 4 - 1.6});
    // The table has no KRVE row for the range HW, and the CC row is not used in its place.
    EXPECT_FALSE(Drawings(Unit("KRVE", "HW", "03"), kStateD).drawing.has_value());
}

// ---- The picture file ----

TEST_F(DrawingsTest, FileFoundWithoutRegardToCaseInsideDrawingsOnly) {
    // The folders have to be there first, since opening a file stream does not create them.
    std::filesystem::create_directories(ProgramFolder() / "Drawings" / "sub");
    for (const auto& file :
         {ProgramFolder() / "Drawings" / "VCi.jpg", ProgramFolder() / "Drawings" / "sub" / "x.jpg",
          ProgramFolder() / "secret.jpg"}) {
        // The stream is a temporary and closes at the end of the statement, so each file is on
        // disk before the lookups start. The files in sub and beside Drawings really exist, so
        // refusing them below cannot be explained by their absence.
        std::ofstream(file) << "picture";
    }
    // The path returned has the spelling on disk, VCi.jpg, and not the one asked for. This matters
    // where file names are case-sensitive, because the requested spelling could not be opened
    // there.
    EXPECT_EQ(FindDrawingFile(ProgramFolder(), "VCI.jpg"), ProgramFolder() / "Drawings" / "VCi.jpg");
    EXPECT_EQ(FindDrawingFile(ProgramFolder(), "vci.JPG"), ProgramFolder() / "Drawings" / "VCi.jpg");
    // A name has to be that of a file directly in Drawings. The list tries an empty name, an
    // unknown one, files outside or in a subfolder with both kinds of separator, and two names
    // that stand for folders.
    for (const char* refused : {"", "missing.jpg", "secret.jpg", "../secret.jpg", "..\\secret.jpg",
                                "sub/x.jpg", "sub\\x.jpg", "..", "sub"}) {
        EXPECT_FALSE(FindDrawingFile(ProgramFolder(), refused).has_value()) << refused;
    }
}

} // namespace
