/*
 * Turns the styles and theme parts into one list of resolved cell formats, so that a cell's style
 * index leads straight to a finished format. The constructor does all the parsing: the theme's
 * colours come first, because StyleParser resolves colour references with them, then number
 * formats, fonts, fills and borders, and last the cell formats, which refer to those lists by
 * position. An index past the end of a list gives a default instead of an error. The finished list
 * holds at least one entry, which Format relies on.
 */
#include "platform/workbook/XlsxStyles.h"

#include "platform/workbook/ReadBudget.h"
#include "platform/workbook/XmlParts.h"
#include "platform/workbook/zip/ZipPackage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace selvane::workbook {

namespace {

using xml::Attribute;
using xml::Child;
using xml::LocalName;

// The colours of the default theme, in the order of the file's theme indexes.
constexpr std::array<std::uint32_t, 12> kDefaultTheme = {0xFFFFFF, 0x000000, 0xE7E6E6, 0x44546A,
                                                         0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000,
                                                         0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};

// The theme's colours, indexed as cells refer to them: light 1, dark 1, light 2, dark 2, the accents and
// the two hyperlink colours (the theme part lists dark before light).
std::array<std::uint32_t, 12> ThemeColors(ZipPackage& package, const std::string& part, std::string_view file,
                                          ReadBudget& budget) {
    // The result starts as the default theme, so a colour the part leaves out keeps its default.
    std::array<std::uint32_t, 12> colors = kDefaultTheme;
    if (part.empty() || !package.Has(part)) {
        return colors;
    }
    std::string data = package.Read(part);
    pugi::xml_document document;
    xml::Parse(document, data, file, part, budget);
    const pugi::xml_node scheme = Child(Child(Child(document, "theme"), "themeElements"), "clrScheme");
    static constexpr std::array<std::string_view, 12> kNames = {"lt1",     "dk1",     "lt2",     "dk2",
                                                                "accent1", "accent2", "accent3", "accent4",
                                                                "accent5", "accent6", "hlink",   "folHlink"};
    // The position in kNames is the theme index a cell uses: "accent1" stands at 4, so its value
    // lands in colors[4].
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const pugi::xml_node entry = Child(scheme, kNames[i]);
        if (const pugi::xml_node rgb = Child(entry, "srgbClr")) {
            // The attribute is hexadecimal text: "4472C4" becomes 0x4472C4. A missing one reads as
            // empty text and so as 0, black.
            colors[i] = static_cast<std::uint32_t>(std::strtoul(rgb.attribute("val").value(), nullptr, 16));
        } else if (const pugi::xml_node system = Child(entry, "sysClr")) {
            colors[i] =
                static_cast<std::uint32_t>(std::strtoul(system.attribute("lastClr").value(), nullptr, 16));
        }
    }
    return colors;
}

class StyleParser {
public:
    explicit StyleParser(std::array<std::uint32_t, 12> theme) : theme_(theme) {}

    // A colour element: automatic, an RGB value, an entry of the legacy palette or of the theme. The
    // theme's text colour (dark 1) counts as automatic, as the writer of the default font uses it.
    Color ColorOf(pugi::xml_node node) const {
        // The checks run from the most direct form to the least: a node with several attributes
        // takes the first that matches, so "rgb" wins over "indexed" and "indexed" over "theme".
        if (!node || xml::Flag(node, "auto", false)) {
            return Color::Automatic();
        }
        if (const pugi::xml_attribute rgb = node.attribute("rgb")) {
            return Color::FromRgb(static_cast<std::uint32_t>(std::strtoul(rgb.value(), nullptr, 16)));
        }
        if (const pugi::xml_attribute indexed = node.attribute("indexed")) {
            const int index = indexed.as_int();
            // Indexes 0 to 7 are looked up here because the shift by 7 below would make them 0 or
            // less. From 8 on the shift applies: 10 becomes colour index 3. A negative index
            // counts as 0, black.
            if (index < 8) {
                static constexpr std::array<std::uint32_t, 8> kFirst = {
                    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
                return Color::FromRgb(kFirst[static_cast<std::size_t>(std::max(index, 0))]);
            }
            return Color::FromColorIndex(index - 7); // 64 and 65, the system colours, are automatic
        }
        if (const pugi::xml_attribute theme = node.attribute("theme")) {
            const int index = theme.as_int();
            // An index outside the twelve theme entries falls back to automatic, which also keeps
            // the array access below in range.
            if (index == 1 || index < 0 || index >= static_cast<int>(theme_.size())) {
                return Color::Automatic();
            }
            return Color::FromRgb(theme_[static_cast<std::size_t>(index)]);
        }
        return Color::Automatic();
    }

    Font FontOf(pugi::xml_node node) const {
        // Name and size keep the defaults of Font when their elements are absent.
        Font font;
        if (const pugi::xml_node name = Child(node, "name")) {
            font.name = name.attribute("val").value();
        }
        if (const pugi::xml_node size = Child(node, "sz")) {
            font.size = xml::Number(size.attribute("val"), font.size);
        }
        // The element alone switches the property on: <b/> is bold, while <b val="0"/> is not.
        font.bold = Child(node, "b") && xml::Flag(Child(node, "b"), "val", true);
        font.italic = Child(node, "i") && xml::Flag(Child(node, "i"), "val", true);
        const pugi::xml_node underline = Child(node, "u");
        // An underline element without "val" counts as underlined; double and accounting
        // underlines are reduced to the same yes or no.
        font.underline = underline && std::string_view(underline.attribute("val").value()) != "none";
        font.color = ColorOf(Child(node, "color"));
        return font;
    }

    Color FillOf(pugi::xml_node node) const {
        const pugi::xml_node pattern = Child(node, "patternFill");
        const std::string_view type = pattern.attribute("patternType").value();
        // "gray125" is read as no fill. Other patterns are reduced to their foreground colour,
        // which for a solid fill is the colour seen in the cell.
        if (!pattern || type.empty() || type == "none" || type == "gray125") {
            return Color::Automatic();
        }
        return ColorOf(Child(pattern, "fgColor"));
    }

    Border BorderOf(pugi::xml_node node) const {
        Border border;
        // Reading the attribute before the node is tested works because a null pugixml node gives
        // empty attributes. An unknown style name leaves the edge without a border, and its colour
        // is then not read.
        const std::optional<BorderStyle> style = BorderStyleNamed(node.attribute("style").value());
        if (!node || !style) {
            return border;
        }
        border.style = *style;
        border.color = ColorOf(Child(node, "color"));
        return border;
    }

    Borders BordersOf(pugi::xml_node node) const {
        // Some writers name the horizontal edges "start" and "end".
        return Borders{BorderOf(Child(node, "left") ? Child(node, "left") : Child(node, "start")),
                       BorderOf(Child(node, "top")),
                       BorderOf(Child(node, "right") ? Child(node, "right") : Child(node, "end")),
                       BorderOf(Child(node, "bottom"))};
    }

    static Alignment AlignmentOf(pugi::xml_node node) {
        Alignment alignment;
        alignment.horizontal = HorizontalAlignmentNamed(node.attribute("horizontal").value())
                                   .value_or(HorizontalAlignment::General);
        alignment.vertical =
            VerticalAlignmentNamed(node.attribute("vertical").value()).value_or(VerticalAlignment::Bottom);
        alignment.wrap = xml::Flag(node, "wrapText", false);
        alignment.shrink = xml::Flag(node, "shrinkToFit", false);
        // Clamping comes before the cast, so the number fits the byte: 20 becomes 15 and -2
        // becomes 0.
        alignment.indent = static_cast<std::uint8_t>(std::clamp(node.attribute("indent").as_int(0), 0, 15));
        return alignment;
    }

private:
    std::array<std::uint32_t, 12> theme_;
};

// The items of a list of the styles, each taken from the workbook's budget.
template <typename T, typename Read>
std::vector<T> ReadList(pugi::xml_node list, std::string_view item, ReadBudget& budget, Read read) {
    // The order of the file is kept, since other records refer to an item by its position.
    // Children with another name are skipped and do not count towards that position. The budget is
    // charged before the item is read and stored.
    std::vector<T> items;
    for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
        if (LocalName(node.name()) == item) {
            budget.TakeStyle();
            items.push_back(read(node));
        }
    }
    return items;
}

// The fallback is static, so the returned reference stays valid after the call; there is one for
// each type T.
template <typename T> const T& Pick(const std::vector<T>& items, std::size_t index) {
    static const T fallback{};
    return index < items.size() ? items[index] : fallback;
}

} // namespace

XlsxStyles::XlsxStyles(ZipPackage& package, const std::string& stylesPart, const std::string& themePart,
                       std::string_view file, ReadBudget& budget) {
    // Without a styles part a single default format answers every index.
    if (stylesPart.empty() || !package.Has(stylesPart)) {
        formats_.emplace_back();
        return;
    }
    const StyleParser parser(ThemeColors(package, themePart, file, budget));
    std::string data = package.Read(stylesPart);
    pugi::xml_document document;
    xml::Parse(document, data, file, stylesPart, budget);
    const pugi::xml_node root = Child(document, "styleSheet");

    std::map<int, std::string> numberFormats = BuiltInNumberFormats();
    // The file's own formats are laid over the built-in ones, so an id present in both takes the
    // file's code, and of two records with the same id the later one wins.
    for (pugi::xml_node node = Child(root, "numFmts").first_child(); node; node = node.next_sibling()) {
        budget.TakeStyle();
        numberFormats[node.attribute("numFmtId").as_int()] = node.attribute("formatCode").value();
    }
    const auto fonts = ReadList<Font>(Child(root, "fonts"), "font", budget,
                                      [&](pugi::xml_node n) { return parser.FontOf(n); });
    const auto fills = ReadList<Color>(Child(root, "fills"), "fill", budget,
                                       [&](pugi::xml_node n) { return parser.FillOf(n); });
    const auto borders = ReadList<Borders>(Child(root, "borders"), "border", budget,
                                           [&](pugi::xml_node n) { return parser.BordersOf(n); });
    // The position of an xf in this list is the style index cells use. A missing id attribute
    // counts as 0, the first entry of the list it refers to.
    formats_ = ReadList<CellFormat>(Child(root, "cellXfs"), "xf", budget, [&](pugi::xml_node xf) {
        CellFormat format;
        const auto numberFormat = numberFormats.find(xf.attribute("numFmtId").as_int(0));
        // A number format id that neither the built-in table nor the file knows is shown as
        // General.
        format.numberFormat = numberFormat != numberFormats.end() ? numberFormat->second : "General";
        format.font = Pick(fonts, xf.attribute("fontId").as_uint(0));
        format.fill = Pick(fills, xf.attribute("fillId").as_uint(0));
        format.borders = Pick(borders, xf.attribute("borderId").as_uint(0));
        format.alignment = StyleParser::AlignmentOf(Child(xf, "alignment"));
        // Cells are locked unless the file says otherwise, so a missing protection element means
        // locked.
        format.locked = xml::Flag(Child(xf, "protection"), "locked", true);
        return format;
    });
    // An absent or empty cellXfs list still gets one entry; without it front() in Format would be
    // undefined.
    if (formats_.empty()) {
        formats_.emplace_back();
    }
}

const CellFormat& XlsxStyles::Format(std::size_t index) const {
    // The fallback is the file's own entry 0, which may differ from a default-constructed
    // CellFormat.
    return index < formats_.size() ? formats_[index] : formats_.front();
}

} // namespace selvane::workbook
