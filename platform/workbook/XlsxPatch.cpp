/*
 * Compares two workbooks sheet by sheet and carries the differences into the package as edits to
 * single parts. The changed cells are listed first, and the package is opened only when there is
 * one. Relationships then lead from the package to the workbook part and on to its sheets, styles
 * and calculation chain. One styles patch serves all sheets, so it is written after the last sheet
 * has asked it for styles. The commit comes last.
 */
#include "platform/workbook/XlsxPatch.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XlsxPatchParts.h"
#include "platform/workbook/XlsxSheetPatch.h"
#include "platform/workbook/XmlParts.h"

#include <optional>
#include <set>
#include <vector>

namespace selvane::workbook {

namespace {

namespace fs = std::filesystem;
using xlsxpatch::CellChange;
using xlsxpatch::Qualified;
using xlsxpatch::XmlPart;
using xml::Attribute;
using xml::Child;
using xml::LocalName;

// Walks the cells of `after` and looks each one up in `before` by its address. The result points
// into `after`, so that sheet must outlive the list and stay unmodified meanwhile.
std::vector<CellChange> ChangesOf(const Sheet& before, const Sheet& after) {
    std::vector<CellChange> changes;
    for (const auto& [address, cell] : after.Cells()) {
        const Cell* old = before.Find(address);
        static const Cell kNever;
        const Cell& was = old != nullptr ? *old : kNever;
        // A formula kept while its value moved from 5 to 7 is no change, but a plain 5 that became
        // 7 is one, and so is a formula replaced by the value it showed.
        const bool content = cell.formula != was.formula || (!cell.IsFormula() && cell.value != was.value);
        // For a cell that `before` lacks, the fill to compare with is the one FormatAt gives for
        // its address, so a new cell that merely took over that fill is not reported as filled
        // anew.
        const Color wasFill = old != nullptr ? old->format.fill : before.FormatAt(address).fill;
        const std::optional<Color> fill =
            cell.format.fill != wasFill ? std::optional<Color>(cell.format.fill) : std::nullopt;
        if (content || fill) {
            changes.push_back({address, &cell, content, fill});
        }
    }
    return changes;
}

// `type` keeps the whole URI, which callers match by its last segment because the transitional and
// strict forms of the format use different prefixes; `part` is the target resolved against the
// folder of the part that owns the relationship.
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
    XmlPart rels(package, relsPart, shownName);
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

// Takes the target of the package's own officeDocument relationship, or the usual path when none
// is listed. The empty part name asks for the relationships of the package itself.
std::string WorkbookPart(ZipPackage& package, std::string_view shownName) {
    for (const auto& [id, rel] : RelationshipsOf(package, "", shownName)) {
        if (rel.type.ends_with("/officeDocument")) {
            return rel.part;
        }
    }
    return "xl/workbook.xml";
}

// The workbook part: calculated in full when opened next.
void CalculateOnLoad(pugi::xml_node workbook) {
    pugi::xml_node calcPr = Child(workbook, "calcPr");
    if (!calcPr) {
        // In the schema's order: after the sheets and the names, before everything else.
        pugi::xml_node after;
        // The loop keeps the last match, so with `sheets` followed by `definedNames` the new
        // element goes behind `definedNames`.
        for (pugi::xml_node node = workbook.first_child(); node; node = node.next_sibling()) {
            const std::string_view name = LocalName(node.name());
            if (name == "sheets" || name == "functionGroups" || name == "externalReferences" ||
                name == "definedNames") {
                after = node;
            }
        }
        // The prefix is copied from a neighbour, as an element without it would lie outside the
        // namespace of a workbook written with prefixes.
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
    XmlPart rels(package, xml::RelationshipsPartOf(workbookPart), shownName);
    pugi::xml_node relationships = Child(rels.Document(), "Relationships");
    for (pugi::xml_node rel = relationships.first_child(); rel;) {
        // The next sibling is taken before the removal, since a removed node can no longer be
        // asked for it.
        const pugi::xml_node next = rel.next_sibling();
        if (std::string_view(rel.attribute("Type").value()).ends_with("/calcChain")) {
            relationships.remove_child(rel);
        }
        rel = next;
    }
    rels.Write();
    if (package.Has("[Content_Types].xml")) {
        XmlPart types(package, "[Content_Types].xml", shownName);
        pugi::xml_node root = Child(types.Document(), "Types");
        for (pugi::xml_node entry = root.first_child(); entry;) {
            const pugi::xml_node next = entry.next_sibling();
            // Content types name parts with a leading slash: "xl/calcChain.xml" is listed as
            // "/xl/calcChain.xml". Default entries carry no PartName and so do not match.
            if (std::string_view(entry.attribute("PartName").value()) == "/" + chainPart) {
                root.remove_child(entry);
            }
            entry = next;
        }
        types.Write();
    }
}

// Makes a styles part new to the package known: related to the workbook unless it already is, and given
// its content type.
void ReferToNewStyles(ZipPackage& package, const std::string& workbookPart, const std::string& stylesPart,
                      bool related, std::string_view shownName) {
    // `related` is true when the workbook already names a styles part that the package did not
    // hold; then the relationship stands and only the content type can be missing.
    if (!related) {
        XmlPart rels(package, xml::RelationshipsPartOf(workbookPart), shownName);
        pugi::xml_node relationships = Child(rels.Document(), "Relationships");
        std::set<std::string> ids;
        for (pugi::xml_node rel = relationships.first_child(); rel; rel = rel.next_sibling()) {
            ids.insert(rel.attribute("Id").value());
        }
        // Ids must be unique within one relationships part: with rId1 and rId3 taken, the loop
        // stops at rId2.
        unsigned n = 1;
        while (ids.contains("rId" + std::to_string(n))) {
            ++n;
        }
        pugi::xml_node rel = relationships.append_child(Qualified(relationships, "Relationship").c_str());
        rel.append_attribute("Id").set_value(("rId" + std::to_string(n)).c_str());
        rel.append_attribute("Type").set_value(
            "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
        // The target is relative to the workbook's folder: "xl/styles.xml" loses "xl/" and becomes
        // "styles.xml". This relies on the part lying in that folder, which holds because the
        // caller builds the name from it when no relationship exists.
        rel.append_attribute("Target").set_value(
            stylesPart.substr(xml::FolderOf(workbookPart).size()).c_str());
        rels.Write();
    }
    if (package.Has("[Content_Types].xml")) {
        XmlPart types(package, "[Content_Types].xml", shownName);
        pugi::xml_node root = Child(types.Document(), "Types");
        const std::string name = "/" + stylesPart;
        for (pugi::xml_node entry = root.first_child(); entry; entry = entry.next_sibling()) {
            if (name == entry.attribute("PartName").value()) {
                return;
            }
        }
        pugi::xml_node entry = root.append_child(Qualified(root, "Override").c_str());
        entry.append_attribute("PartName").set_value(name.c_str());
        entry.append_attribute("ContentType").set_value(
            "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
        types.Write();
    }
}

} // namespace

void PatchXlsxPackage(const Workbook& asRead, const Workbook& changed, const fs::path& package,
                      std::string_view shownName) {
    // Sheets are paired by position alone, so the counts must agree before an index is used on
    // both.
    if (asRead.SheetCount() != changed.SheetCount()) {
        throw WorkbookError("The copy of the workbook \"" + std::string(shownName) +
                            "\" cannot be written: sheets were added or taken away.");
    }
    std::vector<std::vector<CellChange>> changes;
    bool anyChange = false;
    bool anyContent = false;
    bool formulaRemoved = false; // a formula replaced by a value: the calculation chain names its cell
    for (std::size_t i = 0; i < changed.SheetCount(); ++i) {
        changes.push_back(ChangesOf(asRead.SheetAt(i), changed.SheetAt(i)));
        for (const CellChange& change : changes.back()) {
            anyChange = true;
            anyContent = anyContent || change.content;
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

    XmlPart workbook(zip, workbookPart, shownName);
    const pugi::xml_node root = Child(workbook.Document(), "workbook");
    std::vector<std::string> sheetParts;
    for (pugi::xml_node sheet = Child(root, "sheets").first_child(); sheet; sheet = sheet.next_sibling()) {
        if (LocalName(sheet.name()) == "sheet") {
            const auto rel = rels.find(Attribute(sheet, "id").value());
            // A sheet whose relationship is missing still gets an entry, an empty one, to keep the
            // positions in step with the sheets in memory.
            sheetParts.push_back(rel != rels.end() ? rel->second.part : std::string());
        }
    }
    if (sheetParts.size() != changed.SheetCount()) {
        throw WorkbookError("The copy of the workbook \"" + std::string(shownName) +
                            "\" cannot be written: its sheets are no longer the ones read.");
    }

    // A package without styles has them added when a cell needs one.
    const std::optional<std::string> stylesPart = partOfType("styles");
    // Created at the first new fill and not before, so a patch of values alone neither parses nor
    // needs the styles.
    std::optional<xlsxpatch::StylesPatch> styles;
    for (const std::vector<CellChange>& sheet : changes) {
        for (const CellChange& change : sheet) {
            if (change.fill && !styles) {
                styles.emplace(zip, stylesPart.value_or(xml::FolderOf(workbookPart) + "styles.xml"),
                               shownName);
            }
        }
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].empty()) {
            // Apply has to stand left of `||`: with the flag first, the sheets after the one that
            // set it would be skipped by short-circuit evaluation.
            formulaRemoved = xlsxpatch::SheetPatch(zip, sheetParts[i], shownName, changed.SheetAt(i).Name())
                                 .Apply(changes[i], styles ? &*styles : nullptr) ||
                             formulaRemoved;
        }
    }
    // Write reports whether a style was added; only then is there a new part in the package to
    // refer to.
    if (styles && styles->Write() && styles->IsNew()) {
        ReferToNewStyles(zip, workbookPart, styles->Part(), stylesPart.has_value(), shownName);
    }
    if (anyContent) {
        CalculateOnLoad(root);
        workbook.Write();
    }
    // The workbook may name a chain that the package does not hold, hence the test with Has before
    // anything is removed.
    if (const std::optional<std::string> chain = partOfType("calcChain");
        formulaRemoved && chain && zip.Has(*chain)) {
        DropCalculationChain(zip, workbookPart, *chain, shownName);
    }
    // An exception thrown by one of the steps above leaves this call unreached, so a patch is
    // committed whole or not at all.
    zip.Commit();
}

} // namespace selvane::workbook
