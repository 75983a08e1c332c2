#pragma once
// Small helpers over the XML parts of an .xlsx file, which writers prefix with namespaces of their own
// choice ("x:row", "r:id"): elements and attributes are found by their local names.

#include <pugixml.hpp>

#include <cstdint>

#include <map>
#include <string>
#include <string_view>

namespace selvane::workbook {
class ReadBudget;
}

namespace selvane::workbook::xml {

std::string_view LocalName(const char* name);

// The first child element of that local name (an empty node when there is none).
pugi::xml_node Child(pugi::xml_node node, std::string_view localName);

// The attribute of that local name, whatever its prefix.
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view localName);

// "1" and "true" are true; a missing attribute is `missing`.
bool Flag(pugi::xml_node node, std::string_view localName, bool missing);

// The number that a value of a part spells ("13.5703125", "-2.5E-3"), read with the point whatever the
// C library's locale (the parser's own reading takes the locale's decimal sign, and under a decimal-comma
// locale reads "13.5703125" as 13). `missing` for an empty text (a missing attribute); what leads up to the
// first character that belongs to no number, or 0, for any other text, as the parser reads it.
double Number(std::string_view text, double missing = 0);
inline double Number(pugi::xml_attribute attribute, double missing = 0) {
    return Number(attribute.value(), missing);
}
inline double Number(pugi::xml_text text, double missing = 0) {
    return Number(text.get(), missing);
}

// What parsing a well-formed part makes, counted without parsing it: its nodes (elements, attributes and
// texts), and of its elements those of one local name (none when `localName` is empty).
struct NodeCounts {
    std::uint64_t nodes = 0;
    std::uint64_t named = 0;
};
NodeCounts CountNodes(std::string_view data, std::string_view localName);
inline std::uint64_t NodeCount(std::string_view data) {
    return CountNodes(data, {}).nodes;
}

// Parses a part, its nodes first taken from `budget`; throws WorkbookError naming the file and the part
// when it is no well-formed XML, or when the workbook would hold more than its budget.
void Parse(pugi::xml_document& document, std::string& data, std::string_view file, std::string_view part,
           ReadBudget& budget);
// Parses a part whose nodes were taken from the budget already (CountNodes); throws WorkbookError as Parse.
void ParseCounted(pugi::xml_document& document, std::string& data, std::string_view file,
                  std::string_view part);

// The relationships of a part ("xl/_rels/workbook.xml.rels"): id → full part name of the target,
// resolved against the folder of the part they belong to.
std::map<std::string, std::string> Relationships(const std::string& data, std::string_view ownerFolder,
                                                 std::string_view file, std::string_view part,
                                                 ReadBudget& budget);

// "xl/worksheets/" + "../media/image1.png" → "xl/media/image1.png"; "/xl/x.xml" → "xl/x.xml".
std::string ResolvePart(std::string_view folder, std::string_view target);

// The folder of a part, with its trailing "/" ("xl/worksheets/sheet1.xml" → "xl/worksheets/").
std::string FolderOf(std::string_view part);

// The relationships part of a part ("xl/worksheets/sheet1.xml" → "xl/worksheets/_rels/sheet1.xml.rels").
std::string RelationshipsPartOf(std::string_view part);

} // namespace selvane::workbook::xml
