/*
 * Checks CopyPanelToUnit, which reads the texts of a panel snapshot into a unit record. The main
 * test compares whole records, so a member changed by mistake fails as surely as one forgotten.
 * The others follow single conversions: the type code through a stored record, the rounding of
 * quantities, a missing basis, and number reading under a different locale.
 */
#include "selection/panel/ValidateInput.h"

#include "engine/records/TypeCode.h"
#include "engine/records/UnitRecord.h"
#include "selection/pricing/PricingTypes.h"
#include "tests/fixtures/UnitCaptionSets.h"
#include "tests/selection/panel/PanelFixtures.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

namespace {

TEST(PanelCopyTest, EveryInputMemberTakesItsBoxAndNothingElseChanges) {
    PanelSnapshot panel = ValidPanel();
    // Longer than the record's width: 12 characters are kept, counting the two leading blanks,
    // which gives "  FCU-123456". The location below is cut to 20 in the same way.
    panel.unitTag = "  FCU-1234567890";
    panel.quantity = "2.5";
    panel.location = "Conference room on the third floor";
    panel.unitType = "District Cooling";
    panel.coil = "Cooling+Heating";
    panel.basis = SelectionBasis::SensibleDuty;
    panel.coolingSide = WaterSide::WaterFlow;
    // With no heating side chosen the record still receives "LWT", as the expected HW figures
    // show.
    panel.heatingSide = WaterSide::None;
    panel.heating = {"60", "50", "95", "70", "8000", "7000", "180", "160", "1.2", "5"};
    panel.changeOver = true;
    panel.accountFilter = true;
    panel.captions = InternationalCaptions();

    engine::UnitRecord unit;
    unit.noman = "QBRA-04";
    unit.rows = 3;
    unit.CoolHigh.TotCap = 11.5;
    unit.Opt[2] = true;
    // Taken before the copy, so the members the panel does not hold (noman, CoolHigh, Opt) must
    // come through with these preset values.
    engine::UnitRecord expected = unit;
    CopyPanelToUnit(panel, unit);

    expected.unitTag = "  FCU-123456";
    expected.qty = 2;
    expected.Loc = "Conference room on t";
    expected.series = "QBRA";
    expected.range = "CB";
    expected.Type = "DC";
    expected.ps = "220V/1P/50 Hz.";
    expected.AFR = 400;
    expected.ALT = 0;
    expected.Inlet = "Back";
    expected.Speed = "High";
    expected.esp = 0.1;
    expected.CoilType = "HC";
    // The row count is reset from 3 although the panel has no box for it.
    expected.rows = 0;
    expected.Basis = "SC";
    expected.CW = {80, 67, 55, 54, 12000, 9000, "WFR", 45, 55, 2.4, 10};
    expected.HW = {60, 50, 95, 70, 8000, 7000, "LWT", 180, 160, 1.2, 5};
    expected.Hand = "Left";
    expected.unit = selvane::testing::InternationalCaptions();
    expected.Change = true;
    expected.FilterPressure = true;
    EXPECT_EQ(unit, expected);
}

// A unit stored from the window is read by the type code it was priced by: the code of the type box is the
// one the product tables give the type the unit file holds (its model price row on an upgrade, its QDRU
// dimension row, its KRVE water content).
TEST(PanelCopyTest, StoredTypeKeepsTheTypeCodeOfTheTypeBox) {
    for (const char* shown : {"Standard", "District Cooling"}) {
        PanelSnapshot panel = ValidPanel();
        panel.unitType = shown;
        engine::UnitRecord unit;
        CopyPanelToUnit(panel, unit);
        // Encoding and decoding gives the type text as the unit file holds it, so a code damaged
        // by storage would show here.
        const engine::UnitRecord stored =
            engine::DecodeRecord<engine::UnitRecord>(engine::EncodeRecord(unit));
        EXPECT_EQ(engine::TypeCodeOf(stored.Type), UnitTypeCode(shown)) << shown;
    }
}

TEST(PanelCopyTest, QuantityRoundsHalvesToEven) {
    // A plain round-half-up would turn 2.5 into 3. Blank text reads as 0, and reading stops at the
    // first character that is no part of a number, so "7 units" gives 7.
    for (const auto& [text, quantity] :
         {std::pair{"2.5", 2}, {"3.5", 4}, {"1.6", 2}, {"", 0}, {"7 units", 7}}) {
        PanelSnapshot panel = ValidPanel();
        panel.quantity = text;
        engine::UnitRecord unit;
        CopyPanelToUnit(panel, unit);
        EXPECT_EQ(unit.qty, quantity) << text;
    }
}

TEST(PanelCopyTest, BasisNoneKeepsTheUnitsBasis) {
    PanelSnapshot panel = ValidPanel();
    panel.basis = SelectionBasis::None;
    engine::UnitRecord unit;
    unit.Basis = "TC";
    CopyPanelToUnit(panel, unit);
    EXPECT_EQ(unit.Basis, "TC");
}

// A decimal comma in the user's settings changes nothing: boxes are read with the point.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(PanelCopyTest, PointIsTheDecimalSignUnderACommaLocale) {
    // The new locale owns the facet and deletes it, so there is no delete here. Setting it returns
    // the former global locale.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    PanelSnapshot panel = ValidPanel();
    panel.cooling.EDB = "24.5";
    panel.cooling.EWB = "17.25";
    panel.airFlow = "400,5";
    engine::UnitRecord unit;
    CopyPanelToUnit(panel, unit);
    // The global locale is shared by the whole process; left in place, the comma would reach the
    // tests that run afterwards.
    std::locale::global(previous);
    EXPECT_DOUBLE_EQ(unit.CW.EDB, 24.5);
    EXPECT_DOUBLE_EQ(unit.CW.EWB, 17.25);
    EXPECT_DOUBLE_EQ(unit.AFR, 400); // a comma ends the number
}

} // namespace
