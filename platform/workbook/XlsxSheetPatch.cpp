/*
 * Changes single cells of one worksheet by splicing text: the touched rows are parsed and written
 * anew, and the rest of the part is copied as it was read, except for the stated used range. The
 * constructor reads the part and records byte offsets into it: where the cells begin and end, and
 * where each row lies. Apply then walks the changes in row order, copies the text between touched
 * rows, and has each touched row rebuilt as a small XML document of its own. The offsets hold only
 * while the stored text stays unaltered, so the result is built in a second string.
 */
#include "platform/workbook/XlsxSheetPatch.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XmlParts.h"

#include <charconv>
#include <optional>

namespace selvane::workbook::xlsxpatch {

namespace {

using xml::Child;
using xml::LocalName;

constexpr std::size_t npos = std::string::npos;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of an attribute in a start tag ("<row r=\"7\" spans=\"1:17\">"), as it stands in the text.
std::optional<std::string_view> AttributeIn(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != npos; at = tag.find(name, at + 1)) {
        // The name must stand after a blank. Looking for "r" in <row r="7">, the first hit is the
        // r of "row", with '<' before it, and is passed over.
        if (at == 0 || !IsBlank(tag[at - 1])) {
            continue;
        }
        std::size_t p = at + name.size();
        while (p < tag.size() && IsBlank(tag[p])) {
            ++p;
        }
        // A longer name that merely begins the same fails here: "s" also hits "spans", but a 'p'
        // follows instead of '='.
        if (p >= tag.size() || tag[p] != '=') {
            continue;
        }
        ++p;
        while (p < tag.size() && IsBlank(tag[p])) {
            ++p;
        }
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) {
            continue;
        }
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const std::size_t end = tag.find(tag[p], p + 1);
        if (end == npos) {
            return std::nullopt;
        }
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// Gives nothing when the attribute is missing, does not begin with a digit or overflows 32 bits.
// Only the leading digits are read, so "12x" gives 12.
std::optional<std::uint32_t> NumberIn(std::string_view tag, std::string_view name) {
    const std::optional<std::string_view> text = AttributeIn(tag, name);
    std::uint32_t number = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

// Where the next element of that (prefixed) name starts from `from` on, before `until`.
std::size_t FindElement(const std::string& text, const std::string& name, std::size_t from,
                        std::size_t until) {
    const std::string open = "<" + name;
    for (std::size_t at = text.find(open, from); at != npos && at < until; at = text.find(open, at + 1)) {
        const std::size_t after = at + open.size();
        // The character after the name must end it, or a search for "col" would stop at <cols>.
        if (after < text.size() && (IsBlank(text[after]) || text[after] == '>' || text[after] == '/')) {
            return at;
        }
    }
    return npos;
}

// The shortest decimal text that reads back as the same double, with a point whatever the locale:
// 0.1 gives "0.1". Such a text has at most 24 characters, so the buffer is large enough.
std::string NumberText(double number) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

} // namespace

// Throws when the sheet has no cells element or that element is not closed. The text is read by
// the member part_, since the parameter is already moved from, so part_ must be declared before
// text_.
SheetPatch::SheetPatch(ZipPackage& package, std::string part, std::string_view shownName,
                       std::string sheetName)
    : package_(package), part_(std::move(part)), shownName_(shownName), sheetName_(std::move(sheetName)),
      text_(package.Read(part_)) {
    // The root element's prefix is the prefix of every element of the sheet.
    for (std::size_t at = text_.find('<'); at != npos; at = text_.find('<', at + 1)) {
        // Passes over the XML declaration, comments and a document type to reach the root's start
        // tag.
        if (at + 1 < text_.size() && text_[at + 1] != '?' && text_[at + 1] != '!') {
            const std::size_t end = text_.find_first_of(" \t\r\n/>", at);
            const std::string_view name(text_.data() + at + 1, (end == npos ? text_.size() : end) - at - 1);
            const std::size_t colon = name.find(':');
            // The colon is kept, so the prefix can be put straight before a local name:
            // <x:worksheet> gives "x:", <worksheet> gives an empty prefix.
            prefix_ = colon == npos ? std::string() : std::string(name.substr(0, colon + 1));
            break;
        }
    }
    dataStart_ = FindElement(text_, prefix_ + "sheetData", 0, npos);
    std::size_t openEnd = dataStart_ == npos ? npos : text_.find('>', dataStart_);
    if (openEnd == npos) {
        throw WorkbookError(Describe() + " has no cells part.");
    }
    if (text_[openEnd - 1] == '/') { // a sheet without cells: opened and closed, to take rows
        const std::string opened = "<" + prefix_ + "sheetData></" + prefix_ + "sheetData>";
        text_.replace(dataStart_, openEnd + 1 - dataStart_, opened);
        // The replaced text has another length, so the end of the start tag is looked up again;
        // dataStart_ still holds, as the replacement begins there.
        openEnd = text_.find('>', dataStart_);
    }
    dataEnd_ = text_.find("</" + prefix_ + "sheetData>", openEnd);
    if (dataEnd_ == npos) {
        throw WorkbookError(Describe() + " is cut short.");
    }
    FindColumnsAndRows(openEnd + 1);
}

// Only the beginning of a sentence; each caller adds what is wrong and the full stop.
std::string SheetPatch::Describe() const {
    return "The workbook \"" + shownName_ + "\" is damaged: its sheet \"" + sheetName_ + "\"";
}

// The column styles before the cells, and the rows by number (a row without one follows the row before).
void SheetPatch::FindColumnsAndRows(std::size_t dataOpenEnd) {
    for (std::size_t at = FindElement(text_, prefix_ + "col", 0, dataStart_); at != npos;
         at = FindElement(text_, prefix_ + "col", at + 1, dataStart_)) {
        const std::string_view tag(text_.data() + at, text_.find('>', at) - at);
        // Columns without a style are left out. A missing max becomes 0, and as columns count from
        // 1, such an entry covers none.
        if (const auto style = NumberIn(tag, "style")) {
            columnStyles_.push_back(
                {NumberIn(tag, "min").value_or(0), NumberIn(tag, "max").value_or(0), *style});
        }
    }
    const std::string close = "</" + prefix_ + "row>";
    std::uint32_t implied = 0;
    for (std::size_t at = FindElement(text_, prefix_ + "row", dataOpenEnd, dataEnd_); at != npos;) {
        const std::size_t tagEnd = text_.find('>', at);
        std::size_t end = tagEnd + 1;
        // A row closed in its own start tag ends there; searching for a closing tag would run into
        // a later row.
        if (text_[tagEnd - 1] != '/') {
            const std::size_t closing = text_.find(close, tagEnd);
            if (closing == npos || closing > dataEnd_) {
                throw WorkbookError(Describe() + " has a row that does not end.");
            }
            end = closing + close.size();
        }
        // Rows numbered 5, unnumbered, 9 are stored as 5, 6 and 9.
        implied = NumberIn(std::string_view(text_.data() + at, tagEnd - at), "r").value_or(implied + 1);
        // The span runs from the row's '<' to just past its last '>', the end not included.
        rows_[implied] = {at, end};
        at = FindElement(text_, prefix_ + "row", end, dataEnd_);
    }
}

// The changes must be sorted by ascending row, those of one row side by side: `copied` only moves
// forward, and an earlier row would make the length of the copied piece wrap around. `styles` may
// be null only if no change has a fill. Each call starts from the text as first read, so a second
// call would replace the result of the first, not add to it. Returns whether a formula gave way to
// something that is no formula.
bool SheetPatch::Apply(const std::vector<CellChange>& changes, StylesPatch* styles) {
    std::string patched;
    patched.reserve(text_.size() + changes.size() * 64);
    std::size_t copied = 0;
    for (std::size_t i = 0; i < changes.size();) {
        const std::uint32_t row = changes[i].address.row;
        std::vector<const CellChange*> ofRow;
        for (; i < changes.size() && changes[i].address.row == row; ++i) {
            ofRow.push_back(&changes[i]);
        }
        // A row that does not exist gets an empty span, so nothing is skipped. With rows 3 and 7
        // present, a new row 5 goes in just before row 7, and a new row 9 before the closing tag
        // of the cells.
        Span span{dataEnd_, dataEnd_};
        if (const auto found = rows_.find(row); found != rows_.end()) {
            span = found->second;
        } else if (const auto next = rows_.upper_bound(row); next != rows_.end()) {
            span = {next->second.begin, next->second.begin};
        }
        patched.append(text_, copied, span.begin - copied);
        patched += PatchedRow(row, ofRow, styles);
        copied = span.end;
    }
    patched.append(text_, copied);
    GrowDimension(patched, changes);
    package_.Replace(part_, std::move(patched));
    return formulaRemoved_;
}

// Parses the one row by itself, or starts a new one holding just its number, and applies its
// changes in turn. The prefixes need no declaration in this fragment, as pugixml treats them as
// part of the names.
std::string SheetPatch::PatchedRow(std::uint32_t row, const std::vector<const CellChange*>& changes,
                                   StylesPatch* styles) {
    pugi::xml_document document;
    const auto found = rows_.find(row);
    if (found != rows_.end()) {
        const Span& span = found->second;
        if (!document.load_buffer(text_.data() + span.begin, span.end - span.begin, kParseKeeping)) {
            throw WorkbookError(Describe() + " has a row " + std::to_string(row) +
                                " that is no well-formed XML.");
        }
    } else {
        document.append_child((prefix_ + "row").c_str()).append_attribute("r").set_value(row);
    }
    const pugi::xml_node rowNode = document.document_element();
    for (const CellChange* change : changes) {
        pugi::xml_node cell = CellNode(rowNode, change->address);
        if (change->content) {
            WriteContent(cell, *change->now, change->address);
        }
        // Done after CellNode, so a new cell already has the style of its row or column and the
        // fill is added to that one. A cell without "s" counts as style 0.
        if (change->fill) {
            const unsigned style = styles->WithFill(cell.attribute("s").as_uint(0), *change->fill);
            (cell.attribute("s") ? cell.attribute("s") : cell.append_attribute("s")).set_value(style);
        }
    }
    return Serialized(rowNode);
}

// The <c> of a cell, made in its place when missing. The cells of the row are first given their
// addresses, which a new cell in between would otherwise shift; the row's span hint goes. A new cell takes
// the style a spreadsheet program gives it: the row's own, else its column's.
pugi::xml_node SheetPatch::CellNode(pugi::xml_node row, CellAddress address) const {
    std::uint32_t implied = 0;
    pugi::xml_node before;
    for (pugi::xml_node node = row.first_child(); node; node = node.next_sibling()) {
        if (LocalName(node.name()) != "c") {
            continue;
        }
        std::uint32_t column = implied + 1;
        // A cell without an address lies one column right of the cell before it: after B3 it
        // becomes C3.
        if (const pugi::xml_attribute r = node.attribute("r")) {
            column = ParseAddress(r.value()).column;
        } else {
            node.append_attribute("r").set_value(FormatAddress(MakeAddress(address.row, column)).c_str());
        }
        implied = column;
        // Leaving early is fine although later cells may still lack addresses, since nothing is
        // inserted and none of them shifts.
        if (column == address.column) {
            return node;
        }
        // The first cell further right marks the place for the new one; the loop still goes on, to
        // give the remaining cells their addresses.
        if (column > address.column && !before) {
            before = node;
        }
    }
    row.remove_attribute("spans");
    const std::string name = Qualified(row, "c");
    pugi::xml_node cell =
        before ? row.insert_child_before(name.c_str(), before) : row.append_child(name.c_str());
    cell.append_attribute("r").set_value(FormatAddress(address).c_str());
    std::uint32_t style = 0;
    if (xml::Flag(row, "customFormat", false)) {
        style = row.attribute("s").as_uint(0);
    } else {
        // There is no early exit, so where column ranges overlap the last one counts.
        for (const ColumnStyle& columns : columnStyles_) {
            if (columns.first <= address.column && address.column <= columns.last) {
                style = columns.style;
            }
        }
    }
    // Style 0 is what a missing "s" means, so it is not written.
    if (style != 0) {
        cell.append_attribute("s").set_value(style);
    }
    return cell;
}

// Takes out the old formula, value and type, then writes the new ones; the cell's style stays. The
// refusal below comes before the cell is altered and before Apply hands any text to the package.
void SheetPatch::WriteContent(pugi::xml_node cell, const Cell& now, CellAddress address) {
    if (const pugi::xml_node f = Child(cell, "f")) {
        // The first cell of a shared or array formula holds its text for the others.
        if (f.attribute("ref")) {
            throw WorkbookError("The copy of the workbook \"" + shownName_ + "\" cannot change the cell " +
                                FormatAddress(address) + " of the sheet \"" + sheetName_ +
                                "\": it holds a formula that other cells share.");
        }
        // Once set, the flag stays set for all further cells.
        formulaRemoved_ = formulaRemoved_ || !now.IsFormula();
    }
    for (const char* child : {"f", "v", "is"}) {
        while (const pugi::xml_node node = Child(cell, child)) {
            cell.remove_child(node);
        }
    }
    // An old type would change the meaning of the new value: with t="s" left in place, the number
    // 12 would be read as the shared text at index 12.
    cell.remove_attribute("t");
    const auto add = [&cell](const char* local, const std::string& text) {
        cell.append_child(Qualified(cell, local).c_str()).text().set(text.c_str());
    };
    // The formula goes before its value, the order the format prescribes.
    if (now.IsFormula()) {
        add("f", now.formula);
    }
    const Value& value = now.value;
    switch (value.Kind()) {
    // The cell element stays, with its style and, if there is one, its formula without a stored
    // result.
    case ValueKind::Empty:
        break;
    // No type is written, since a cell without one holds a number.
    case ValueKind::Number:
        add("v", NumberText(*value.Number()));
        break;
    case ValueKind::Boolean:
        cell.append_attribute("t").set_value("b");
        add("v", value.Boolean() ? "1" : "0");
        break;
    case ValueKind::Error:
        cell.append_attribute("t").set_value("e");
        add("v", value.Text());
        break;
    case ValueKind::Text:
        if (now.IsFormula()) {
            cell.append_attribute("t").set_value("str");
            add("v", value.Text());
        } else {
            // Inline, so that the shared texts stay as they are.
            cell.append_attribute("t").set_value("inlineStr");
            pugi::xml_node text =
                cell.append_child(Qualified(cell, "is").c_str()).append_child(Qualified(cell, "t").c_str());
            // Without this, blanks at either end of the text could be lost on reading.
            text.append_attribute("xml:space").set_value("preserve");
            text.text().set(value.Text().c_str());
        }
        break;
    }
}

// The used range the sheet states, grown to hold the cells written outside it. It lies before the
// cells, where `text` is still the part as read.
void SheetPatch::GrowDimension(std::string& text, const std::vector<CellChange>& changes) const {
    // A sheet that states no used range is not given one.
    const std::size_t at = FindElement(text_, prefix_ + "dimension", 0, dataStart_);
    if (at == npos) {
        return;
    }
    const std::string_view tag(text_.data() + at, text_.find('>', at) - at);
    const std::optional<std::string_view> ref = AttributeIn(tag, "ref");
    if (!ref) {
        return;
    }
    CellRange used;
    try {
        // A single address such as "A1" is taken as a range of one cell.
        used = ref->find(':') == npos ? CellRange{ParseAddress(*ref), ParseAddress(*ref)} : ParseRange(*ref);
    } catch (const WorkbookError&) {
        return; // a range this layer does not read is left as it is
    }
    const CellRange stated = used;
    // The range only grows, and cells that were emptied or only filled count too. "B2:D10" with a
    // change in F4 becomes "B2:F10".
    for (const CellChange& change : changes) {
        used.first = {std::min(used.first.row, change.address.row),
                      std::min(used.first.column, change.address.column)};
        used.last = {std::max(used.last.row, change.address.row),
                     std::max(used.last.column, change.address.column)};
    }
    // `ref` points into text_, so its distance from the start is also the right place in `text`.
    // An unchanged range keeps its original spelling.
    if (!(used == stated)) {
        text.replace(static_cast<std::size_t>(ref->data() - text_.data()), ref->size(),
                     FormatAddress(used.first) + ":" + FormatAddress(used.last));
    }
}

} // namespace selvane::workbook::xlsxpatch
