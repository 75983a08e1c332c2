// The weight of a unit as built and the water its coils hold, on small product and engineering databases.

#include "engine/dimensions/UnitWeights.h"
#include "engine/dimensions/UnitWaterContent.h"

#include "tests/fixtures/ProgramFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace selvane::engine;

namespace {

// QBRA rows whose net weights tell the option row and the coil apart: 3-row 10 + n, 4-row 20 + n, heating
// 30 + n (n = 0 for "S", 1 "E", 2 "T", 3 "ET"), each gross 5 kg more; the CE rows 100 kg heavier.
class UnitWeightsTest : public selvane::testing::ProgramFolderFixture {
protected:
    // Both databases are built and filled before any test body runs, but just FCU.dat is opened
    // here. UnitWeightsAsBuilt also receives the program folder, through which it can reach
    // FCU.dta when a unit needs the media weights.
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        BuildDatabase("FCU.dat");
        BuildDatabase("FCU.dta");
        // The gaps matter as much as the values. QBRA CB 06 has an 'S' row but no 'E' row, and its
        // heating net weight is NULL beside a gross of 65, so a weight can be known by half.
        // WaterVolume has no '3' row for QBRA 06 and no '4' row for QBRA 05. Filling any of these
        // would change what the cases below expect.
        RunOn("FCU.dat", R"(
            INSERT INTO DimensionQBRA (Range, Size, Option, "3RNet", "3RGross", "4RNet", "4RGross", xrnet, xrgross)
            VALUES
                ('CB', '05', 'S', 10, 15, 20, 25, 30, 35),
                ('CB', '05', 'E', 11, 16, 21, 26, 31, 36),
                ('CB', '05', 'T', 12, 17, 22, 27, 32, 37),
                ('CB', '05', 'ET', 13, 18, 23, 28, 33, 38),
                ('CE', '05', 'S', 110, 115, 120, 125, 130, 135),
                ('CB', '06', 'S', 40, 45, 50, 55, NULL, 65);
            INSERT INTO DimensionQDRU (type, Size, Option, "3RNet", "3RGross", "4RNet", "4RGross", ARNet, ARGross,
                                      BRNet, BRGross)
            VALUES
                ('ST', '12', 'S', 40, 45, 50, 55, 60, 65, 70, 75),
                ('ST', '12', 'T', 41, 46, 51, 56, 61, 66, 71, 76),
                ('DC', '12', 'S', 80, 85, 90, 95, 100, 105, 110, 115);
            INSERT INTO DimensionKRVE (range, Size, "Net Weight", "Gross Weight") VALUES ('CC', '18', 30.6, 36.4);
            INSERT INTO WaterVolume (series, Size, Rows, volume) VALUES
                ('QBRA', '05', '3', 1.2), ('QBRA', '05', 'X', 1.9), ('QBRA', '06', 'X', 2.1),
                ('QDRU', '12', '3', 2.1), ('QDRU', '12', '4', 2.6), ('QDRU', '12', 'A', 0.6),
                ('QDRU', '12', 'B', 0.7);
            INSERT INTO WaterVolumeKRVE (range, Size, type, WaterVolum) VALUES ('CC', '18', 'DC', 1.63))");
        // Size 05 alone has media weights, so a size 06 unit shows what happens without that row.
        // The three weights differ, and so do their sums, so a wrongly added rail or medium shows
        // in the result.
        RunOn("FCU.dta", R"(INSERT INTO OptionWeight (Model, RailWeight, NylonWeight, AluminiumWeight) VALUES
                                ('05', 0.5, 1.5, 2.25))");
        productDb_.Open(ProgramFolder() / "FCU.dat");
    }

    // This connection covers the product tables only, which is why one test can delete FCU.dta and
    // still get a weight from here.
    selvane::db::Connection productDb_;
};

// The type "Std" is not spelled as in the tables: a QDRU unit made here is expected to weigh as
// the 'ST' rows do. The option flags keep their defaults, so without one of the With helpers the
// unit reads the 'S' row and no filter media.
BuiltUnit Unit(const char* series, const char* range, const char* size, bool heating, int rows) {
    BuiltUnit unit;
    unit.series = series;
    unit.range = range;
    unit.size = size;
    unit.type = "Std";
    unit.heatingCoil = heating;
    unit.rows = rows;
    return unit;
}

// The expected weights are written gross first and then net, the reverse of the column order in
// the INSERT statements. An empty pair means that neither weight is known, which is different from
// zero.
struct WeightCase {
    const char* name;
    BuiltUnit unit;
    UnitWeights weights;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name;
}

class Weights : public UnitWeightsTest, public ::testing::WithParamInterface<WeightCase> {};

// The comparison is exact. A 3-row QBRA 05 reads 15 gross and 10 net; the extended drain pan moves
// it to the 'E' row with 16 and 11, and nylon then adds 1.5 to both, giving 17.5 and 12.5. Without
// a media row the weights stay as they were, and a missing net weight stays missing even when a
// medium is asked for.
TEST_P(Weights, AreTheRowsWeightsWithTheFilterMedia) {
    const WeightCase& c = GetParam();
    EXPECT_EQ(UnitWeightsAsBuilt(productDb_, ProgramFolder(), c.unit), c.weights);
}

// The unit is taken by value, so passing the shared kQbra3Rows leaves it unchanged for the other
// cases.
BuiltUnit WithQbraFlags(BuiltUnit unit, QbraDimensionFlags flags) {
    unit.qbraFlags = flags;
    return unit;
}

// QDRU units have a flag type of their own. With heater60Hz set, the 3-row unit reads the 'T' row,
// 46 and 41, where the plain one reads 45 and 40.
BuiltUnit WithQdruFlags(BuiltUnit unit, QdruDimensionFlags flags) {
    unit.qdruFlags = flags;
    return unit;
}

// "DC" selects the district cooling row of DimensionQDRU, 85 and 80 against 45 and 40, and it is
// also the type the single WaterVolumeKRVE row needs in order to match.
BuiltUnit OfType(BuiltUnit unit, const char* type) {
    unit.type = type;
    return unit;
}

// This is the base of the flag cases: with no flags it weighs 15 gross and 10 net, so every
// difference from that pair comes from the flags under test.
const BuiltUnit kQbra3Rows = Unit("QBRA", "CB", "05", false, 3);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, Weights, ::testing::Values(
    WeightCase{"QbraThreeRows", kQbra3Rows, {15, 10}},
    WeightCase{"QbraFourRows", Unit("QBRA", "CB", "05", false, 4), {25, 20}},
    WeightCase{"QbraOtherRowsWeighAsFour", Unit("QBRA", "CB", "05", false, 2), {25, 20}},
    WeightCase{"QbraHeatingCoilWhateverTheRows", Unit("QBRA", "CB", "05", true, 4), {35, 30}},
    WeightCase{"QbraVeWeighsAsCe", Unit("QBRA", "VE", "05", false, 3), {115, 110}},
    WeightCase{"QbraExtendedDrainPan", WithQbraFlags(kQbra3Rows, {.extendedDrainPan = true}), {16, 11}},
    WeightCase{"QbraTerminalBoxAndStainlessPan",
               WithQbraFlags(kQbra3Rows, {.extraTerminalBox = true, .extendedStainlessDrainPan = true}), {18, 13}},
    WeightCase{"QbraNylonMedia", WithQbraFlags(kQbra3Rows, {.nylonFilter = true}), {16.5F, 11.5F}},
    WeightCase{"QbraAluminiumMedia", WithQbraFlags(kQbra3Rows, {.aluminiumFilter = true}), {17.25F, 12.25F}},
    WeightCase{"QbraBothMedia", WithQbraFlags(kQbra3Rows, {.aluminiumFilter = true, .nylonFilter = true}),
               {18.75F, 13.75F}},
    WeightCase{"QbraRailAddsNothing", WithQbraFlags(kQbra3Rows, {.filterRail = true}), {15, 10}},
    WeightCase{"QbraMediaOnTheOptionRow",
               WithQbraFlags(kQbra3Rows, {.extendedDrainPan = true, .nylonFilter = true}), {17.5F, 12.5F}},
    WeightCase{"QbraMediaWithoutTheirRow",
               WithQbraFlags(Unit("QBRA", "CB", "06", false, 3), {.nylonFilter = true}), {45, 40}},
    WeightCase{"QbraMediaOnlyOnAWeightFound",
               WithQbraFlags(Unit("QBRA", "CB", "06", true, 3), {.aluminiumFilter = true}), {65, std::nullopt}},
    WeightCase{"QbraWithoutRow", WithQbraFlags(Unit("QBRA", "CB", "06", false, 3), {.extendedDrainPan = true}),
               {}},
    WeightCase{"QdruCoolingThreeRows", Unit("QDRU", "CB", "12", false, 3), {45, 40}},
    WeightCase{"QdruCoolingFourRows", Unit("QDRU", "CB", "12", false, 4), {55, 50}},
    WeightCase{"QdruHeatingOnThreeRows", Unit("QDRU", "CB", "12", true, 3), {65, 60}},
    WeightCase{"QdruHeatingOnFourRows", Unit("QDRU", "CB", "12", true, 4), {75, 70}},
    WeightCase{"QdruHeaterWithTerminalBox", WithQdruFlags(Unit("QDRU", "CB", "12", false, 3), {.heater60Hz = true}),
               {46, 41}},
    WeightCase{"QdruDistrictCooling", OfType(Unit("QDRU", "CB", "12", false, 3), "DC"), {85, 80}},
    WeightCase{"Krve", Unit("KRVE", "CC", "18", false, 3), {36.4F, 30.6F}},
    WeightCase{"KrveWithoutRow", Unit("KRVE", "HW", "18", false, 3), {}},
    WeightCase{"Zolt", Unit("ZOLT", "CB", "12", false, 3), {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(UnitWeightsTest, UnitWithoutFilterMediaNeedsNoEngineeringDatabase) {
    // The file goes after SetUp has filled it, so the two calls below differ only in whether the
    // unit asks for a filter medium.
    std::filesystem::remove(ProgramFolder() / "FCU.dta");
    // The parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_EQ(UnitWeightsAsBuilt(productDb_, ProgramFolder(), kQbra3Rows), (UnitWeights{15, 10}));
    // A missing database is an error, unlike a missing media row, which leaves the weights as they
    // are.
    EXPECT_THROW(
        UnitWeightsAsBuilt(productDb_, ProgramFolder(), WithQbraFlags(kQbra3Rows, {.nylonFilter = true})),
        selvane::db::DbError);
}

// An empty optional means that the volume is unknown, and the test keeps that apart from a volume
// of zero.
struct WaterCase {
    const char* name;
    BuiltUnit unit;
    std::optional<double> cooling;
    std::optional<double> heating;
    std::optional<double> total;
};

void PrintTo(const WaterCase& c, std::ostream* os) {
    *os << c.name;
}

class Water : public UnitWeightsTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(Water, IsTheCoolingAndTheHeatingCoils) {
    const WaterCase& c = GetParam();
    const CoilWaterContent content = UnitWaterContent(productDb_, c.unit);
    const auto expectNear = [](std::optional<double> value, std::optional<double> expected,
                               const char* what) {
        // Presence is compared first, so the dereference below cannot meet an empty value. A
        // failed ASSERT returns from the lambda alone, so the remaining volumes are still checked.
        ASSERT_EQ(value.has_value(), expected.has_value()) << what;
        if (expected) {
            // A tolerance is needed because differences such as 1.9 - 1.2 are rounded in binary.
            EXPECT_NEAR(*value, *expected, 1e-9) << what;
        }
    };
    expectNear(content.coolingLitres, c.cooling, "cooling");
    expectNear(content.heatingLitres, c.heating, "heating");
    expectNear(content.TotalLitres(), c.total, "total");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Units, Water, ::testing::Values(
    WaterCase{"QbraCoolingCoil", kQbra3Rows, 1.2, std::nullopt, 1.2},
    WaterCase{"QbraHeatingIsTheXRowLessTheCooling", Unit("QBRA", "CB", "05", true, 3), 1.2, 0.7, 1.9},
    WaterCase{"QbraHeatingWithoutCoolingRow", Unit("QBRA", "CB", "06", true, 3), std::nullopt, 2.1, 2.1},
    WaterCase{"QbraCoolingWithoutRow", Unit("QBRA", "CB", "05", false, 4), std::nullopt, std::nullopt,
              std::nullopt},
    WaterCase{"QdruHeatingOnThreeRowsAddsA", Unit("QDRU", "CB", "12", true, 3), 2.1, 0.6, 2.7},
    WaterCase{"QdruHeatingOnFourRowsAddsB", Unit("QDRU", "CB", "12", true, 4), 2.6, 0.7, 3.3},
    WaterCase{"QdruHeatingOnOtherRows", Unit("QDRU", "CB", "12", true, 2), std::nullopt, std::nullopt,
              std::nullopt},
    WaterCase{"KrveByDesign", OfType(Unit("KRVE", "CC", "18", false, 3), "DC"), 1.63, std::nullopt, 1.63},
    WaterCase{"KrveWithoutRow", Unit("KRVE", "CC", "18", false, 3), std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
