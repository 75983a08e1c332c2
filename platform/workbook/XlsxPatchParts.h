#pragma once
// What patching an .xlsx package works with: the cells that changed, XML parts parsed and written back,
// and the styles part given new cell styles.

#include "platform/workbook/Sheet.h"
#include "platform/workbook/zip/ZipPackage.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace selvane::workbook::xlsxpatch {

struct CellChange {
    CellAddress address;
    const Cell* now;
    bool content;              // value or formula
    std::optional<Color> fill; // the new fill, when it changed
};

// Parsed so that a part written again differs from the original only where it was changed: comments,
// processing instructions, blanks between elements and line ends are kept.
inline constexpr unsigned kParseKeeping =
    (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi) & ~pugi::parse_eol;

// The name of a new element in the namespace prefix of `sibling` ("x:c" beside "x:row").
std::string Qualified(pugi::xml_node sibling, const char* local);

// A node as XML text, without indentation.
std::string Serialized(pugi::xml_node node);

// A part of the package, parsed, and written back when it was changed with the bytes before and after its
// root element as they were.
class XmlPart {
public:
    // Throws WorkbookError naming `shownName` when the part is missing or no well-formed XML.
    XmlPart(ZipPackage& package, std::string name, std::string_view shownName);
    // A part of these bytes, added to the package when written if it has no part of that name.
    XmlPart(ZipPackage& package, std::string name, std::string data, std::string_view shownName);
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    pugi::xml_document& Document() { return document_; }
    const std::string& Name() const { return name_; }
    void Write();

private:
    ZipPackage& package_;
    std::string name_;
    std::string data_; // the parsed document points into it
    std::string prolog_;
    std::string epilog_;
    pugi::xml_document document_;
};

// The styles part, given new cell styles: a style that is an existing one with another solid fill.
class StylesPatch {
public:
    // The styles part `part`; when the package does not have it, a new part with the default style alone
    // (the default font, the fills "none" and "gray125", one border).
    StylesPatch(ZipPackage& package, std::string part, std::string_view shownName);

    const std::string& Part() const { return part_.Name(); }
    bool IsNew() const { return new_; }

    // The index of the style `style` with the solid fill `fill` (no fill for an automatic colour), added
    // once per style and colour.
    unsigned WithFill(unsigned style, Color fill);
    // Writes the part back when a style was added; true when it was.
    bool Write();

private:
    unsigned FillId(Color color);

    bool new_;
    XmlPart part_;
    pugi::xml_node cellXfs_;
    pugi::xml_node fills_;
    std::map<std::pair<unsigned, Color>, unsigned> styles_;
    std::map<Color, unsigned> fillIds_;
    bool changed_ = false;
};

} // namespace selvane::workbook::xlsxpatch
