/*
 * Checks how LoadOptionList and LoadSQList fill a CheckList from the tables tbloption and tblSQ.
 * The fixture inserts its rows into a test database and prepares a context with program folder,
 * region and edit mode; a test then varies the context or the keys, loads a list and compares
 * texts and ticks through Items. The cases separate three outcomes: a refilled list, a list
 * emptied because nothing matches, and a list left as it was because a key is blank or the
 * database cannot be opened.
 */
#include "selection/options/OptionLists.h"

#include "platform/db/Database.h"
#include "tests/fixtures/ProductDatabaseFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace selvane::selection;

namespace {

class OptionListsTest : public selvane::testing::ProductDatabaseFixture {
protected:
    // This override replaces the base version, so the base SetUp has to be called by hand, ahead
    // of the inserts.
    void SetUp() override {
        ProductDatabaseFixture::SetUp();
        // Several rows differ from E, 50, QBRA, CB in a single key, so a query that ignored that
        // key would bring in foreign texts. Some numbers are inserted out of order, 2 before 1, so
        // insertion order cannot pass for the sorted one.
        Run(R"(
            INSERT INTO tbloption VALUES ('E', 50, 'QBRA', 'CB', 2, 'IP23 50 Hz.');
            INSERT INTO tbloption VALUES ('E', 50, 'QBRA', 'CB', 1, 'Extended Drain Pan');
            INSERT INTO tbloption VALUES ('E', 60, 'QBRA', 'CB', 1, 'IP20 60 Hz.');
            INSERT INTO tbloption VALUES ('U', 50, 'QBRA', 'CB', 1, 'IP20 50 Hz.');
            INSERT INTO tbloption VALUES ('E', 50, 'QBRA', 'CE', 1, 'Extended Drain Pan (CE)');
            INSERT INTO tbloption VALUES ('E', 50, 'QDRU', 'CB', 1, 'Extended Drain Pan');
            INSERT INTO tbloption VALUES ('E', 50, 'QDRU', 'CB', 2, '25mm Al Filter media with Rail');
            INSERT INTO tbloption VALUES ('E', 50, 'QDRU', 'CB', 3, NULL);
            INSERT INTO tbloption VALUES ('E', 50, 'QDRU', 'CB', 4, 'IP54 50 Hz.');
            INSERT INTO tbloption VALUES ('E', 50, 'QDRU', 'CB', 5, 'CE MARK');
            INSERT INTO tbloption VALUES ('E', 50, 'ZOLT', 'CB', 1, 'Copper Header');
            INSERT INTO tbloption VALUES ('E', 60, 'QDRU', 'CB', 1, 'Extended Drain Pan');
            INSERT INTO tblSQ VALUES ('E', 50, 'QBRA', 'CB', 1, 'Blue Fin');
            INSERT INTO tblSQ VALUES ('E', 50, 'QBRA', 'CB', 3, 'IP42 50 Hz');
            INSERT INTO tblSQ VALUES ('E', 50, 'QBRA', 'CB', 2, 'Gold Fin');
            INSERT INTO tblSQ VALUES ('S', 50, 'QBRA', 'CB', 1, 'Copper Fin');
        )");
        context_ = {ProgramFolder(), "E", ""};
    }

    // Joins text and tick into one string, as in "CE MARK [x]", so that a single comparison covers
    // content, order and ticks.
    static std::vector<std::string> Items(const CheckList& list) {
        std::vector<std::string> items;
        for (std::size_t i = 0; i < list.Count(); ++i) {
            items.push_back(list.Text(i) + (list.IsChecked(i) ? " [x]" : ""));
        }
        return items;
    }

    // GoogleTest builds a new fixture object for each test, so a changed edit mode or folder does
    // not reach the next test.
    OptionListContext context_;
};

using Texts = std::vector<std::string>;

TEST_F(OptionListsTest, ItemsOfTheCombinationInSnoOrder) {
    CheckList options;
    CheckList sqs;
    LoadOptionList(options, "CB", 50, "QBRA", context_);
    LoadSQList(sqs, "CB", 50, "QBRA", context_);
    EXPECT_EQ(Items(options), (Texts{"Extended Drain Pan", "IP23 50 Hz."}));
    // Inserted as 1, 3, 2 and expected as 1, 2, 3; the Copper Fin row belongs to region S and
    // stays out.
    EXPECT_EQ(Items(sqs), (Texts{"Blue Fin", "Gold Fin", "IP42 50 Hz"}));
    EXPECT_TRUE(options.IsEnabled());
    EXPECT_TRUE(sqs.IsEnabled());

    // A series or range passed with trailing blanks, and a region code with blanks, find the same rows.
    OptionListContext padded = context_;
    padded.regionCode = " E ";
    LoadOptionList(options, "CB", 50, "QBRA ", padded);
    EXPECT_EQ(Items(options), (Texts{"Extended Drain Pan", "IP23 50 Hz."}));
}

TEST_F(OptionListsTest, RefillReplacesItemsAndTicks) {
    CheckList options;
    options.AddItem("old item");
    options.SetChecked(0, true);
    LoadOptionList(options, "CB", 60, "QBRA", context_);
    // The new first item carries no [x], so the tick set at index 0 went away with the old item.
    EXPECT_EQ(Items(options), (Texts{"IP20 60 Hz."}));
}

TEST_F(OptionListsTest, NothingOfferedGivesEnabledOptionsAndDisabledSqs) {
    CheckList options;
    CheckList sqs;
    // Disabled beforehand, so the check below shows that the loader enables the list even when it
    // finds no row.
    options.SetEnabled(false);
    LoadOptionList(options, "VC", 50, "QBRA", context_);
    LoadSQList(sqs, "VC", 50, "QBRA", context_);
    EXPECT_TRUE(options.IsEmpty());
    EXPECT_TRUE(options.IsEnabled());
    EXPECT_TRUE(sqs.IsEmpty());
    EXPECT_FALSE(sqs.IsEnabled());
}

TEST_F(OptionListsTest, BlankRequestLeavesListAsItWas) {
    // Each entry blanks one key: the range, the frequency (0 counts as blank) or the series.
    for (const auto& [range, hz, series] : std::vector<std::tuple<const char*, int, const char*>>{
             {"  ", 50, "QBRA"}, {"CB", 0, "QBRA"}, {"CB", 50, " "}}) {
        CheckList options;
        options.AddItem("kept");
        options.SetChecked(0, true);
        options.SetEnabled(false);
        // The copy gives both loaders the same start: one ticked item on a disabled list.
        CheckList sqs = options;
        LoadOptionList(options, range, hz, series, context_);
        LoadSQList(sqs, range, hz, series, context_);
        EXPECT_EQ(Items(options), Texts{"kept [x]"});
        EXPECT_FALSE(options.IsEnabled());
        EXPECT_EQ(Items(sqs), Texts{"kept [x]"});
    }
}

TEST_F(OptionListsTest, QdruFourthItemTickedInAddModeOnly) {
    // The row without a text is left out, so the CE mark is the fourth item.
    CheckList options;
    context_.editMode = "Add";
    LoadOptionList(options, "CB", 50, "QDRU", context_);
    EXPECT_EQ(Items(options),
              (Texts{"Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 50 Hz.", "CE MARK [x]"}));
    context_.editMode = "Edit";
    LoadOptionList(options, "CB", 50, "QDRU", context_);
    // Index 3 is the fourth item, numbered 5 in the table; its tick from the Add fill is gone
    // after the refill.
    EXPECT_FALSE(options.IsChecked(3));

    // Other series never, and a list shorter than four items is left unticked.
    context_.editMode = "Add";
    LoadOptionList(options, "CB", 60, "QDRU", context_);
    EXPECT_EQ(Items(options), Texts{"Extended Drain Pan"});
    LoadOptionList(options, "CB", 50, "QBRA", context_);
    EXPECT_EQ(Items(options), (Texts{"Extended Drain Pan", "IP23 50 Hz."}));
    CheckList sqs;
    LoadSQList(sqs, "CB", 50, "QDRU", context_);
    EXPECT_TRUE(sqs.IsEmpty());
}

TEST_F(OptionListsTest, QuoteInAKeyIsHarmless) {
    CheckList options;
    // The quotes have to arrive as part of the key values. Read as SQL they would break the
    // statement or change its condition; as values they match no row.
    LoadOptionList(options, "C'B", 50, "QB'RA' OR '1'='1", context_);
    EXPECT_TRUE(options.IsEmpty());
}

TEST_F(OptionListsTest, MissingDatabaseIsReportedAndListKept) {
    CheckList options;
    options.AddItem("kept");
    context_.programFolder = ProgramFolder() / "nowhere";
    // The list must not be emptied before the database is open, or the kept item would be lost
    // when DbError is thrown.
    EXPECT_THROW(LoadOptionList(options, "CB", 50, "QBRA", context_), selvane::db::DbError);
    EXPECT_EQ(Items(options), Texts{"kept"});
}

} // namespace
