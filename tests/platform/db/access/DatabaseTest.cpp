/*
 * Checks the database layer against real SQLite files that each test builds in its own folder. The
 * tests open a Connection, read through a Recordset or Dynaset, and compare rows, counts and
 * errors with the data that the fixture inserted. Several write or replace the file behind the
 * layer's back, through a plain SQLite handle or the file system, to show when kept results and
 * open handles may still answer. Scopes matter in those tests: a ReadTransaction or CommandScope
 * holds a view of the file until its block ends, so the order of scopes, writes and renames is
 * what is being tested.
 */
#include "platform/db/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace selvane::db;

namespace {

// A small product database in a fresh folder, written with plain SQLite so the layer under test
// plays no part in building it.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a "/": the folder takes it as "_", so that it is one folder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // Test name and seed make the folder name, so different tests in one run do not share
        // files.
        folder_ =
            fs::temp_directory_path() /
            ("selvane_db_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + name);
        // Clears what an aborted run may have left under the same name; otherwise the CREATE TABLE
        // statements would fail on tables that already exist.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The rows are chosen for the lookups: F1 stands under two series so that the first match
        // can be told from a later one, one option holds a quote, and 'G1 ' is stored with a
        // trailing blank. In sqs, Blk appears for SQ 3 and twice for SQ 4, which gives filters and
        // repeated searches something to step through.
        Build(folder_ / "FCU.dat", R"(
            CREATE TABLE opt (Opt TEXT COLLATE NOCASE, series TEXT COLLATE NOCASE, P02 REAL, P03 REAL);
            INSERT INTO opt VALUES ('E', 'QBRA', 10.5, 11.5);
            INSERT INTO opt VALUES ('F1', 'QBRA', 20, 21);
            INSERT INTO opt VALUES ('F1', 'QDRU', 30, 31);
            INSERT INTO opt VALUES ('O''Neil', 'QBRA', 40, 41);
            INSERT INTO opt VALUES ('Speed', 'High', 1, 2);
            INSERT INTO opt VALUES ('G1 ', 'ZOLT', 50, 51);
            CREATE TABLE sqs (SQ TEXT COLLATE NOCASE, Rem TEXT COLLATE NOCASE, Size TEXT COLLATE NOCASE);
            INSERT INTO sqs VALUES ('3', 'Blue', '02');
            INSERT INTO sqs VALUES ('3', 'Blk', '02');
            INSERT INTO sqs VALUES ('4', 'Blk', '02');
            INSERT INTO sqs VALUES ('4', 'Blk', '03');
            CREATE TABLE tblConsolidate (noman TEXT COLLATE NOCASE, qty INTEGER, sqdetails TEXT);
            INSERT INTO tblConsolidate VALUES ('QBRA-CB-02', 1, '');
        )");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Uses a handle of its own and closes it again, so to the layer this is a write by somebody
    // else. The file is created if it is not there. Statements without an explicit transaction
    // commit one by one, which the replacement tests rely on. A failing ASSERT leaves this
    // function only; the calling test goes on.
    static void Build(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Gives a new Connection object on each call, though objects for the same file may share one
    // handle underneath.
    Connection Open() {
        Connection connection;
        OpenConnection(connection, folder_ / "FCU.dat");
        return connection;
    }

    fs::path folder_;
};

struct LookupCase {
    const char* name;
    const char* field;
    const char* value;
    bool found;
    double price; // P02 of the row found
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure; without it the struct would be shown as raw bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class FindRecordCases : public DatabaseTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FindRecordCases, FindsRowsByKeyText) {
    const auto& c = GetParam();
    Connection connection = Open();
    Recordset rs;
    // The whole table is opened without an order, so the first match is the first row inserted.
    OpenRecordset(rs, connection, "Select * From opt");
    EXPECT_EQ(FindRecord(rs, c.field, c.value), c.found);
    if (c.found) {
        EXPECT_DOUBLE_EQ(rs.Field("P02").AsDouble(), c.price);
        // Positions count from zero: Opt is 0, series is 1 and P02 is 2.
        EXPECT_EQ(rs.Field(2), rs.Field("P02")) << "positional and named reads agree";
    } else {
        // A search without a match leaves the recordset at the end, so callers may test IsEOF
        // instead of the returned value.
        EXPECT_TRUE(rs.IsEOF());
    }
}

// The price shows which row was hit: "F1 " gives 20 and not 30, so the QBRA row came first, and
// "high" in series gives 1 from the Speed row. Blanks on either side of the key are ignored.
// Quotes in a key are plain text: "O'Neil" is found, and the key with OR in it matches no row.
INSTANTIATE_TEST_SUITE_P(Lookups, FindRecordCases,
                         ::testing::Values(LookupCase{"Exact", "Opt", "F1", true, 20},
                                           LookupCase{"TrailingBlank", "Opt", "F1 ", true, 20},
                                           LookupCase{"LeadingBlankTrimmed", "Opt", "  E", true, 10.5},
                                           LookupCase{"CaseInsensitive", "series", "high", true, 1},
                                           LookupCase{"QuoteInValue", "Opt", "O'Neil", true, 40},
                                           LookupCase{"QuoteDoesNotBreakOut", "Opt", "x' OR '1'='1", false,
                                                      0},
                                           LookupCase{"NoMatchLeavesEnd", "Opt", "ZZ", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, SecondFindRecordStartsAgainAtFirstRow) {
    Connection connection = Open();
    Recordset rs;
    OpenRecordset(rs, connection, "Select * From opt");
    ASSERT_TRUE(FindRecord(rs, "Opt", "F1"));
    // Steps from the F1 row of QBRA to the F1 row of QDRU. A search that went on from here would
    // match at once and give QDRU, so QBRA below proves that it began again.
    rs.MoveNext();
    ASSERT_TRUE(FindRecord(rs, "Opt", "F1"));
    EXPECT_EQ(rs.Field("series").AsText(), "QBRA");
}

TEST_F(DatabaseTest, FilterStaysSetAndDoesNotTrim) {
    Connection connection = Open();
    Recordset rs;
    OpenRecordset(rs, connection, "Select * From sqs");
    // The arguments are the field to search, the field to filter, the text to search for and the
    // filter value. SQ = 4 leaves two rows, and the first of them with Blk has size 02.
    ASSERT_TRUE(FilterFindRecord(rs, "Rem", "SQ", "Blk", "4"));
    EXPECT_EQ(rs.Field("Size").AsText(), "02");
    EXPECT_EQ(rs.RecordCount(), 2u) << "the filter on SQ = 4 stays set";
    // Each call sets a new filter, so SQ = 3 replaces SQ = 4 here. That group does hold Blue, and
    // only the leading blank keeps it from being found, unlike in FindRecord.
    EXPECT_FALSE(FilterFindRecord(rs, "Rem", "SQ", " Blue", "3")) << "a leading blank is not trimmed";
    EXPECT_TRUE(rs.IsEOF());
    // The recordset stands at the end after the failed search, and the new filter has to bring it
    // back to the rows of SQ 4.
    EXPECT_TRUE(FilterFindSize(rs, "SQ", "4", "03"));
    EXPECT_EQ(rs.Field("Rem").AsText(), "Blk");
    // Size 03 exists in the table but belongs to SQ 4, so a search that ignored the filter would
    // wrongly succeed.
    EXPECT_FALSE(FilterFindSize(rs, "SQ", "3", "03"));
}

TEST_F(DatabaseTest, BoundValuesIgnoreTrailingBlanksAndCase) {
    Connection connection = Open();
    Recordset rs;
    // Values are bound to the question marks in order, so "qbra " goes to series and "f1" to Opt.
    // Together they leave the one row with P03 = 21.
    OpenRecordset(rs, connection, "Select * From opt Where series = ? And Opt = ?", {"qbra ", "f1"});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.Field("P03").AsDouble(), 21);
    EXPECT_EQ(rs.RecordCount(), 1u);
    OpenRecordset(rs, connection, "Select * From opt Where Opt = ?", {"g1"});
    ASSERT_EQ(rs.RecordCount(), 1u) << "a stored trailing blank is ignored too";
    EXPECT_DOUBLE_EQ(rs.Field("P02").AsDouble(), 50);
}

// The file is found although the case of the name differs, and Path gives the name as it is on
// disk. Opening again with another file has no effect while the connection is open.
TEST_F(DatabaseTest, OpenConnectionReusesAnOpenConnectionAndMatchesFileNameCase) {
    Connection connection;
    OpenConnection(connection, folder_ / "fcu.DAT");
    // The second file really exists, so it is not a failed open that keeps the connection on the
    // first one.
    Build(folder_ / "Other.dat", "CREATE TABLE t (a);");
    OpenConnection(connection, folder_ / "Other.dat");
    EXPECT_EQ(connection.Path().filename(), "FCU.dat");
}

// The same Recordset is used for two statements. Both the count and the field names must come from
// the second: one row has size 03, and its first column is SQ.
TEST_F(DatabaseTest, OpenRecordsetClosesTheEarlierResult) {
    Connection connection = Open();
    Recordset rs;
    OpenRecordset(rs, connection, "Select * From opt");
    OpenRecordset(rs, connection, "Select * From sqs Where Size = ?", {"03"});
    EXPECT_EQ(rs.RecordCount(), 1u);
    EXPECT_EQ(rs.FieldName(0), "SQ");
}

// Failures arrive as DbError whose text names the file or table, so that a message to the user can
// say what is missing.
TEST_F(DatabaseTest, MissingFileTableAndColumnNameWhatIsMissing) {
    Connection missing;
    try {
        OpenConnection(missing, folder_ / "Valve.mdb");
        FAIL() << "opening a missing file must fail";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("Valve.mdb"), std::string::npos) << e.what();
    }
    Connection connection = Open();
    Recordset rs;
    try {
        OpenRecordset(rs, connection, "Select * From Models");
        FAIL() << "a missing table must fail";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("Models"), std::string::npos) << e.what();
    }
    OpenRecordset(rs, connection, "Select * From opt");
    EXPECT_THROW(rs.Field("NoSuchColumn"), DbError);
    EXPECT_THROW(rs.Field(99), DbError);
    // Moving on from the last row is allowed and puts the recordset past it, where there is no
    // current row to read a field from.
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_THROW(rs.Field("Opt"), DbError) << "reading at the end is an error, not garbage";
}

TEST_F(DatabaseTest, RowsAreWrittenBackAndSeenByOtherConnections) {
    Connection connection = Open();
    Recordset rs;
    OpenRecordset(rs, connection, "Select * From tblConsolidate");
    // SQLite's own grammar has no star after Delete, so Execute has to accept this form for
    // statements written that way. The table name differs in case as well.
    connection.Execute("Delete * from tblconsolidate");
    // The recordset keeps the rows it read, so the delete shows only after it has been read again.
    rs.Requery();
    EXPECT_TRUE(rs.IsEOF());

    // AddNew starts a row, SetField fills it and Update writes it. Afterwards the new row is the
    // current one, so it can be read without searching for it.
    rs.AddNew();
    rs.SetField("noman", Value("QBRA-CB-03 'x'"));
    rs.SetField("qty", 2);
    rs.Update();
    EXPECT_EQ(rs.Field("qty").AsInt(), 2) << "the added row is current";
    ASSERT_TRUE(FindRecord(rs, "noman", "QBRA-CB-03 'x'"));
    // Without AddNew the same two calls change the current row. The quantity becomes 2 + 3 = 5,
    // and the count of 1 below shows that no second row was added.
    rs.SetField("qty", rs.Field("qty").AsInt() + 3);
    rs.Update();

    Connection other;
    OpenConnection(other, folder_ / "FCU.dat");
    Recordset check;
    OpenRecordset(check, other, "Select * From tblConsolidate Where noman = ?", {"QBRA-CB-03 'x'"});
    ASSERT_EQ(check.RecordCount(), 1u);
    EXPECT_EQ(check.Field("qty").AsInt(), 5);
    // A column that was not set on the added row is stored as null, not as an empty text.
    EXPECT_TRUE(check.Field("sqdetails").IsNull());

    check.Delete();
    EXPECT_TRUE(check.IsEOF());
    // This recordset still holds the row that the other one deleted, until it is read again.
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 0u);
}

// The rows come in the order they were inserted: 3 Blue, 3 Blk, 4 Blk of size 02, 4 Blk of size
// 03. The first search therefore stops at the second row and the next one goes on to the third.
TEST_F(DatabaseTest, DynasetFindsFirstAndNextWithSeveralConditions) {
    Connection connection = Open();
    Dynaset table(connection, "sqs");
    table.FindFirst({{"Rem", Value("BLK")}});
    ASSERT_FALSE(table.NoMatch());
    EXPECT_EQ(table.Field("SQ").AsText(), "3");
    table.FindNext({{"Rem", Value("Blk")}});
    EXPECT_EQ(table.Field("SQ").AsText(), "4");
    // All conditions must hold on the same row, so the row of SQ 4 with size 02 is passed over and
    // the last row is found.
    table.FindFirst({{"SQ", Value("4")}, {"Size", Value("03 ")}});
    ASSERT_FALSE(table.NoMatch());
    // The search begins after the current row. That was the last one, so there is no match and the
    // set stands at the end, even though the row found before would still fit.
    table.FindNext({{"SQ", Value("4")}, {"Size", Value("03")}});
    EXPECT_TRUE(table.NoMatch());
    EXPECT_TRUE(table.IsEOF());
}

TEST_F(DatabaseTest, NumericKeysMatchTheirText) {
    Build(folder_ / "FCU.dta", R"(
        CREATE TABLE SOUNDPresQBRA (esp INTEGER, size INTEGER, Speed TEXT COLLATE NOCASE, b1 REAL);
        INSERT INTO SOUNDPresQBRA VALUES (30, 8, 'High', 41.5);
    )");
    Connection connection;
    OpenConnection(connection, folder_ / "FCU.dta");
    Dynaset table(connection, "SOUNDPresQBRA");
    // The size column holds the number 8 and still matches the text "08", so the two are compared
    // as numbers. Speed is a text column and ignores case.
    table.FindFirst({{"esp", Value(30)}, {"size", Value("08")}, {"Speed", Value("high")}});
    ASSERT_FALSE(table.NoMatch());
    EXPECT_DOUBLE_EQ(table.Field(3).AsDouble(), 41.5);
    table.FindFirst({{"b1", Value(" 41.50 ")}}); // a number text against a numeric column
    EXPECT_FALSE(table.NoMatch());
    Recordset rs;
    // Numbers bound as numbers must find the row as well, here through a statement instead of a
    // Dynaset.
    OpenRecordset(rs, connection, "Select * From SOUNDPresQBRA Where esp = ? And size = ?", {30, 8});
    EXPECT_EQ(rs.RecordCount(), 1u);
}

// Rows of "Select * From <table>" with or without a condition or an order can be written back; other
// statements are read-only.
struct WriteBackCase {
    const char* name;
    const char* statement;
    bool writable;
};

class WriteBackCases : public DatabaseTest, public ::testing::WithParamInterface<WriteBackCase> {};

// A writable statement is proven by changing its row and reading that back through another
// recordset; a read-only one must refuse as soon as a row is added.
TEST_P(WriteBackCases, OnlyWholeRowsOfOneTableAreWrittenBack) {
    const auto& c = GetParam();
    Connection connection = Open();
    Recordset rs;
    OpenRecordset(rs, connection, c.statement);
    ASSERT_FALSE(rs.IsEOF());
    if (!c.writable) {
        // The refusal comes at AddNew, before any field is set, so no half-filled row can get lost
        // at Update.
        EXPECT_THROW(rs.AddNew(), DbError);
        return;
    }
    rs.SetField("qty", 7);
    rs.Update();
    Recordset check;
    OpenRecordset(check, connection, "Select qty From tblConsolidate");
    EXPECT_EQ(check.Field("qty").AsInt(), 7);
}

// The layer has to tell these apart by the text of the statement, whatever its case, blanks, tabs
// or brackets. "Wherever" is the tricky one: SQLite takes it as another name for the table and
// runs the statement, but it is not the word Where, so the rows count as read-only.
INSTANTIATE_TEST_SUITE_P(
    Statements, WriteBackCases,
    ::testing::Values(WriteBackCase{"Plain", "Select * From tblConsolidate", true},
                      WriteBackCase{"Bracketed", "select  *  from [tblConsolidate] ", true},
                      WriteBackCase{"WithCondition", "SELECT * FROM tblConsolidate\tWHERE qty = 1", true},
                      WriteBackCase{"Ordered", " Select * From tblConsolidate Order By noman", true},
                      WriteBackCase{"Semicolon", "Select * From tblConsolidate;", true},
                      WriteBackCase{"SomeColumns", "Select qty, noman From tblConsolidate", false},
                      WriteBackCase{"TwoTables", "Select * From tblConsolidate, sqs", false},
                      WriteBackCase{"Join", "Select * From tblConsolidate Join sqs", false},
                      WriteBackCase{"WordAfterWhere", "Select * From tblConsolidate Wherever", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseTest, StatementRunAgainSeesWhatWasWrittenMeanwhile) {
    Connection connection = Open();
    const char* query = "Select * From sqs Where SQ = ?";
    Recordset rs;
    OpenRecordset(rs, connection, query, {"4"});
    EXPECT_EQ(rs.RecordCount(), 2u);
    connection.Execute("Insert Into sqs Values ('4', 'Red', '04')");
    // The text and value are the same as before the insert, so an answer kept from the first run
    // would still give 2 rows.
    OpenRecordset(rs, connection, query, {"4"});
    EXPECT_EQ(rs.RecordCount(), 3u) << "a write through the layer";

    // A plain handle deletes the row without the layer taking part, so the layer cannot learn of
    // it from its own calls.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "FCU.dat").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM sqs WHERE Rem = 'Red'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 2u) << "a write by another handle";
}

// Two read scopes are open, one inside the other, when the layer writes. The write must not wait
// for either of them to end.
TEST_F(DatabaseTest, WriteInsideReadTransactionIsCommittedAtOnce) {
    Connection connection = Open();
    ReadTransaction reads(connection);
    Recordset rs;
    OpenRecordset(rs, connection, "Select * From sqs");
    EXPECT_EQ(rs.RecordCount(), 4u);
    {
        ReadTransaction nested(connection);
        connection.Execute("Delete * from sqs Where Size = ?", {"03"});
    }
    // Another handle sees the delete while the scopes still hold: it was not kept in the read transaction.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "FCU.dat").c_str(), &other), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*) FROM sqs", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 3);
    // The statement has to be finalised first, since sqlite3_close refuses to close a handle that
    // still has one.
    sqlite3_finalize(count);
    sqlite3_close(other);
    // The recordset counted 4 rows before the delete. Reading again inside the same scope must
    // give 3, so the scope does not hide the layer's own writes.
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 3u);
}

TEST_F(DatabaseTest, QueriesInsideReadTransactionFollowTheirValuesAndWrites) {
    Connection connection = Open();
    Connection temp = Open(); // a second connection to the same file shares its handle
    ReadTransaction reads(connection);
    // One text is run with two different values. Results kept under the text alone would hand the
    // rows of SQ 3 to the query for SQ 4.
    const char* query = "Select * From sqs Where SQ = ? Order By Size";
    Recordset three;
    OpenRecordset(three, connection, query, {"3"});
    Recordset four;
    OpenRecordset(four, connection, query, {"4"});
    EXPECT_EQ(three.Field("Rem").AsText(), "Blue");
    EXPECT_EQ(four.Field("Rem").AsText(), "Blk");
    // The same query through the second connection replaces the rows in this recordset and must
    // give the same two.
    OpenRecordset(four, temp, query, {"4"});
    EXPECT_EQ(four.RecordCount(), 2u);

    // A row added through a recordset of the same table is seen by the query run again.
    Recordset table;
    OpenRecordset(table, temp, "Select * From sqs");
    table.AddNew();
    table.SetField("SQ", "4");
    // Size 01 sorts before 02 and 03, so the added row has to come first when the ordered query
    // runs again.
    table.SetField("Size", "01");
    table.Update();
    OpenRecordset(four, connection, query, {"4"});
    ASSERT_EQ(four.RecordCount(), 3u);
    EXPECT_EQ(four.Field("Size").AsText(), "01");
    four.Requery();
    EXPECT_EQ(four.RecordCount(), 3u);
}

// Results kept from one read scope answer the next only while the file is unchanged: whoever writes it
// in between, and however little the write changes, the next scope reads the write.
TEST_F(DatabaseTest, ReadScopesSeeEveryWriteMadeBetweenThem) {
    Connection connection = Open();
    // Each call opens a scope of its own that ends on return, so two calls are two separate
    // scopes. Ordering by size makes the row of size 02 the first one.
    const auto firstColour = [&] {
        ReadTransaction reads(connection);
        Recordset rs;
        OpenRecordset(rs, connection, "Select * From sqs Where SQ = ? Order By Size", {"4"});
        return rs.Field("Rem").AsText();
    };
    const fs::path file = folder_ / "FCU.dat";
    EXPECT_EQ(firstColour(), "Blk");
    Build(file, "UPDATE sqs SET Rem = 'Red' WHERE SQ = '4'"); // the same size: the header's counter tells
    EXPECT_EQ(firstColour(), "Red") << "another handle's write";
    connection.Execute("Update sqs Set Rem = 'Grn' Where SQ = '4'");
    EXPECT_EQ(firstColour(), "Grn") << "a write through the layer";
    // The journal mode is stored in the database file, so the next Build writes in WAL mode too,
    // without asking for it.
    Build(file, "PRAGMA journal_mode = WAL; UPDATE sqs SET Rem = 'Wht' WHERE SQ = '4'");
    EXPECT_EQ(firstColour(), "Wht") << "a write that puts the file in WAL mode";
    Build(file, "UPDATE sqs SET Rem = 'Pnk' WHERE SQ = '4'");
    EXPECT_EQ(firstColour(), "Pnk") << "a write in WAL mode, whose header counts nothing";
}

TEST_F(DatabaseTest, DatabaseFileReplacedOnDiskIsReopened) {
    Connection connection = Open();
    Recordset rs;
    OpenRecordset(rs, connection, "Select * From opt Where series = ?", {"QBRA"});
    // The three rows are E, F1 and O'Neil; the new file will have a single one, so the count tells
    // which file was read.
    EXPECT_EQ(rs.RecordCount(), 3u);

    Build(folder_ / "FCU.new", R"(
        CREATE TABLE opt (Opt TEXT COLLATE NOCASE, series TEXT COLLATE NOCASE, P02 REAL, P03 REAL);
        INSERT INTO opt VALUES ('Z', 'QBRA', 1, 2);
    )");
    // A rename puts another file under the path, while a handle opened earlier still refers to the
    // old one. The first connection is still alive when the second is opened, so sharing its
    // handle unchecked would show the old rows.
    fs::rename(folder_ / "FCU.new", folder_ / "FCU.dat");
    Connection reopened = Open();
    OpenRecordset(rs, reopened, "Select * From opt Where series = ?", {"QBRA"});
    ASSERT_EQ(rs.RecordCount(), 1u);
    EXPECT_EQ(rs.Field("Opt").AsText(), "Z");
}

// A price update arriving as another FCU.dat while the program runs, in the ways a file gets replaced. The
// new file holds the same rows as the old but for one price, and is built by the same steps, so that even the
// header's change counter and size in pages can be the same.
struct ReplacementCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get both
    // paths as arguments.
    void (*replace)(const fs::path& file, const fs::path& update);
};

void PrintTo(const ReplacementCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns the whole content as raw bytes, for the case that writes one file over another in place.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Waits until a file written now shows another change time than `file` (at once where the file system keeps
// change times finer than its clock's tick), so that a file copied over it is told from it by its time.
void UntilTheChangeTimeMovesOn(const fs::path& file) {
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // The probe lies in the same folder as the file, so its times come from the same file system
    // and can be compared.
    const fs::path probe = file.parent_path() / "probe";
    // Runs until the times differ. On a file system with coarse times this takes as long as its
    // clock needs to reach the next tick.
    for (struct stat now{};;) {
        // The temporary stream is closed at the end of the statement, so the write is done before
        // the time is read.
        std::ofstream(probe) << "x";
        ASSERT_EQ(::stat(probe.c_str(), &now), 0);
        if (now.st_ctim.tv_sec != before.st_ctim.tv_sec || now.st_ctim.tv_nsec != before.st_ctim.tv_nsec)
            break;
    }
    fs::remove(probe);
}

class ReplacedDatabaseTest : public DatabaseTest, public ::testing::WithParamInterface<ReplacementCase> {
protected:
    // The price of option E for size 02, read in a read scope as the searches and the pick read it.
    static double PriceInScope(Connection& connection) {
        // The scope ends when the function returns, so two calls in a row are two scopes and the
        // second may be answered from what the first one kept.
        ReadTransaction reads(connection);
        Recordset rs;
        OpenRecordset(rs, connection, "Select * From opt Where Opt = ? And series = ?", {"E", "QBRA"});
        return rs.Field("P02").AsDouble();
    }
};

TEST_P(ReplacedDatabaseTest, KeptConnectionsReadTheNewFileAsNewConnectionsDo) {
    const fs::path file = folder_ / "FCU.dat";
    const fs::path update = folder_ / "update.dat";
    // Copied before either file is changed. Each then gets a single UPDATE, which keeps their
    // histories equally long and leaves the price as the difference.
    fs::copy_file(file, update);
    Build(update, "UPDATE opt SET P02 = 12.25 WHERE Opt = 'E'");
    Build(file, "UPDATE opt SET P02 = 10.75 WHERE Opt = 'E'"); // as many commits as the update
    Connection kept = Open();
    Recordset before;
    // Read before the replacement and kept open, so that the end of the test can check Requery on
    // a recordset that began with the old file.
    OpenRecordset(before, kept, "Select * From opt Where Opt = ?", {"E"});
    // Exact comparison is fine here, because 10.75 and 12.25 can be held in binary without
    // rounding.
    EXPECT_EQ(PriceInScope(kept), 10.75);
    EXPECT_EQ(PriceInScope(kept), 10.75); // answered from the result kept

    // Must come right before the replacement: a file written in the same clock tick could carry
    // the same change time as the old one.
    UntilTheChangeTimeMovesOn(file);
    GetParam().replace(file, update);
    EXPECT_EQ(PriceInScope(kept), 12.25) << "a read scope of the kept connection";
    Connection fresh = Open();
    EXPECT_EQ(PriceInScope(fresh), 12.25) << "a new connection";
    Recordset outside;
    OpenRecordset(outside, kept, "Select * From opt Where Opt = ?", {"E"});
    EXPECT_EQ(outside.Field("P02").AsDouble(), 12.25) << "a statement outside read scopes";
    before.Requery();
    EXPECT_EQ(before.Field("P02").AsDouble(), 12.25) << "a recordset read before, read again";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReplacedDatabaseTest,
    ::testing::Values(
        ReplacementCase{"RenamedOver",
                        [](const fs::path& file, const fs::path& update) { fs::rename(update, file); }},
        // Truncated and written in place: the inode stays, and the header's change counter and size with it.
        ReplacementCase{"CopiedOver",
                        [](const fs::path& file, const fs::path& update) {
                            // The update is read completely before the target is opened, since
                            // opening truncates it.
                            const std::string bytes = Bytes(update);
                            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
                        }},
        ReplacementCase{"DeletedAndCopied",
                        [](const fs::path& file, const fs::path& update) {
                            // Removing comes first because copy_file without options reports an
                            // error when the target exists.
                            fs::remove(file);
                            fs::copy_file(update, file);
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// A command looks at the path once, at its first read: its later reads, in read scopes or outside them and
// in commands inside it, read the file it found there, also when another file takes the path meanwhile; the
// next command reads the new file.
TEST_F(DatabaseTest, ACommandReadsTheFileItFoundFirst) {
    const fs::path file = folder_ / "FCU.dat";
    fs::copy_file(file, folder_ / "FCU.new");
    // The new file differs in one price, 12.25 instead of 10.5, so each read shows which file it
    // came from.
    Build(folder_ / "FCU.new", "UPDATE opt SET P02 = 12.25 WHERE Opt = 'E'");
    Connection kept = Open();
    const auto priceInScope = [&] {
        ReadTransaction reads(kept);
        Recordset rs;
        OpenRecordset(rs, kept, "Select * From opt Where Opt = ? And series = ?", {"E", "QBRA"});
        return rs.Field("P02").AsDouble();
    };
    // The statement differs from the one above and runs without a read scope, so it cannot be
    // answered from a result that the scoped query kept.
    const auto priceOutsideScopes = [&] {
        Recordset rs;
        OpenRecordset(rs, kept, "Select P02 From opt Where Opt = ?", {"E"});
        return rs.Field("P02").AsDouble();
    };
    {
        const CommandScope command;
        EXPECT_EQ(priceInScope(), 10.5);
        // The path leads to the new file from here on, in the middle of the command.
        fs::rename(folder_ / "FCU.new", file);
        EXPECT_EQ(priceInScope(), 10.5) << "a later read scope of the command";
        EXPECT_EQ(priceOutsideScopes(), 10.5) << "a statement of the command outside read scopes";
        // The inner command begins after the rename but has to keep the outer command's file; a
        // new look at the path here would give 12.25.
        const CommandScope inner;
        EXPECT_EQ(priceInScope(), 10.5) << "a command inside the command";
    }
    {
        // The outer command has ended with its block, so this one looks at the path again. The
        // statement outside scopes goes first this time, which shows that either kind of read can
        // make that look.
        const CommandScope next;
        EXPECT_EQ(priceOutsideScopes(), 12.25) << "the next command";
        EXPECT_EQ(priceInScope(), 12.25);
    }
}

// A read scope sees the file it began with to its end; connections opened meanwhile see the new one; the
// rows read from the old file are not changed by their rowids in the new one.
TEST_F(DatabaseTest, FileReplacedDuringAReadScopeIsReadAfterIt) {
    const fs::path file = folder_ / "FCU.dat";
    Connection kept = Open();
    Recordset rows;
    // Read from the old file before the replacement; its current row is E, and the delete further
    // down tries to use it.
    OpenRecordset(rows, kept, "Select * From opt Where series = ?", {"QBRA"});
    Build(folder_ / "FCU.new", R"(
        CREATE TABLE opt (Opt TEXT COLLATE NOCASE, series TEXT COLLATE NOCASE, P02 REAL, P03 REAL);
        INSERT INTO opt VALUES ('Z', 'QBRA', 1, 2);
    )");
    const auto firstOption = [](Connection& connection) {
        Recordset rs;
        OpenRecordset(rs, connection, "Select * From opt Where series = ? Order By rowid", {"QBRA"});
        return rs.Field("Opt").AsText();
    };
    {
        // Only the kept connection is inside the scope. A connection opened during it finds the
        // new file, so the two files are read side by side for a while.
        ReadTransaction reads(kept);
        EXPECT_EQ(firstOption(kept), "E");
        fs::rename(folder_ / "FCU.new", file);
        EXPECT_EQ(firstOption(kept), "E") << "the scope's own file";
        Connection fresh = Open();
        EXPECT_EQ(firstOption(fresh), "Z");
    }
    EXPECT_EQ(firstOption(kept), "Z");
    try {
        // E was the first row of the old file and Z is the first of the new one, so both have
        // rowid 1. Deleting by rowid alone would remove Z; the layer has to refuse and say that
        // the file was replaced.
        rows.Delete();
        FAIL() << "a row of the old file was deleted from the new one";
    } catch (const DbError& error) {
        EXPECT_NE(std::string(error.what()).find("was replaced"), std::string::npos) << error.what();
    }
    // Reading again ties the recordset to the new file, after which the same Delete is allowed and
    // empties the table.
    rows.Requery();
    rows.Delete(); // Z, read from the new file
    Recordset left;
    OpenRecordset(left, kept, "Select * From opt");
    EXPECT_EQ(left.RecordCount(), 0u);
}

// A number is read from the front of the text after skipping blanks, and the rest is ignored: "
// 12.5 kW" gives 12.5 and "+2.5e1x" gives 25. Text without a leading number and a null both give
// 0, so AsDouble cannot tell them from a real zero. The other way round, numbers are written
// without needless digits, so 12.0 becomes "12".
TEST(ValueTest, ReadsNumbersAndTextLikeTheOriginalCells) {
    EXPECT_DOUBLE_EQ(Value(" 12.5 kW").AsDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Value("abc").AsDouble(), 0);
    EXPECT_DOUBLE_EQ(Value("+2.5e1x").AsDouble(), 25);
    EXPECT_DOUBLE_EQ(Value("-.5").AsDouble(), -0.5);
    EXPECT_DOUBLE_EQ(Value().AsDouble(), 0);
    EXPECT_EQ(Value(0.1).AsText(), "0.1");
    EXPECT_EQ(Value(12.0).AsText(), "12");
    EXPECT_EQ(Value(std::int64_t{7}).AsText(), "7");
    EXPECT_EQ(Value().AsText(), "");
}

} // namespace
