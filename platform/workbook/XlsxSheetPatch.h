#pragma once
// A sheet part of an .xlsx package with changed cells written in. The part is not parsed whole: its rows
// are found by a scan of the text, and only the rows with changes are parsed, changed and put back, so
// that a large sheet is patched quickly and every other byte of it stays as it was.

#include "platform/workbook/XlsxPatchParts.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::workbook::xlsxpatch {

class SheetPatch {
public:
    // Throws WorkbookError naming `shownName` and the sheet when the part is missing or holds no cells
    // element.
    SheetPatch(ZipPackage& package, std::string part, std::string_view shownName, std::string sheetName);

    // Writes the changes (in the order of their addresses, row by row) into the part; `styles` gives the
    // style of a new fill and must be given when a change has one. True when a formula was replaced by a
    // value. Throws WorkbookError when a changed cell holds the text of a formula that other cells share,
    // or a changed row is no well-formed XML.
    bool Apply(const std::vector<CellChange>& changes, StylesPatch* styles);

private:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };
    struct ColumnStyle {
        std::uint32_t first;
        std::uint32_t last;
        std::uint32_t style;
    };

    void FindColumnsAndRows(std::size_t dataOpenEnd);
    std::string PatchedRow(std::uint32_t row, const std::vector<const CellChange*>& changes,
                           StylesPatch* styles);
    pugi::xml_node CellNode(pugi::xml_node row, CellAddress address) const;
    void WriteContent(pugi::xml_node cell, const Cell& now, CellAddress address);
    void GrowDimension(std::string& text, const std::vector<CellChange>& changes) const;
    std::string Describe() const;

    ZipPackage& package_;
    std::string part_;
    std::string shownName_;
    std::string sheetName_;
    std::string text_;
    std::string prefix_;        // the namespace prefix of the sheet's elements ("x:" or "")
    std::size_t dataStart_ = 0; // where the cells element starts
    std::size_t dataEnd_ = 0;   // where its closing tag starts
    std::vector<ColumnStyle> columnStyles_;
    std::map<std::uint32_t, Span> rows_;
    bool formulaRemoved_ = false;
};

} // namespace selvane::workbook::xlsxpatch
