/*
 * Merges a project's selected units into order lines and moves those lines to and from
 * tblConsolidate. Units are filtered, keyed by designation and special-request text, and either
 * start a line or add their quantity to one already begun. The lines then replace the table's
 * whole content in one transaction, and a separate read turns the rows back into the same
 * structure. Column names, bound values and the fields read back must agree, so a new column needs
 * a change in all three.
 */
#include "reports/ConsolidateUnits.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"
#include "platform/runtime/Text.h"
#include "reports/CoilRowsCode.h"
#include "reports/FixedWidthText.h"

#include <array>
#include <map>
#include <utility>

namespace selvane::reports {
namespace {

// The special-request code of each flag, sq1 first; nullptr: the flag has no code in the series.
constexpr std::array<const char*, 18> kQbraCodes = {
    "SQ1(Blue)", "SQ1(Gold)", "SQ1(Copper)", "SQ2", "SQ3", "SQ4(IP23)", "SQ4(IP23)", "SQ4(IP42)", "SQ4(IP42)",
    "SQ5",       "SQ6",       "SQ6",         "SQ6", "SQ6a", "SQ7", "SQ8", "SQ9", "SQ10"};
// sq4 and sq5 share SQ2 here, so a unit with both set reads "SQ2, SQ2"; from sq9 on the flags have
// no code.
constexpr std::array<const char*, 18> kQdruCodes = {
    "SQ1(Blue)", "SQ1(Gold)", "SQ1(Copper)", "SQ2",   "SQ2",   "SQ3",   "SQ4",   "SQ5",   nullptr,
    nullptr,     nullptr,     nullptr,       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};


// Copies one unit into a line, its texts cut or padded to fixed widths that later exact
// comparisons rely on; the quantity is this unit's alone until others are merged in.
ConsolidatedLine LineOf(const engine::UnitRecord& unit, std::string sqdetails) {
    ConsolidatedLine line;
    line.model = FixedWidthText(unit.model, 2);
    line.noman = FixedWidthText(unit.noman, 38);
    line.Type = FixedWidthText(unit.Type, 3);
    line.range = FixedWidthText(unit.range, 2);
    line.CoilType = FixedWidthText(unit.CoilType, 2);
    for (std::size_t k = 0; k < line.opt.size(); ++k) {
        line.opt[k] = static_cast<bool>(unit.Opt[k]);
    }
    for (std::size_t k = 0; k < line.sq.size(); ++k) {
        line.sq[k] = static_cast<bool>(unit.sq[k]);
    }
    line.UnitMLP = FixedWidthText(unit.UnitMLP, 10);
    line.OptMLP = FixedWidthText(unit.OptMLP, 10);
    line.SQMlp = FixedWidthText(unit.SQMlp, 10);
    line.Hand = FixedWidthText(unit.Hand, engine::UnitRecord::kHandWidth);
    line.qty = unit.qty;
    line.sqdetails = std::move(sqdetails);
    line.rows = CoilRowsCode(unit);
    line.ps = FixedWidthText(unit.ps, 15);
    // The speed stays empty outside KRVE, and ValuesOf turns an empty speed into a null value.
    if (rt::Trim(unit.series) == "KRVE") {
        line.sped = FixedWidthText(unit.Speed, 6);
    }
    return line;
}

bool Taken(const engine::UnitRecord& unit) {
    return !engine::StartsWithZeroByte(unit.unitTag) && !unit.series.empty() &&
           !engine::StartsWithZeroByte(unit.series) && static_cast<bool>(unit.Selected);
}

// Built once, on first use. The order is a contract with ValuesOf, which supplies the 40 values by
// position: 5 texts, 8 option flags, 18 special-request flags and 9 closing columns.
const std::vector<std::string>& ColumnNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"model", "noman", "Type", "range", "CoilType"};
        for (int k = 1; k <= 8; ++k) {
            n.push_back("Opt" + std::to_string(k));
        }
        for (int k = 1; k <= 18; ++k) {
            n.push_back("sq" + std::to_string(k));
        }
        for (const char* name : {"UnitMLP", "OptMLP", "SQMlp", "Hand", "qty", "sqdetails", "rows", "ps", "sped"}) {
            n.emplace_back(name);
        }
        return n;
    }();
    return names;
}

std::vector<db::Value> ValuesOf(const ConsolidatedLine& line) {
    std::vector<db::Value> values = {line.model, line.noman, line.Type, line.range, line.CoilType};
    for (bool flag : line.opt) {
        // A set flag is stored as -1, the Access form of True; reading back accepts any nonzero
        // value.
        values.emplace_back(flag ? -1 : 0);
    }
    for (bool flag : line.sq) {
        values.emplace_back(flag ? -1 : 0);
    }
    values.insert(values.end(), {line.UnitMLP, line.OptMLP, line.SQMlp, line.Hand, line.qty, line.sqdetails,
                                 line.rows, line.ps});
    values.push_back(line.sped.empty() ? db::Value() : db::Value(line.sped));
    return values;
}

std::string InsertStatement() {
    std::string columns;
    std::string marks;
    // Names and marks grow in the same loop, so their counts stay equal: two columns give "model,
    // noman" and "?, ?".
    for (const std::string& name : ColumnNames()) {
        columns += (columns.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "Insert Into tblConsolidate (" + columns + ") Values (" + marks + ")";
}

} // namespace

std::string SpecialRequestCodes(const engine::UnitRecord& unit) {
    const std::string series = rt::Trim(unit.series);
    const std::array<const char*, 18>* codes = series == "QBRA"   ? &kQbraCodes
                                               : series == "QDRU" ? &kQdruCodes
                                                                  : nullptr;
    std::string text;
    if (codes == nullptr) {
        return text;
    }
    // Flag and code share the index k, so for QBRA sq6 and sq7 (k 5 and 6) each add SQ4(IP23).
    for (std::size_t k = 0; k < unit.sq.size(); ++k) {
        if (unit.sq[k] && (*codes)[k] != nullptr) {
            text += (text.empty() ? "" : ", ") + std::string((*codes)[k]);
        }
    }
    return text;
}

std::vector<ConsolidatedLine> ConsolidateUnitRecords(const std::vector<engine::UnitRecord>& units) {
    std::vector<ConsolidatedLine> lines;
    // Holds indexes into lines rather than pointers, because the vector may move its elements as
    // it grows.
    std::map<std::pair<std::string, std::string>, std::size_t> lineOfKey;
    for (const engine::UnitRecord& unit : units) {
        if (!Taken(unit)) {
            continue;
        }
        std::string sqdetails = SpecialRequestCodes(unit);
        auto key = std::make_pair(rt::UCase(rt::Trim(unit.noman)), rt::UCase(rt::Trim(sqdetails)));
        // lines.size() is the index a new line is about to get, so nothing may be pushed between
        // this and the push below. For a known key the map is unchanged and found leads to the
        // earlier line: units of 2 and 3 under one key end as one line with qty 5.
        const auto [found, added] = lineOfKey.try_emplace(std::move(key), lines.size());
        if (added) {
            // The text may be moved out here because the key was built from its own upper-case
            // copy.
            lines.push_back(LineOf(unit, std::move(sqdetails)));
        } else {
            lines[found->second].qty += unit.qty;
        }
    }
    return lines;
}

std::string ConsolidateUnits(db::Connection& productDb, const std::filesystem::path& projectsFolder,
                             std::string_view projectName) {
    const engine::ProjectFiles project(projectsFolder, projectName);
    engine::UnitFileContents contents = engine::ReadUnitFile(project);
    // The unit file is read and merged before the transaction begins, so an exception there leaves
    // the table untouched.
    const std::vector<ConsolidatedLine> lines = ConsolidateUnitRecords(contents.records);

    const std::string insert = InsertStatement();
    productDb.Execute("Begin");
    try {
        productDb.Execute("Delete * from tblconsolidate");
        for (const ConsolidatedLine& line : lines) {
            productDb.Execute(insert, ValuesOf(line));
        }
        // Commit stands inside the try, so a failing commit is also followed by Rollback and
        // rethrown.
        productDb.Execute("Commit");
    } catch (...) {
        productDb.Execute("Rollback");
        throw;
    }
    return contents.damagedTailMessage;
}

// Reads the fields by name, so the order of the columns in the table does not matter here.
std::vector<ConsolidatedLine> ReadConsolidatedLines(db::Connection& productDb) {
    db::Recordset rows;
    rows.Open(productDb, "Select * From tblConsolidate order by noman, rowid");
    std::vector<ConsolidatedLine> lines;
    const auto text = [&rows](const char* name) { return rows.Field(name).AsText(); };
    const auto flag = [&rows](const std::string& name) { return rows.Field(name).AsDouble() != 0.0; };
    for (; !rows.IsEOF(); rows.MoveNext()) {
        ConsolidatedLine line;
        line.model = text("model");
        line.noman = text("noman");
        line.Type = text("Type");
        line.range = text("range");
        line.CoilType = text("CoilType");
        for (std::size_t k = 0; k < line.opt.size(); ++k) {
            line.opt[k] = flag("Opt" + std::to_string(k + 1));
        }
        for (std::size_t k = 0; k < line.sq.size(); ++k) {
            line.sq[k] = flag("sq" + std::to_string(k + 1));
        }
        line.UnitMLP = text("UnitMLP");
        line.OptMLP = text("OptMLP");
        line.SQMlp = text("SQMlp");
        line.Hand = text("Hand");
        line.qty = static_cast<int>(rows.Field("qty").AsInt());
        line.sqdetails = text("sqdetails");
        line.rows = text("rows");
        line.ps = text("ps");
        line.sped = text("sped");
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace selvane::reports
