// Walks every series, range, size, speed, design, coil rows, region and frequency that the program looks
// up in the product database and checks that each table holds the row the look-up needs.
#include "ProductDb.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace selvane::testdata {
namespace {

// One query with its bound texts; only the number of rows it returns is judged. The label in what
// is printed on failure. With exactlyOne a duplicate key fails just as a missing one does; without
// it one row or more will do.
struct Probe {
    std::string what;
    std::string sql;
    std::vector<std::string> args;
    bool exactlyOne = true;
};

// Pairs a label with the function that builds its probes. The label also becomes the test name, so
// it may list several tables, while the real table names stand in the SQL of the probes.
struct Lookup {
    std::string table;
    std::function<std::vector<Probe>()> probes;
};

// GoogleTest uses this operator to print the parameter of a failing test.
std::ostream& operator<<(std::ostream& out, const Lookup& lookup) {
    return out << lookup.table;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// "<col> IS NOT NULL AND ..." over the price columns of the sizes.
std::string PricesPresent(const std::vector<std::string>& sizes) {
    // The price columns are named after the sizes, so they start with a digit and must stand in
    // double quotes. For {"08", "10"} the result is "08" IS NOT NULL AND "10" IS NOT NULL.
    std::string condition;
    for (const auto& size : sizes)
        condition += (condition.empty() ? "\"" : " AND \"") + size + "\" IS NOT NULL";
    return condition;
}

// The first row of a key, as a look-up without a series condition takes it, with every price present.
Probe FirstRowPriced(const std::string& table, const std::string& where, std::vector<std::string> args,
                     const std::vector<std::string>& sizes) {
    // The inner query picks the first row before the outer one looks at the prices. If that row
    // lacks a price the probe returns nothing, even when a later row of the same key is complete.
    // The result is therefore 0 or 1 rows, which suits exactlyOne, and duplicates of the key are
    // not reported. Braced initialisers are evaluated from left to right, so Join reads args
    // before it is moved; putting the move first would empty the label.
    return {table + " " + Join(args),
            "SELECT 1 FROM (SELECT * FROM " + table + " WHERE " + where + " ORDER BY rowid LIMIT 1) WHERE " +
                PricesPresent(sizes),
            std::move(args)};
}

std::vector<std::string> ModelRows(const std::string& series) {
    if (series == "QBRA")
        return {"3", "4", "A"};
    return {"3", "4", "A", "B"};
}

// Builds one probe per price row that a model look-up can select. For Models that is 48 for QBRA
// (4 ranges x 2 types x 3 coil rows x 2 frequencies), 16 each for QDRU and ZOLT, and 8 for KRVE.
std::vector<Probe> ModelProbes(const std::string& table) {
    std::vector<Probe> probes;
    for (const auto& series : AllSeries())
        for (const auto& range : RangesOf(series))
            for (const auto& type : Types()) {
                const auto sizes = SizesOf(series, range);
                // KRVE is keyed without coil row or frequency in both tables, so it gets one probe
                // per type and range and skips the loops below.
                if (series == "KRVE") {
                    probes.push_back(FirstRowPriced(table, "series = ? AND type = ? AND range = ?",
                                                    {series, type, range}, sizes));
                    continue;
                }
                for (const auto& row : ModelRows(series)) {
                    // Without a series in the key, series that share a range share the row. For
                    // ST, CB and row 3 the same first row must hold the QBRA prices 02 to 14 and
                    // the QDRU and ZOLT prices 08 to 20.
                    if (table == "ModelsEU") { // region E selects by type, range and row only
                        probes.push_back(FirstRowPriced(table, "type = ? AND range = ? AND row = ?",
                                                        {type, range, row}, sizes));
                        continue;
                    }
                    for (int hz : {50, 60})
                        probes.push_back(FirstRowPriced(table,
                                                        "series = ? AND type = ? AND range = ? AND row = ? "
                                                        "AND Hz = ?",
                                                        {series, type, range, row, std::to_string(hz)},
                                                        sizes));
                }
            }
    return probes;
}

// Option codes that the pricing looks up per series, regions U/R and region E.
std::vector<std::string> OptionCodes(const std::string& series, bool regionE) {
    // Any series other than QBRA and QDRU falls through to the last list of its branch.
    // OptionProbes calls this for ZOLT but not for KRVE, whose codes it lists itself.
    if (regionE)
        return series == "QBRA"   ? std::vector<std::string>{"E", "F1", "G2", "F2", "B5", "B6"}
               : series == "QDRU" ? std::vector<std::string>{"E", "F2", "B5", "B6"}
                                  : std::vector<std::string>{"E", "B5"};
    if (series == "QBRA")
        return {"E", "F1", "G2", "F2", "B5", "B6"};
    if (series == "QDRU")
        return {"E", "F2", "B5", "B6", "CE"};
    return {"DI", "EP", "Bl", "He", "CH", "E", "ES", "XS", "G1", "F1", "F2", "B5", "B6", "EH"};
}

// The optEU key is the code alone, so a code used by several series is probed once per series
// against the same first row. Code E must then have prices for the QBRA sizes and for those of
// QDRU and ZOLT.
std::vector<Probe> OptionProbes(const std::string& table) {
    const bool regionE = table == "optEU";
    std::vector<Probe> probes;
    for (const std::string series : {"QBRA", "QDRU", "ZOLT"})
        for (const auto& code : OptionCodes(series, regionE))
            probes.push_back(regionE ? FirstRowPriced(table, "Opt = ?", {code}, SizesOf(series, "CB"))
                                     : FirstRowPriced(table, "series = ? AND Opt = ?", {series, code},
                                                      SizesOf(series, "CB")));
    // KRVE keeps its series and range conditions in both tables. CF is asked for HW only, which
    // gives 3 probes for HW and 2 for each of the other three ranges, 9 in all. The loop variable
    // is a std::string so that the comparison with "CF" compares text and not pointers.
    for (const auto& range : RangesOf("KRVE"))
        for (const std::string code : {"CF", "V2", "V3"})
            if (code != "CF" || range == "HW")
                probes.push_back(FirstRowPriced(table, "series = 'KRVE' AND range = ? AND Opt = ?",
                                                {range, code}, SizesOf("KRVE", range)));
    return probes;
}

// Special-request rows that the pricing looks up by text, per series.
std::vector<std::string> SqTexts(const std::string& series) {
    // These texts are bound to SQ = ? unchanged, so wording and spacing have to agree with the
    // table. QBRA ends up with 15 of them, other series with these 9.
    std::vector<std::string> texts{"Inlet Duct Flange",
                                   "IP23 50 Hz",
                                   "IP23 60 Hz",
                                   "IP42 50 Hz",
                                   "IP42 60 Hz",
                                   "Heater",
                                   "Powder Coating for Casing",
                                   "Stainless Steel Drain Pan",
                                   "Extended Stainless Steel Drain Pan"};
    if (series == "QBRA")
        for (const std::string text : {"6mm PE Return Plenum Insulation", "Extra Terminal Box (for Heater)",
                                       "127v(IP20)", "127v(IP23)", "127v(IP42)", "127v(IP54)"})
            texts.push_back(text);
    return texts;
}

// QBRA yields 15 text probes and 3 x 2 coating probes, QDRU 9 and 3 x 3, so 39 for either table.
// In sqsEU the series is not part of the key, and a text asked for both series must have prices
// for both size lists in its first row.
std::vector<Probe> SqProbes(const std::string& table) {
    const bool regionE = table == "sqsEU";
    std::vector<Probe> probes;
    for (const std::string series : {"QBRA", "QDRU"}) {
        const auto sizes = SizesOf(series, "CB");
        for (const auto& text : SqTexts(series))
            probes.push_back(regionE ? FirstRowPriced(table, "SQ = ?", {text}, sizes)
                                     : FirstRowPriced(table, "series = ? AND SQ = ?", {series, text}, sizes));
        // Gold fin is "Blk" for QBRA, the price break-ups and region E, "Black" on the QDRU unit windows.
        std::vector<std::string> coatings{"Blue", "Blk"};
        // The list depends on the series only, so "Black" is asked of sqsEU too.
        if (series == "QDRU")
            coatings.push_back("Black");
        // For coatings the SQ column holds the coil rows and Rem the colour, unlike the text rows
        // above, which are found by SQ alone.
        for (const std::string rows : {"3", "4", "A"})
            for (const auto& coating : coatings)
                probes.push_back(regionE ? FirstRowPriced(table, "SQ = ? AND Rem = ?", {rows, coating}, sizes)
                                         : FirstRowPriced(table, "series = ? AND SQ = ? AND Rem = ?",
                                                          {series, rows, coating}, sizes));
    }
    return probes;
}

// Several rows may belong to one key here, so each probe asks for at least one. The five regions
// give 7 pairs of region and frequency for QBRA, QDRU and ZOLT, and 10 for KRVE. That makes 42
// probes for tblSQ and 82 for tbloption, which adds 10 x 4 for KRVE.
std::vector<Probe> ListProbes(const std::string& table) {
    std::vector<Probe> probes;
    for (const auto& region : Regions())
        for (const auto& series : AllSeries())
            for (int hz : FrequenciesOf(series, region))
                for (const auto& range : RangesOf(series))
                    if (table == "tbloption" || series != "KRVE") // KRVE offers no special requests
                        probes.push_back({table + " " + Join({region, std::to_string(hz), series, range}),
                                          "SELECT sno FROM " + table +
                                              " WHERE region = ? AND hz = ? AND Series = ? AND Range = ?",
                                          {region, std::to_string(hz), series, range},
                                          false});
    return probes;
}

// The limits themselves are part of the condition: a row whose Minimum equals or exceeds its
// Maximum, or where either is NULL, is not counted, and the probe fails as if the row were
// missing. 4 series x 16 codes give 64 probes.
std::vector<Probe> LimitProbes() {
    std::vector<Probe> probes;
    for (const auto& series : AllSeries())
        for (const std::string code : {"AFR", "ALT", "EDBT", "ESP", "EWT", "EWBT", "HEDBT", "HEWBT", "HEWT",
                                       "HLDBT", "HLWT", "HWFR", "HWPD", "LWT", "WFR", "WPD"})
            probes.push_back({"Limits " + series + " " + code,
                              "SELECT * FROM Limits WHERE SERIES = ? AND VALUE = ? AND Minimum < Maximum",
                              {series, code}});
    return probes;
}

// One row per ESP grid point, size and speed: the interpolations take the first two rows of a band.
std::vector<Probe> SoundProbes(const std::string& table, const std::string& series, std::vector<int> grid) {
    // The series only selects the size list and is not part of the query; the table has to be the
    // matching one. Sizes are bound without their leading zero: stoi reads "08" as decimal 8,
    // which is bound as "8". Three grid points, the 10 QBRA sizes and 3 speeds make 90 probes.
    std::vector<Probe> probes;
    for (int esp : grid)
        for (const auto& size : SizesOf(series, "CB"))
            for (const auto& speed : Speeds())
                probes.push_back({table + " " + Join({std::to_string(esp), size, speed}),
                                  "SELECT * FROM " + table + " WHERE esp = ? AND size = ? AND Speed = ?",
                                  {std::to_string(esp), std::to_string(std::stoi(size)), speed}});
    return probes;
}

// This table is keyed by range instead of ESP, so there is no grid: 19 KRVE sizes x 3 speeds give
// 57 probes. The size loses its leading zero as in SoundProbes.
std::vector<Probe> KrveSoundProbes() {
    std::vector<Probe> probes;
    for (const auto& [series, range, size] : AllSizes())
        if (series == "KRVE")
            for (const auto& speed : Speeds())
                probes.push_back({"SOUNDPresKRVE " + Join({range, size, speed}),
                                  "SELECT * FROM SOUNDPresKRVE WHERE RANGE = ? AND size = ? AND Speed = ?",
                                  {range, std::to_string(std::stoi(size)), speed}});
    return probes;
}

// A probe per (series, range, size) that the callback turns into zero or more probes.
std::vector<Probe> PerSize(const std::function<void(const SeriesSize&, std::vector<Probe>&)>& add) {
    // The callback appends to the shared list, so returning early from it skips one size only and
    // the walk goes on.
    std::vector<Probe> probes;
    for (const auto& size : AllSizes())
        add(size, probes);
    return probes;
}

// A table name cannot be bound to a placeholder, so the series is joined into it, as in
// FanMotorQBRA. The model keeps its leading zero. The range is not in the key, so a QBRA model is
// asked once for each of its 4 ranges. A row with zero fans or motors counts as missing.
std::vector<Probe> FanMotorProbes() {
    return PerSize([](const SeriesSize& s, std::vector<Probe>& probes) {
        probes.push_back(
            {"FanMotor" + Join({s.series, s.size}),
             "SELECT * FROM FanMotor" + s.series + " WHERE model = ? AND fans > 0 AND motors > 0",
             {s.size}});
    });
}

// QBRA is keyed by range, size and option, QDRU by type, size and option, and KRVE by range and
// size. That makes 3 x 10 x 4 = 120, 7 x 4 x 2 = 56 and 19 probes.
std::vector<Probe> DimensionProbes() {
    return PerSize([](const SeriesSize& s, std::vector<Probe>& probes) {
        if (s.series == "KRVE") {
            probes.push_back({"DimensionKRVE " + Join({s.range, s.size}),
                              "SELECT * FROM DimensionKRVE WHERE range = ? AND Size = ?",
                              {s.range, s.size}});
            return;
        }
        if (s.series == "ZOLT" || s.range == "VE") // no dimension block; VE units read the CE rows
            return;
        for (const std::string option : {"S", "E", "T", "ET"}) {
            if (s.series == "QBRA")
                probes.push_back({"DimensionQBRA " + Join({s.range, s.size, option}),
                                  "SELECT * FROM DimensionQBRA WHERE Range = ? AND Size = ? AND Option = ?",
                                  {s.range, s.size, option}});
            else
                for (const auto& type : Types())
                    probes.push_back(
                        {"DimensionQDRU " + Join({type, s.size, option}),
                         "SELECT * FROM DimensionQDRU WHERE type = ? AND Size = ? AND Option = ?",
                         {type, s.size, option}});
        }
    });
}

// Covers three tables in one walk. KRVE has its own water volume table and gets no heater or fan
// probe here. Volumes, watts and mpi must be above zero, so a row holding 0 fails like a missing
// one.
std::vector<Probe> WaterAndHeaterProbes() {
    return PerSize([](const SeriesSize& s, std::vector<Probe>& probes) {
        if (s.series == "KRVE") {
            for (const auto& type : Types())
                probes.push_back({"WaterVolumeKRVE " + Join({s.range, s.size, type}),
                                  "SELECT * FROM WaterVolumeKRVE WHERE range = ? AND Size = ? AND type = ? "
                                  "AND WaterVolum > 0",
                                  {s.range, s.size, type}});
            return;
        }
        // Every series but KRVE has a CB range, so each of its sizes passes here once; without
        // this check QBRA would be probed four times over.
        if (s.range != "CB") // the rows below do not depend on the range
            return;
        // QBRA is looked up with X as its third code, where ModelRows has A for it.
        const std::vector<std::string> codes = s.series == "QBRA"
                                                   ? std::vector<std::string>{"3", "4", "X"}
                                                   : std::vector<std::string>{"3", "4", "A", "B"};
        for (const auto& code : codes)
            probes.push_back(
                {"WaterVolume " + Join({s.series, s.size, code}),
                 "SELECT * FROM WaterVolume WHERE series = ? AND Size = ? AND Rows = ? AND volume > 0",
                 {s.series, s.size, code}});
        // The two size keys differ: tblheater is asked for "8" and FanData below for "08".
        probes.push_back({"tblheater " + Join({s.series, s.size}),
                          "SELECT * FROM tblheater WHERE series = ? AND size = ? AND watts > 0",
                          {s.series, std::to_string(std::stoi(s.size))}});
        // A size may have several rows at this speed, so one or more will do. The speed is written
        // in lower case here, unlike the "High" of Speeds().
        probes.push_back(
            {"FanData " + Join({s.series, s.size}),
             "SELECT * FROM FanData WHERE series = ? AND speed = 'high' AND size = ? AND mpi > 0",
             {s.series, s.size},
             false});
    });
}

std::vector<Probe> SeriesProbes() {
    std::vector<Probe> probes;
    for (const auto& series : AllSeries()) {
        probes.push_back({"tblseries " + series, "SELECT * FROM tblseries WHERE series = ?", {series}});
        // The type is "Std" in this table, so Types(), which has "ST", cannot be used. Each series
        // gets 3 probes, 12 in all.
        for (const std::string type : {"Std", "DC"})
            probes.push_back({"tblheader " + series + " " + type,
                              "SELECT * FROM tblheader WHERE series = ? AND type = ?",
                              {series, type}});
    }
    return probes;
}

// The unit goes to cond1 and the key to cond2, the reverse of their order in the label. KRVE
// drawings are found by range in cond2, with no condition on the unit. This gives 8 x 2 + 4 = 20
// probes.
std::vector<Probe> DrawingProbes() {
    std::vector<Probe> probes;
    for (const std::string key : {"ccst", "ccstt", "ccdc", "ccdct", "hcst", "hcstt", "hcdc", "hcdct"})
        for (const std::string unit : {"Inch", "mm"})
            probes.push_back({"tbldrawing QDRU " + key + " " + unit,
                              "SELECT File FROM tbldrawing WHERE series = 'QDRU' AND cond1 = ? AND cond2 = ?",
                              {unit, key},
                              false});
    for (const auto& range : RangesOf("KRVE"))
        probes.push_back({"tbldrawing KRVE " + range,
                          "SELECT File FROM tbldrawing WHERE series = 'KRVE' AND cond2 = ?",
                          {range},
                          false});
    return probes;
}

// Each entry becomes one test. To cover a new table, add an entry whose label still differs from
// the others once punctuation is dropped, since GoogleTest refuses duplicate names. The builders
// are stored as functions and run inside the test, not when this list is made.
const std::vector<Lookup>& Lookups() {
    static const std::vector<Lookup> lookups{
        {"Models", [] { return ModelProbes("Models"); }},
        {"ModelsEU", [] { return ModelProbes("ModelsEU"); }},
        {"opt", [] { return OptionProbes("opt"); }},
        {"optEU", [] { return OptionProbes("optEU"); }},
        {"sqs", [] { return SqProbes("sqs"); }},
        {"sqsEU", [] { return SqProbes("sqsEU"); }},
        {"tbloption", [] { return ListProbes("tbloption"); }},
        {"tblSQ", [] { return ListProbes("tblSQ"); }},
        {"Limits", LimitProbes},
        {"SOUNDPresQBRA",
         [] {
             return SoundProbes("SOUNDPresQBRA", "QBRA", {0, 30, 60});
         }},
        {"SOUNDPres",
         [] {
             // The table without a series in its name is checked with the QBRA sizes and grid.
             return SoundProbes("SOUNDPres", "QBRA", {0, 30, 60});
         }},
        {"SounddataQBRA",
         [] {
             return SoundProbes("SounddataQBRA", "QBRA", {0, 30, 60});
         }},
        {"SOUNDPresQDRU",
         [] {
             return SoundProbes("SOUNDPresQDRU", "QDRU", {0, 50, 100});
         }},
        {"SounddataQDRU",
         [] {
             return SoundProbes("SounddataQDRU", "QDRU", {0, 50, 100});
         }},
        {"SOUNDPresZOLT",
         [] {
             // ZOLT has six grid points starting at 20 instead of 0, so it gets 6 x 7 x 3 = 126
             // probes.
             return SoundProbes("SOUNDPresZOLT", "ZOLT", {20, 40, 60, 80, 100, 120});
         }},
        {"SOUNDPresKRVE", KrveSoundProbes},
        {"FanMotor", FanMotorProbes},
        {"Dimension", DimensionProbes},
        {"WaterVolume, tblheater, FanData", WaterAndHeaterProbes},
        {"tblseries, tblheader", SeriesProbes},
        {"tbldrawing", DrawingProbes},
    };
    return lookups;
}

class Completeness : public testing::TestWithParam<Lookup> {};

TEST_P(Completeness, EveryLookedUpKeyHasItsRow) {
    // Each test opens its own connection. An exception from here or from Rows, for instance over a
    // table or column that does not exist, fails this test and ends its remaining probes, while
    // the other tables are still tested.
    const ProductDb db;
    const auto probes = GetParam().probes();
    // With no probes the loop below would check nothing and the test would pass, so an empty list
    // is a failure.
    ASSERT_FALSE(probes.empty());
    for (const auto& probe : probes) {
        const auto count = db.Rows(probe.sql, probe.args).size();
        // EXPECT rather than ASSERT keeps the loop going, so one run reports every key of the
        // table that fails.
        if (probe.exactlyOne)
            EXPECT_EQ(count, 1u) << probe.what;
        else
            EXPECT_GE(count, 1u) << probe.what;
    }
}

INSTANTIATE_TEST_SUITE_P(ProductTables, Completeness, testing::ValuesIn(Lookups()),
                         [](const testing::TestParamInfo<Lookup>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "tblseries, tblheader" becomes "tblseriestblheader".
                             std::string name;
                             for (char c : info.param.table)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Every picture the performance data sheet names, by the table or by its fixed name, lies in Drawings
// and loads as a picture.
TEST(Drawings, EveryNamedPictureExists) {
    namespace fs = std::filesystem;
    const ProductDb db;
    std::vector<std::string> names;
    for (const Row& row : db.Rows("SELECT File FROM tbldrawing"))
        names.push_back(*row[0]);
    // Four choices of two give 16 names, from CBTypeAStdIG1.jpg to CBTypeBTMMG2.jpg.
    for (const std::string flange : {"A", "B"})
        for (const std::string box : {"Std", "T"})
            for (const std::string unit : {"IG", "MMG"})
                for (const std::string digit : {"1", "2"})
                    names.push_back("CBType" + flange + box + unit + digit + ".jpg");
    // The mixed case in these names matters on a case-sensitive file system: "VCi.jpg" and
    // "VCI.jpg" are different files there.
    for (const std::string name : {"CEM.jpg", "CEI.jpg", "VCM.jpg", "VCi.jpg", "coil3.bmp", "coilA.bmp"})
        names.push_back(name);
    // Adds 8 names such as cemmcw.bmp and vcinchHW.bmp.
    for (const std::string prefix : {"ce", "vc"})
        for (const std::string unit : {"mm", "inch"})
            for (const std::string coil : {"cw", "HW"})
                names.push_back(prefix + unit + coil + ".bmp");
    for (const auto& name : names) {
        const fs::path path = fs::path(ProgramDir()) / "Drawings" / name;
        // A missing file ends the test at once, so later names stay unchecked until it is there.
        // Pictures that exist but do not load are all reported in one run.
        ASSERT_TRUE(fs::exists(path)) << path;
        const QImage picture(QString::fromStdString(path.string()));
        EXPECT_FALSE(picture.isNull()) << path << " does not load as a picture";
        // The width of a null image is 0, so a file that does not load fails this check as well.
        // For one that loads, it rejects pictures narrower than 100 pixels.
        EXPECT_GE(picture.width(), 100) << path;
    }
}

} // namespace
} // namespace selvane::testdata
