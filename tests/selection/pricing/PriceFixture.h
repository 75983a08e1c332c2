/*
 * Adds a small set of prices to the product database before each test, so that expected results
 * can be worked out by hand. Two parallel groups of tables are filled: Models, opt and sqs for
 * regions U and R, and ModelsEU, optEU and sqsEU for region E. A row is found by its series and
 * further codes, and its prices stand in columns named by unit size. Test classes derive from the
 * fixture and run the pricing code on its program folder. Both ListPricesTest and UnitPricingTest
 * expect sums of these rows, so a changed price affects both.
 */
#pragma once
// Price tables with small known prices: sizes "08" (QBRA), "12" (QDRU), "10" (ZOLT), "03" (KRVE HW) and
// "09" (KRVE CC).

#include "tests/fixtures/ProductDatabaseFixture.h"

namespace selvane::testing {

// Where a table and its EU twin hold the same key, their prices differ, so a read from the wrong
// one shows: option E of QBRA is 50 in opt and 55 in optEU. The order of rows also exposes a loose
// lookup. In ModelsEU a QDRU row comes first and has 1990 under size 08, ahead of the QBRA row
// with 900, so a search that ignored the series would return 1990. The heaters in sqsEU do the
// same, with 8 ahead of 51. Keep such rows in front when adding others.
class PriceFixture : public ProductDatabaseFixture {
protected:
    // GoogleTest calls this before every test, once for each case of a parameterised one. A class
    // that overrides it has to call it before pricing anything, as UnitPricingTest does, or the
    // tables lack these rows.
    void SetUp() override {
        // Has to come before the inserts: the script creates no tables and relies on those that
        // the base class has set up.
        ProductDatabaseFixture::SetUp();
        // Size columns need double quotes because a plain SQL name cannot start with a digit. The
        // row code is text: a row count, 'A' or 'B' for heating coils, and NULL for KRVE, which is
        // priced whatever its rows. A price of NULL or 0 counts as missing, as for QDRU size 14
        // and its powder coating. F1, G2 and B5 stand beside the QBRA codes that the cases expect,
        // so a wrong code changes the sum: F1 in place of F2 would turn 225 into 205. A closing
        // parenthesis directly followed by a double quote would end the raw string.
        Run(R"(
            INSERT INTO Models (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', '3', 50, 1000);
            INSERT INTO Models (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', '4', 50, 1100);
            INSERT INTO Models (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', 'A', 50, 1200);
            INSERT INTO Models (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', '3', 60, 1050);
            INSERT INTO Models (series, type, range, row, Hz, "08") VALUES ('QBRA', 'DC', 'CB', '3', 50, 1300.5);
            INSERT INTO Models (series, type, range, row, Hz, "12", "14") VALUES ('QDRU', 'ST', 'CB', '4', 50, 2000, NULL);
            INSERT INTO Models (series, type, range, row, Hz, "12") VALUES ('QDRU', 'ST', 'CB', 'A', 50, 2100);
            INSERT INTO Models (series, type, range, row, Hz, "12") VALUES ('QDRU', 'ST', 'CB', 'B', 50, 2200);
            INSERT INTO Models (series, type, range, row, Hz, "10") VALUES ('ZOLT', 'ST', 'CB', '3', 50, 3000);
            INSERT INTO Models (series, type, range, row, Hz, "10") VALUES ('ZOLT', 'ST', 'CB', 'B', 50, 3200);
            INSERT INTO Models (series, type, range, row, Hz, "03") VALUES ('KRVE', 'ST', 'HW', NULL, 50, 4000);

            INSERT INTO ModelsEU (series, type, range, row, Hz, "08", "12") VALUES ('QDRU', 'ST', 'CB', '3', 50, 1990, 1900);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', '3', 50, 900);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', '3', 60, 930);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "08") VALUES ('QBRA', 'ST', 'CB', 'A', 50, 950);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "12") VALUES ('QDRU', 'ST', 'CB', 'A', 50, 1910);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "12") VALUES ('QDRU', 'ST', 'CB', 'B', 50, 1920);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "03") VALUES ('KRVE', 'ST', 'HW', NULL, 50, 3720);
            INSERT INTO ModelsEU (series, type, range, row, Hz, "10") VALUES ('ZOLT', 'ST', 'CB', '3', 50, 2900);

            INSERT INTO opt (Opt, series, "08") VALUES ('E', 'QBRA', 50);
            INSERT INTO opt (Opt, series, "08") VALUES ('F1', 'QBRA', 60);
            INSERT INTO opt (Opt, series, "08") VALUES ('G2', 'QBRA', 70);
            INSERT INTO opt (Opt, series, "08") VALUES ('F2', 'QBRA', 80);
            INSERT INTO opt (Opt, series, "08") VALUES ('B5', 'QBRA', 90);
            INSERT INTO opt (Opt, series, "08") VALUES ('B6', 'QBRA', 95);
            INSERT INTO opt (Opt, series, "12") VALUES ('E', 'QDRU', 150);
            INSERT INTO opt (Opt, series, "12") VALUES ('CE', 'QDRU', 5);
            INSERT INTO opt (Opt, series, "12") VALUES ('B6', 'QDRU', 160);
            INSERT INTO opt (Opt, series, "10") VALUES ('E', 'ZOLT', 250);
            INSERT INTO opt (Opt, series, "10") VALUES ('ES', 'ZOLT', 270);
            INSERT INTO opt (Opt, series, "10") VALUES ('XS', 'ZOLT', 280);
            INSERT INTO opt (Opt, series, "10") VALUES ('Bl', 'ZOLT', 210);
            INSERT INTO opt (Opt, series, "10") VALUES ('EH', 'ZOLT', 290);
            INSERT INTO opt (Opt, series, range, "03") VALUES ('V2', 'KRVE', 'HW', 400);
            INSERT INTO opt (Opt, series, range, "03") VALUES ('CF', 'KRVE', 'HW', 410);
            INSERT INTO opt (Opt, series, range, "09") VALUES ('V2', 'KRVE', 'CC', 420);

            INSERT INTO optEU (Opt, series, "12") VALUES ('E', 'QDRU', 155);
            INSERT INTO optEU (Opt, series, "08") VALUES ('E', 'QBRA', 55);
            INSERT INTO optEU (Opt, series, "08") VALUES ('B6', 'QBRA', 97);
            INSERT INTO optEU (Opt, series, "12") VALUES ('F2', 'QDRU', 165);
            INSERT INTO optEU (Opt, series, "12") VALUES ('CE', 'QDRU', 33);
            INSERT INTO optEU (Opt, series, "10") VALUES ('E', 'ZOLT', 240);
            INSERT INTO optEU (Opt, series, "10") VALUES ('ES', 'ZOLT', 265);
            INSERT INTO optEU (Opt, series, "10") VALUES ('Bl', 'ZOLT', 205);
            INSERT INTO optEU (Opt, series, "10") VALUES ('EH', 'ZOLT', 285);
            INSERT INTO optEU (Opt, series, range, "03") VALUES ('V2', 'KRVE', 'HW', 380);
            INSERT INTO optEU (Opt, series, range, "03") VALUES ('CF', 'KRVE', 'HW', 390);
            INSERT INTO optEU (Opt, series, range, "09") VALUES ('V3', 'KRVE', 'CC', 425);

            INSERT INTO sqs (SQ, Rem, series, "08") VALUES ('3', 'Blue', 'QBRA', 11);
            INSERT INTO sqs (SQ, Rem, series, "08") VALUES ('3', 'Blk', 'QBRA', 12);
            INSERT INTO sqs (SQ, Rem, series, "08") VALUES ('A', 'Blue', 'QBRA', 13);
            INSERT INTO sqs (SQ, series, "08") VALUES ('Inlet Duct Flange', 'QBRA', 20);
            INSERT INTO sqs (SQ, series, "08") VALUES ('IP23 60 Hz', 'QBRA', 30);
            INSERT INTO sqs (SQ, series, "08") VALUES ('IP42 60 Hz', 'QBRA', 32);
            INSERT INTO sqs (SQ, series, "08") VALUES ('127v(IP20)', 'QBRA', 41);
            INSERT INTO sqs (SQ, series, "08") VALUES ('127v(IP54)', 'QBRA', 42);
            INSERT INTO sqs (SQ, series, "08") VALUES ('127v(IP23)', 'QBRA', 43);
            INSERT INTO sqs (SQ, series, "08") VALUES ('127v(IP42)', 'QBRA', 44);
            INSERT INTO sqs (SQ, series, "08") VALUES ('Heater', 'QBRA', 50);
            INSERT INTO sqs (SQ, series, "08") VALUES ('Stainless Steel Drain Pan', 'QBRA', 60);
            INSERT INTO sqs (SQ, series, "08") VALUES ('Extended Stainless Steel Drain Pan', 'QBRA', 65);
            INSERT INTO sqs (SQ, series, "08") VALUES ('Powder Coating for Casing', 'QBRA', 70.25);
            INSERT INTO sqs (SQ, Rem, series, "12") VALUES ('4', 'Black', 'QDRU', 111);
            INSERT INTO sqs (SQ, series, "12") VALUES ('Heater', 'QDRU', 150);
            INSERT INTO sqs (SQ, series, "12") VALUES ('Inlet Duct Flange', 'QDRU', 120);
            INSERT INTO sqs (SQ, series, "12") VALUES ('Powder Coating for Casing', 'QDRU', 0);

            INSERT INTO sqsEU (SQ, series, "08", "12") VALUES ('Heater', 'QDRU', 8, 180);
            INSERT INTO sqsEU (SQ, Rem, series, "12") VALUES ('A', 'Black', 'QDRU', 115);
            INSERT INTO sqsEU (SQ, series, "08") VALUES ('Heater', 'QBRA', 51);
            INSERT INTO sqsEU (SQ, series, "08") VALUES ('127v(IP23)', 'QBRA', 46);
            INSERT INTO sqsEU (SQ, series, "08") VALUES ('127v(IP54)', 'QBRA', 47);
            INSERT INTO sqsEU (SQ, series, "08") VALUES ('Inlet Duct Flange', 'QBRA', 22);
            INSERT INTO sqsEU (SQ, Rem, series, "08") VALUES ('3', 'Blk', 'QBRA', 14);
        )");
    }
};

} // namespace selvane::testing
