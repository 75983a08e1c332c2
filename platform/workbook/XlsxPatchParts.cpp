/*
 * Reads one XML part into a tree, lets callers change it, and puts it back with the text around
 * its root element kept as it was. The styles patch builds on this: it appends formats and fills
 * to the end of their lists and hands out the new positions, so indexes already used by cells stay
 * valid. Because the parser keeps blanks and comments as nodes, list positions are counted over
 * elements alone.
 */
#include "platform/workbook/XlsxPatchParts.h"

#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XmlParts.h"

#include <cstdio>

namespace selvane::workbook::xlsxpatch {

namespace {

using xml::Child;

// Blanks between entries are nodes too: a newline, an xf, a newline and another xf count as 2.
unsigned Count(pugi::xml_node list) {
    unsigned count = 0;
    for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
        count += child.type() == pugi::node_element ? 1 : 0;
    }
    return count;
}

// `n` counts from 0 and is lowered only for elements, since `&&` stops at the type test; a
// position past the end gives an empty node.
pugi::xml_node Nth(pugi::xml_node list, unsigned n) {
    for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && n-- == 0) {
            return child;
        }
    }
    return {};
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        attribute = node.append_attribute(name);
    }
    attribute.set_value(value.c_str());
}

// Eight hex digits and the terminator fill the buffer: a ToRgb() of 0x00FF00 gives "FF00FF00",
// which is opaque. A value of more than 24 bits would lose its last digits.
std::string ArgbText(Color color) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "FF%06X", static_cast<unsigned>(color.ToRgb()));
    return buffer;
}

// Appends what pugixml writes to a string.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& text) : text_(text) {}
    void write(const void* data, std::size_t size) override {
        text_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& text_;
};

// The bytes before the root element (declaration, comments, line ends).
std::string Prolog(const std::string& data) {
    // The root is taken to start at the first '<' not followed by '?' or '!', so a declaration and
    // the line end behind it belong to the prolog.
    for (std::size_t at = data.find('<'); at != std::string::npos; at = data.find('<', at + 1)) {
        if (at + 1 < data.size() && data[at + 1] != '?' && data[at + 1] != '!') {
            return data.substr(0, at);
        }
    }
    return {};
}

// The blanks after the root element.
std::string Epilog(const std::string& data) {
    const std::size_t end = data.find_last_of('>');
    return end == std::string::npos ? std::string() : data.substr(end + 1);
}

// What a workbook without a styles part looks like, as the first style of a new styles part.
constexpr std::string_view kDefaultStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
    R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    "</styleSheet>";

} // namespace

std::string Qualified(pugi::xml_node sibling, const char* local) {
    const std::string_view name = sibling.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string(local)
                                           : std::string(name.substr(0, colon + 1)) + local;
}

std::string Serialized(pugi::xml_node node) {
    std::string text;
    StringWriter writer(text);
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return text;
}

// `name` is copied and not moved, as Read needs it too and the arguments are evaluated in no fixed
// order.
XmlPart::XmlPart(ZipPackage& package, std::string name, std::string_view shownName)
    : XmlPart(package, name, package.Read(name), shownName) {}

// Members are initialised in the order of their declaration: prolog and epilog are copied out of
// `data_` before the body parses it in place, which overwrites the buffer.
XmlPart::XmlPart(ZipPackage& package, std::string name, std::string data, std::string_view shownName)
    : package_(package), name_(std::move(name)), data_(std::move(data)), prolog_(Prolog(data_)),
      epilog_(Epilog(data_)) {
    if (!document_.load_buffer_inplace(data_.data(), data_.size(), kParseKeeping)) {
        throw WorkbookError("The workbook \"" + std::string(shownName) + "\" is damaged: its part \"" +
                            name_ + "\" is no well-formed XML.");
    }
}

void XmlPart::Write() {
    // Only the root element is printed; other nodes of the document would appear twice, beside the
    // prolog and epilog.
    package_.Replace(name_, prolog_ + Serialized(document_.document_element()) + epilog_);
}

// `new_` is declared ahead of `part_` and so is known in time to choose between the default styles
// and the part's own bytes.
StylesPatch::StylesPatch(ZipPackage& package, std::string part, std::string_view shownName)
    : new_(!package.Has(part)),
      part_(package, part, new_ ? std::string(kDefaultStyles) : package.Read(part), shownName) {
    const pugi::xml_node root = Child(part_.Document(), "styleSheet");
    cellXfs_ = Child(root, "cellXfs");
    fills_ = Child(root, "fills");
    if (!cellXfs_ || !fills_) {
        throw WorkbookError("The workbook \"" + std::string(shownName) +
                            "\" is damaged: its styles have no cell formats or fills.");
    }
}

unsigned StylesPatch::WithFill(unsigned style, Color fill) {
    const auto key = std::make_pair(style, fill);
    if (const auto found = styles_.find(key); found != styles_.end()) {
        return found->second;
    }
    // A style index past the end of the list falls back to the first format, and an empty list
    // gets a bare xf.
    pugi::xml_node original = Nth(cellXfs_, style);
    if (!original) {
        original = Nth(cellXfs_, 0);
    }
    pugi::xml_node added =
        original ? cellXfs_.append_copy(original) : cellXfs_.append_child(Qualified(cellXfs_, "xf").c_str());
    SetAttribute(added, "fillId", std::to_string(FillId(fill)));
    SetAttribute(added, "applyFill", "1");
    // The added format is last, so its index is the count less one: 12 formats become 13 and the
    // new one is 12.
    const unsigned count = Count(cellXfs_);
    SetAttribute(cellXfs_, "count", std::to_string(count));
    changed_ = true;
    return styles_[key] = count - 1;
}

bool StylesPatch::Write() {
    if (changed_) {
        part_.Write();
    }
    return changed_;
}

// The fill of a colour, added once; no colour is the fill "none", the first of every workbook.
unsigned StylesPatch::FillId(Color color) {
    if (color.IsAutomatic()) {
        return 0;
    }
    // Only fills added by this object are looked up, not those the file already holds.
    if (const auto found = fillIds_.find(color); found != fillIds_.end()) {
        return found->second;
    }
    pugi::xml_node fill = fills_.append_child(Qualified(fills_, "fill").c_str());
    pugi::xml_node pattern = fill.append_child(Qualified(fills_, "patternFill").c_str());
    // In a solid pattern the colour that shows is the foreground one.
    pattern.append_attribute("patternType").set_value("solid");
    pattern.append_child(Qualified(fills_, "fgColor").c_str())
        .append_attribute("rgb")
        .set_value(ArgbText(color).c_str());
    pattern.append_child(Qualified(fills_, "bgColor").c_str()).append_attribute("indexed").set_value("64");
    // Behind the two default fills, "none" at 0 and "gray125" at 1, the first colour added gets
    // index 2.
    const unsigned count = Count(fills_);
    SetAttribute(fills_, "count", std::to_string(count));
    return fillIds_[color] = count - 1;
}

} // namespace selvane::workbook::xlsxpatch
