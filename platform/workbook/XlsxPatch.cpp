#include "platform/workbook/XlsxPatch.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XmlParts.h"
#include "platform/workbook/zip/ZipPackage.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace selvane::workbook {

namespace {

namespace fs = std::filesystem;
using xml::Attribute;
using xml::Child;
using xml::LocalName;

// Parsed so that a part written again differs from the original only where it was changed: comments,
// processing instructions and blanks between elements are kept (the prolog is kept as bytes).
constexpr unsigned kParseKeeping =
    pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;

struct CellChange {
    CellAddress address;
    const Cell* now;
    bool content;              // value or formula
    bool formulaRemoved;       // the cell held a formula and holds none now
    std::optional<Color> fill; // the new fill, when it changed
};

std::vector<CellChange> ChangesOf(const Sheet& before, const Sheet& after) {
    std::vector<CellChange> changes;
    for (const auto& [address, cell] : after.Cells()) {
        const Cell* old = before.Find(address);
        static const Cell kNever;
        const Cell& was = old != nullptr ? *old : kNever;
        const bool content = cell.formula != was.formula || (!cell.IsFormula() && cell.value != was.value);
        const Color wasFill = old != nullptr ? old->format.fill : before.FormatAt(address).fill;
        const std::optional<Color> fill =
            cell.format.fill != wasFill ? std::optional<Color>(cell.format.fill) : std::nullopt;
        if (content || fill) {
            changes.push_back({address, &cell, content, was.IsFormula() && !cell.IsFormula(), fill});
        }
    }
    return changes;
}

// The name of a new element in the namespace prefix of `sibling` ("x:c" beside "x:row").
std::string Qualified(pugi::xml_node sibling, const char* local) {
    const std::string_view name = sibling.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string(local)
                                           : std::string(name.substr(0, colon + 1)) + local;
}

std::string Serialized(pugi::xml_node root) {
    std::ostringstream out;
    root.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

std::string NumberText(double number) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    return std::string(buffer, end);
}

std::string ArgbText(Color color) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "FF%06X", static_cast<unsigned>(color.ToRgb()));
    return buffer;
}

// A part of the package, parsed and written back when it was changed.
class Part {
public:
    Part(ZipPackage& package, std::string name, std::string_view shownName)
        : package_(package), name_(std::move(name)), data_(package.Read(name_)), prolog_(Prolog(data_)),
          epilog_(Epilog(data_)) {
        if (!document_.load_buffer_inplace(data_.data(), data_.size(), kParseKeeping)) {
            throw WorkbookError("The workbook \"" + std::string(shownName) + "\" is damaged: its part \"" +
                                name_ + "\" is no well-formed XML.");
        }
    }
    pugi::xml_document& Document() { return document_; }
    void Write() { package_.Replace(name_, prolog_ + Serialized(document_.document_element()) + epilog_); }

private:
    // The bytes before the root element (declaration, comments, line ends) and the blanks after it, written
    // again as they were.
    static std::string Prolog(const std::string& data) {
        for (std::size_t at = data.find('<'); at != std::string::npos; at = data.find('<', at + 1)) {
            if (at + 1 < data.size() && data[at + 1] != '?' && data[at + 1] != '!') {
                return data.substr(0, at);
            }
        }
        return {};
    }
    static std::string Epilog(const std::string& data) {
        const std::size_t end = data.find_last_of('>');
        return end == std::string::npos ? std::string() : data.substr(end + 1);
    }

    ZipPackage& package_;
    std::string name_;
    std::string data_; // the parsed document points into it
    std::string prolog_;
    std::string epilog_;
    pugi::xml_document document_;
};

struct Relationship {
    std::string type;
    std::string part;
};

// The relationships of a part by id, with their types.
std::map<std::string, Relationship> RelationshipsOf(ZipPackage& package, const std::string& part,
                                                    std::string_view shownName) {
    std::map<std::string, Relationship> found;
    const std::string relsPart = xml::RelationshipsPartOf(part);
    if (!package.Has(relsPart)) {
        return found;
    }
    Part rels(package, relsPart, shownName);
    for (pugi::xml_node rel = Child(rels.Document(), "Relationships").first_child(); rel;
         rel = rel.next_sibling()) {
        if (LocalName(rel.name()) == "Relationship") {
            found[rel.attribute("Id").value()] = {
                rel.attribute("Type").value(),
                xml::ResolvePart(xml::FolderOf(part), rel.attribute("Target").value())};
        }
    }
    return found;
}

std::string WorkbookPart(ZipPackage& package, std::string_view shownName) {
    for (const auto& [id, rel] : RelationshipsOf(package, "", shownName)) {
        if (rel.type.ends_with("/officeDocument")) {
            return rel.part;
        }
    }
    return "xl/workbook.xml";
}

// The styles part, given new cell styles: a style that is an existing one with another solid fill.
class StylesPatch {
public:
    StylesPatch(ZipPackage& package, std::string part, std::string_view shownName)
        : part_(package, std::move(part), shownName) {
        const pugi::xml_node root = Child(part_.Document(), "styleSheet");
        cellXfs_ = Child(root, "cellXfs");
        fills_ = Child(root, "fills");
        if (!cellXfs_ || !fills_) {
            throw WorkbookError("The workbook \"" + std::string(shownName) +
                                "\" is damaged: its styles have no cell formats or fills.");
        }
    }

    unsigned WithFill(unsigned style, Color fill) {
        const auto key = std::make_pair(style, fill);
        if (const auto found = styles_.find(key); found != styles_.end()) {
            return found->second;
        }
        pugi::xml_node original = Nth(cellXfs_, style);
        if (!original) {
            original = Nth(cellXfs_, 0);
        }
        pugi::xml_node added = original ? cellXfs_.append_copy(original)
                                        : cellXfs_.append_child(Qualified(cellXfs_, "xf").c_str());
        SetAttribute(added, "fillId", std::to_string(FillId(fill)));
        SetAttribute(added, "applyFill", "1");
        const unsigned index = Count(cellXfs_) - 1;
        SetAttribute(cellXfs_, "count", std::to_string(Count(cellXfs_)));
        changed_ = true;
        return styles_[key] = index;
    }

    void Write() {
        if (changed_) {
            part_.Write();
        }
    }

private:
    static unsigned Count(pugi::xml_node list) {
        unsigned count = 0;
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            count += child.type() == pugi::node_element ? 1 : 0;
        }
        return count;
    }

    static pugi::xml_node Nth(pugi::xml_node list, unsigned n) {
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element && n-- == 0) {
                return child;
            }
        }
        return {};
    }

    static void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            attribute = node.append_attribute(name);
        }
        attribute.set_value(value.c_str());
    }

    // The fill of a colour, added once; no colour is the fill "none", the first of every workbook.
    unsigned FillId(Color color) {
        if (color.IsAutomatic()) {
            return 0;
        }
        if (const auto found = fillIds_.find(color); found != fillIds_.end()) {
            return found->second;
        }
        pugi::xml_node fill = fills_.append_child(Qualified(fills_, "fill").c_str());
        pugi::xml_node pattern = fill.append_child(Qualified(fills_, "patternFill").c_str());
        pattern.append_attribute("patternType").set_value("solid");
        pattern.append_child(Qualified(fills_, "fgColor").c_str())
            .append_attribute("rgb")
            .set_value(ArgbText(color).c_str());
        pattern.append_child(Qualified(fills_, "bgColor").c_str())
            .append_attribute("indexed")
            .set_value("64");
        SetAttribute(fills_, "count", std::to_string(Count(fills_)));
        return fillIds_[color] = Count(fills_) - 1;
    }

    Part part_;
    pugi::xml_node cellXfs_;
    pugi::xml_node fills_;
    std::map<std::pair<unsigned, Color>, unsigned> styles_;
    std::map<Color, unsigned> fillIds_;
    bool changed_ = false;
};

// One sheet part with its changed cells written in.
class SheetPatch {
public:
    SheetPatch(ZipPackage& package, std::string part, std::string_view shownName, std::string sheetName)
        : part_(package, std::move(part), shownName), shownName_(shownName),
          sheetName_(std::move(sheetName)) {
        worksheet_ = Child(part_.Document(), "worksheet");
        sheetData_ = Child(worksheet_, "sheetData");
        if (!sheetData_) {
            throw WorkbookError("The workbook \"" + shownName_ + "\" is damaged: the sheet \"" + sheetName_ +
                                "\" has no cells part.");
        }
    }

    // `styles` is given when a change has a fill.
    void Apply(const CellChange& change, StylesPatch* styles) {
        pugi::xml_node cell = CellNode(change.address);
        if (change.content) {
            WriteContent(cell, *change.now, change.address);
        }
        if (change.fill) {
            const unsigned style = styles->WithFill(cell.attribute("s").as_uint(0), *change.fill);
            (cell.attribute("s") ? cell.attribute("s") : cell.append_attribute("s")).set_value(style);
        }
        GrowDimension(change.address);
    }

    void Write() { part_.Write(); }

private:
    // The <row> of a row number, made in its place when missing. Rows without a number follow the one
    // before them.
    pugi::xml_node RowNode(std::uint32_t row) {
        std::uint32_t implied = 0;
        for (pugi::xml_node node = sheetData_.first_child(); node; node = node.next_sibling()) {
            if (LocalName(node.name()) != "row") {
                continue;
            }
            const std::uint32_t number = node.attribute("r").as_uint(implied + 1);
            implied = number;
            if (number == row) {
                return node;
            }
            if (number > row) {
                return Numbered(sheetData_.insert_child_before(Qualified(sheetData_, "row").c_str(), node),
                                row);
            }
        }
        return Numbered(sheetData_.append_child(Qualified(sheetData_, "row").c_str()), row);
    }

    static pugi::xml_node Numbered(pugi::xml_node row, std::uint32_t number) {
        row.append_attribute("r").set_value(number);
        return row;
    }

    // The <c> of a cell, made in its place when missing. Cells of the row are first given their
    // addresses, which a new cell in between would otherwise shift; the row's span hint goes.
    pugi::xml_node CellNode(CellAddress address) {
        pugi::xml_node row = RowNode(address.row);
        std::uint32_t implied = 0;
        pugi::xml_node before;
        for (pugi::xml_node node = row.first_child(); node; node = node.next_sibling()) {
            if (LocalName(node.name()) != "c") {
                continue;
            }
            std::uint32_t column = implied + 1;
            if (const pugi::xml_attribute r = node.attribute("r")) {
                column = ParseAddress(r.value()).column;
            } else {
                node.append_attribute("r").set_value(FormatAddress(MakeAddress(address.row, column)).c_str());
            }
            implied = column;
            if (column == address.column) {
                return node;
            }
            if (column > address.column && !before) {
                before = node;
            }
        }
        row.remove_attribute("spans");
        const std::string name = Qualified(sheetData_, "c");
        pugi::xml_node cell =
            before ? row.insert_child_before(name.c_str(), before) : row.append_child(name.c_str());
        cell.append_attribute("r").set_value(FormatAddress(address).c_str());
        if (const unsigned style = NewCellStyle(row, address.column); style != 0) {
            cell.append_attribute("s").set_value(style);
        }
        return cell;
    }

    // The style a cell made in a row takes, as a spreadsheet program gives it: the row's own style, else
    // the style of its column.
    unsigned NewCellStyle(pugi::xml_node row, std::uint32_t column) const {
        if (xml::Flag(row, "customFormat", false)) {
            return row.attribute("s").as_uint(0);
        }
        for (pugi::xml_node col = Child(worksheet_, "cols").first_child(); col; col = col.next_sibling()) {
            if (LocalName(col.name()) == "col" && col.attribute("min").as_uint() <= column &&
                column <= col.attribute("max").as_uint()) {
                return col.attribute("style").as_uint(0);
            }
        }
        return 0;
    }

    void WriteContent(pugi::xml_node cell, const Cell& now, CellAddress address) {
        if (const pugi::xml_node f = Child(cell, "f"); f && (f.attribute("ref") || f.attribute("si"))) {
            throw WorkbookError("The copy of the workbook \"" + shownName_ + "\" cannot change the cell " +
                                FormatAddress(address) + " of the sheet \"" + sheetName_ +
                                "\": it holds a formula that other cells share.");
        }
        for (const char* child : {"f", "v", "is"}) {
            while (const pugi::xml_node node = Child(cell, child)) {
                cell.remove_child(node);
            }
        }
        cell.remove_attribute("t");
        const auto add = [&](const char* local, const std::string& text) {
            cell.append_child(Qualified(cell, local).c_str()).text().set(text.c_str());
        };
        if (now.IsFormula()) {
            add("f", now.formula);
        }
        const Value& value = now.value;
        switch (value.Kind()) {
        case ValueKind::Empty:
            break;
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
                cell.append_attribute("t").set_value("inlineStr");
                pugi::xml_node text = cell.append_child(Qualified(cell, "is").c_str())
                                          .append_child(Qualified(cell, "t").c_str());
                text.append_attribute("xml:space").set_value("preserve");
                text.text().set(value.Text().c_str());
            }
            break;
        }
    }

    // The used range the sheet states, grown to hold a cell written outside it.
    void GrowDimension(CellAddress address) {
        pugi::xml_attribute ref = Child(worksheet_, "dimension").attribute("ref");
        if (!ref) {
            return;
        }
        const std::string_view text = ref.value();
        CellRange used = text.find(':') == std::string_view::npos
                             ? CellRange{ParseAddress(text), ParseAddress(text)}
                             : ParseRange(text);
        used.first = {std::min(used.first.row, address.row), std::min(used.first.column, address.column)};
        used.last = {std::max(used.last.row, address.row), std::max(used.last.column, address.column)};
        ref.set_value((FormatAddress(used.first) + ":" + FormatAddress(used.last)).c_str());
    }

    Part part_;
    std::string shownName_;
    std::string sheetName_;
    pugi::xml_node worksheet_;
    pugi::xml_node sheetData_;
};

// The workbook part: calculated in full when opened next.
void CalculateOnLoad(pugi::xml_node workbook) {
    pugi::xml_node calcPr = Child(workbook, "calcPr");
    if (!calcPr) {
        // In the schema's order: after the sheets and the names, before everything else.
        pugi::xml_node after;
        for (pugi::xml_node node = workbook.first_child(); node; node = node.next_sibling()) {
            const std::string_view name = LocalName(node.name());
            if (name == "sheets" || name == "functionGroups" || name == "externalReferences" ||
                name == "definedNames") {
                after = node;
            }
        }
        const std::string name = Qualified(after ? after : workbook.first_child(), "calcPr");
        calcPr =
            after ? workbook.insert_child_after(name.c_str(), after) : workbook.append_child(name.c_str());
    }
    pugi::xml_attribute full = calcPr.attribute("fullCalcOnLoad");
    (full ? full : calcPr.append_attribute("fullCalcOnLoad")).set_value("1");
}

// Takes the calculation chain out of the package, its relationship and its content type.
void DropCalculationChain(ZipPackage& package, const std::string& workbookPart, const std::string& chainPart,
                          std::string_view shownName) {
    package.Remove(chainPart);
    Part rels(package, xml::RelationshipsPartOf(workbookPart), shownName);
    pugi::xml_node relationships = Child(rels.Document(), "Relationships");
    for (pugi::xml_node rel = relationships.first_child(); rel;) {
        const pugi::xml_node next = rel.next_sibling();
        if (std::string_view(rel.attribute("Type").value()).ends_with("/calcChain")) {
            relationships.remove_child(rel);
        }
        rel = next;
    }
    rels.Write();
    if (package.Has("[Content_Types].xml")) {
        Part types(package, "[Content_Types].xml", shownName);
        pugi::xml_node root = Child(types.Document(), "Types");
        for (pugi::xml_node entry = root.first_child(); entry;) {
            const pugi::xml_node next = entry.next_sibling();
            if (std::string_view(entry.attribute("PartName").value()) == "/" + chainPart) {
                root.remove_child(entry);
            }
            entry = next;
        }
        types.Write();
    }
}

} // namespace

void PatchXlsxPackage(const Workbook& asRead, const Workbook& changed, const fs::path& package,
                      std::string_view shownName) {
    if (asRead.SheetCount() != changed.SheetCount()) {
        throw WorkbookError("The copy of the workbook \"" + std::string(shownName) +
                            "\" cannot be written: sheets were added or taken away.");
    }
    std::vector<std::vector<CellChange>> changes;
    bool anyChange = false;
    bool anyContent = false;
    bool formulaRemoved = false;
    for (std::size_t i = 0; i < changed.SheetCount(); ++i) {
        changes.push_back(ChangesOf(asRead.SheetAt(i), changed.SheetAt(i)));
        for (const CellChange& change : changes.back()) {
            anyChange = true;
            anyContent = anyContent || change.content;
            formulaRemoved = formulaRemoved || change.formulaRemoved;
        }
    }
    if (!anyChange) {
        return;
    }

    ZipPackage zip(package, true);
    const std::string workbookPart = WorkbookPart(zip, shownName);
    const std::map<std::string, Relationship> rels = RelationshipsOf(zip, workbookPart, shownName);
    const auto partOfType = [&rels](std::string_view type) -> std::optional<std::string> {
        for (const auto& [id, rel] : rels) {
            if (std::string_view(rel.type).ends_with("/" + std::string(type))) {
                return rel.part;
            }
        }
        return std::nullopt;
    };

    Part workbook(zip, workbookPart, shownName);
    const pugi::xml_node root = Child(workbook.Document(), "workbook");
    std::vector<std::string> sheetParts;
    for (pugi::xml_node sheet = Child(root, "sheets").first_child(); sheet; sheet = sheet.next_sibling()) {
        if (LocalName(sheet.name()) == "sheet") {
            const auto rel = rels.find(Attribute(sheet, "id").value());
            sheetParts.push_back(rel != rels.end() ? rel->second.part : std::string());
        }
    }
    if (sheetParts.size() != changed.SheetCount()) {
        throw WorkbookError("The copy of the workbook \"" + std::string(shownName) +
                            "\" cannot be written: its sheets are no longer the ones read.");
    }

    std::optional<StylesPatch> styles;
    for (const std::vector<CellChange>& sheet : changes) {
        for (const CellChange& change : sheet) {
            if (change.fill && !styles) {
                styles.emplace(zip, partOfType("styles").value_or("xl/styles.xml"), shownName);
            }
        }
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].empty()) {
            continue;
        }
        SheetPatch sheet(zip, sheetParts[i], shownName, changed.SheetAt(i).Name());
        for (const CellChange& change : changes[i]) {
            sheet.Apply(change, styles ? &*styles : nullptr);
        }
        sheet.Write();
    }
    if (styles) {
        styles->Write();
    }
    if (anyContent) {
        CalculateOnLoad(root);
        workbook.Write();
    }
    if (const std::optional<std::string> chain = partOfType("calcChain");
        formulaRemoved && chain && zip.Has(*chain)) {
        DropCalculationChain(zip, workbookPart, *chain, shownName);
    }
    zip.Commit();
}

} // namespace selvane::workbook
