/*
 * Finds elements and attributes by local name, turns their values into flags and numbers, counts
 * the nodes a part will make, parses parts and works out part names. Parse takes that count from
 * the budget before pugixml builds the tree, so a part over budget is turned away before it fills
 * the memory; ParseCounted is the second half, for callers that have counted and paid already.
 * Relationships goes through Parse and resolves its targets with ResolvePart.
 */
#include "platform/workbook/XmlParts.h"

#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/WorkbookError.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace selvane::workbook::xml {

std::string_view LocalName(const char* name) {
    // The last colon decides, and a name without one comes back whole. The view points into `name`
    // and lives no longer than that text.
    const char* colon = std::strrchr(name, ':');
    return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

pugi::xml_node Child(pugi::xml_node node, std::string_view localName) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == localName) {
            return child;
        }
    }
    return {};
}

pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view localName) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (LocalName(attribute.name()) == localName) {
            return attribute;
        }
    }
    return {};
}

bool Flag(pugi::xml_node node, std::string_view localName, bool missing) {
    const pugi::xml_attribute attribute = Attribute(node, localName);
    if (!attribute) {
        return missing;
    }
    // Exact spellings count: "TRUE" reads as false, and so does an attribute that is present but
    // empty, which does not fall back to `missing`.
    const std::string_view value = attribute.value();
    return value == "1" || value == "true";
}

double Number(std::string_view text, double missing) {
    if (text.empty()) {
        return missing;
    }
    // from_chars skips neither leading blanks nor a plus sign, so both come off first; a text of
    // blanks gives 0, not `missing`.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(start);
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    double number = 0;
    // Where reading stopped is not looked at, so "12px" gives 12; a text out of double's range,
    // such as "1e999", gives 0.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        return 0;
    }
    return number;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool AllBlank(std::string_view text) {
    for (const char c : text) {
        if (!IsBlank(c)) {
            return false;
        }
    }
    return true;
}

// Where what starts at `from` ends with `end` (after it), or the end of the data.
std::size_t After(std::string_view data, std::size_t from, std::string_view end) {
    const std::size_t found = data.find(end, from);
    return found == std::string_view::npos ? data.size() : found + end.size();
}

} // namespace

NodeCounts CountNodes(std::string_view data, std::string_view localName) {
    std::uint64_t nodes = 0;
    std::uint64_t named = 0;
    bool afterOpeningTag = false; // the last tag opened an element that may hold a text
    std::size_t at = 0;
    while (at < data.size()) {
        const std::size_t tag = std::min(data.find('<', at), data.size());
        // A text between two tags; the parse keeps one of blanks only as the one child of its element.
        const std::string_view text = data.substr(at, tag - at);
        const bool closing = tag + 1 < data.size() && data[tag + 1] == '/';
        // Mirrors parse_ws_pcdata_single in ParseCounted: a blank between an opening tag and the
        // closing tag right after it is a node, a line break between two rows is not. Change both
        // together, or the budget is charged for another tree than the one built.
        if (!text.empty() && (!AllBlank(text) || (afterOpeningTag && closing))) {
            ++nodes;
        }
        if (tag == data.size()) {
            break;
        }
        afterOpeningTag = false;
        const std::string_view rest = data.substr(tag);
        if (closing) {
            at = After(data, tag, ">");
        } else if (rest.starts_with("<!--")) {
            at = After(data, tag, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            ++nodes;
            at = After(data, tag, "]]>");
        } else if (rest.starts_with("<?")) {
            at = After(data, tag, "?>");
        } else if (rest.starts_with("<!")) {
            at = After(data, tag, ">");
        } else {
            // An element and its attributes, up to the end of its tag; a quoted value may hold '>' and '='.
            ++nodes;
            std::size_t i = tag + 1;
            if (!localName.empty()) {
                const std::size_t nameEnd = std::min(data.find_first_of(" \t\r\n/>", i), data.size());
                const std::string_view name = data.substr(i, nameEnd - i);
                const std::size_t colon = name.rfind(':');
                if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) == localName) {
                    ++named;
                }
            }
            // Each '=' outside quotes stands for one attribute: a cell with r="A1" and t="s" adds
            // three nodes, itself and two attributes.
            while (i < data.size() && data[i] != '>') {
                if (data[i] == '"' || data[i] == '\'') {
                    // Lands on the matching quote, which the step below passes. An open quote
                    // takes `i` to the end and the step makes it size + 1, hence the bounds checks
                    // after the loop.
                    i = std::min(data.find(data[i], i + 1), data.size());
                } else if (data[i] == '=') {
                    ++nodes;
                }
                ++i;
            }
            afterOpeningTag = i < data.size() && data[i - 1] != '/';
            at = std::min(i + 1, data.size());
        }
    }
    return {nodes, named};
}

void Parse(pugi::xml_document& document, std::string& data, std::string_view file, std::string_view part,
           ReadBudget& budget) {
    budget.TakeRecords(NodeCount(data));
    ParseCounted(document, data, file, part);
}

void ParseCounted(pugi::xml_document& document, std::string& data, std::string_view file,
                  std::string_view part) {
    // pugixml unescapes and terminates the strings inside `data`, and the nodes point there:
    // `data` must stay alive and unchanged while `document` is used, and no longer holds the
    // original XML.
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        throw WorkbookError("The workbook \"" + std::string(file) + "\" is damaged: its part \"" +
                            std::string(part) + "\" is no readable XML (" + result.description() + ").");
    }
}

std::string FolderOf(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

std::string RelationshipsPartOf(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
    // An empty `part` gives "_rels/.rels", the relationships of the package itself.
    const std::string_view name = slash == std::string_view::npos ? part : part.substr(slash + 1);
    return std::string(folder) + "_rels/" + std::string(name) + ".rels";
}

std::string ResolvePart(std::string_view folder, std::string_view target) {
    std::string path = !target.empty() && target.front() == '/' ? std::string(target.substr(1))
                                                                : std::string(folder) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    // With `<=` an empty piece after a trailing slash is visited too; the last `start` is size +
    // 1, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        // "xl/worksheets/../media/image1.png" collects xl and worksheets, drops worksheets at
        // "..", then adds media and image1.png. A ".." with nothing left to drop is ignored, so
        // the name cannot climb above the package root.
        if (segment == "..") {
            if (!segments.empty()) {
                segments.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string& segment : segments) {
        resolved += (resolved.empty() ? "" : "/") + segment;
    }
    return resolved;
}

std::map<std::string, std::string> Relationships(const std::string& data, std::string_view ownerFolder,
                                                 std::string_view file, std::string_view part,
                                                 ReadBudget& budget) {
    // Parsing writes into its buffer, so the caller's const `data` is copied first.
    std::string copy = data;
    pugi::xml_document document;
    Parse(document, copy, file, part, budget);
    std::map<std::string, std::string> targets;
    const pugi::xml_node root = Child(document, "Relationships");
    for (pugi::xml_node rel = root.first_child(); rel; rel = rel.next_sibling()) {
        // An external target is an address outside the package; resolved as a path it would name a
        // part that does not exist.
        if (LocalName(rel.name()) != "Relationship" ||
            std::string_view(rel.attribute("TargetMode").value()) == "External") {
            continue;
        }
        targets[rel.attribute("Id").value()] = ResolvePart(ownerFolder, rel.attribute("Target").value());
    }
    return targets;
}

} // namespace selvane::workbook::xml
