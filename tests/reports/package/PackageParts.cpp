/*
 * Reads an .xlsx file into plain structs of sheets, cells, page settings and pictures. The zip
 * archive is opened once, and its parts are handed out as text or parsed XML. Styles and shared
 * strings are loaded before the sheets, because a cell holds only indexes into both lists. Sheets
 * and drawings are then found through relationship files, which map an id to a part name. A
 * missing part reads as an empty document and so yields defaults, whereas an archive that cannot
 * be opened or an unknown relationship id throws.
 */
#include "tests/reports/package/PackageParts.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace selvane::testing {

namespace fs = std::filesystem;

namespace {

// Drawings measure in EMU, 914400 to the inch, and a point is 1/72 inch: 190500 EMU are 15 points.
constexpr double kEmuPerPoint = 12700;

// The element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
    // The view points into the document's memory and must not outlive it. A null node has the name
    // "".
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Returns the first direct child of that name, or a null node. pugixml lets a null node be queried
// like an empty one, which is why callers nest these calls and read attributes without checking
// each level.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
    for (pugi::xml_node child : node.children()) {
        if (LocalName(child) == local) {
            return child;
        }
    }
    return {};
}

// Keeps document order, which callers rely on: fonts, borders, cell formats and shared strings are
// addressed by their position.
std::vector<pugi::xml_node> Children(const pugi::xml_node& node, std::string_view local) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child : node.children()) {
        if (LocalName(child) == local) {
            found.push_back(child);
        }
    }
    return found;
}

// An attribute by its local name (r:id and id alike).
pugi::xml_attribute Attribute(const pugi::xml_node& node, std::string_view local) {
    // On a sheet entry with sheetId="1" r:id="rId1", asking for "id" skips sheetId, whose whole
    // name differs, and returns r:id.
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos) {
            name = name.substr(colon + 1);
        }
        if (name == local) {
            return attribute;
        }
    }
    return {};
}

// Owns the zip handle for as long as parts are read. Copying is disabled because two objects would
// release the same handle.
class Package {
public:
    explicit Package(const fs::path& file) {
        int error = 0;
        archive_ = zip_open(file.c_str(), ZIP_RDONLY, &error);
        // Throwing from the constructor means the destructor does not run, so a null handle is
        // never passed to zip_discard.
        if (archive_ == nullptr) {
            throw std::runtime_error("no package: " + file.string());
        }
    }
    // Closes the archive without writing anything back, which suits a read-only handle.
    ~Package() { zip_discard(archive_); }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // The part's text, "" when the package has no such part.
    std::string Part(const std::string& name) const {
        zip_stat_t stat;
        if (zip_stat(archive_, name.c_str(), 0, &stat) != 0) {
            return {};
        }
        zip_file_t* part = zip_fopen(archive_, name.c_str(), 0);
        std::string text(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t read = zip_fread(part, text.data(), stat.size);
        zip_fclose(part);
        // The buffer was sized from the archive's entry, so it is cut to the bytes actually read;
        // a read error, reported as a negative count, gives "".
        text.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
        return text;
    }

    pugi::xml_document Xml(const std::string& name) const {
        pugi::xml_document document;
        const std::string text = Part(name);
        if (!text.empty()) {
            // load_buffer copies the text, so the local string may go away. By default pugixml
            // drops the XML declaration, which is why callers can take first_child() as the root
            // element.
            document.load_buffer(text.data(), text.size());
        }
        return document;
    }

private:
    zip_t* archive_ = nullptr;
};

// A relationship target resolved against the folder of the part that names it.
std::string Resolve(const std::string& fromFolder, const std::string& target) {
    // A leading slash means the package root. Zip entry names have none, so "/xl/styles.xml"
    // becomes "xl/styles.xml" and the folder is ignored.
    if (!target.empty() && target.front() == '/') {
        return target.substr(1);
    }
    std::vector<std::string> parts;
    std::string path = fromFolder + target;
    std::size_t start = 0;
    // From "xl/worksheets/" and "../drawings/drawing1.xml" the pieces are xl, worksheets, ..,
    // drawings and drawing1.xml; the ".." removes worksheets, leaving "xl/drawings/drawing1.xml".
    // After the last piece, start is one past the length, which ends the loop.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string piece = path.substr(start, slash - start);
        if (piece == "..") {
            // A ".." at the root has nothing to remove and is ignored.
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(piece);
        }
        start = slash + 1;
    }
    std::string joined;
    for (const std::string& piece : parts) {
        joined += (joined.empty() ? "" : "/") + piece;
    }
    return joined;
}

// Relationship id -> part name, for the part `partName`.
std::map<std::string, std::string> Relationships(const Package& package, const std::string& partName) {
    // The folder keeps its slash, so the pieces can simply be joined: "xl/workbook.xml" has its
    // relationships in "xl/_rels/workbook.xml.rels". For a part at the root the folder is "".
    const std::size_t slash = partName.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : partName.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? partName : partName.substr(slash + 1);
    std::map<std::string, std::string> found;
    const pugi::xml_document rels = package.Xml(folder + "_rels/" + file + ".rels");
    for (pugi::xml_node rel : Children(rels.first_child(), "Relationship")) {
        found[rel.attribute("Id").value()] = Resolve(folder, rel.attribute("Target").value());
    }
    return found;
}

struct Styles {
    std::vector<PackageCell> formats; // by cell format index: the format members filled in
};

// Built-in formats are referred to by id alone, with no format code in the styles part. An id
// outside this list, 0 included, reads as "General".
std::string BuiltInNumberFormat(int id) {
    switch (id) {
    case 1:
        return "0";
    case 2:
        return "0.00";
    case 3:
        return "#,##0";
    case 4:
        return "#,##0.00";
    case 9:
        return "0%";
    case 10:
        return "0.00%";
    case 14:
        return "mm-dd-yy";
    case 49:
        return "@";
    default:
        return "General";
    }
}

// Fonts and borders are collected first, then each cell format copies what its ids point to. A
// finished entry is a PackageCell without content, which ReadSheet uses as the starting value of a
// cell.
Styles ReadStyles(const Package& package) {
    const pugi::xml_document document = package.Xml("xl/styles.xml");
    const pugi::xml_node root = document.first_child();
    std::map<int, std::string> numberFormats;
    for (pugi::xml_node format : Children(Child(root, "numFmts"), "numFmt")) {
        numberFormats[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").value();
    }
    std::vector<PackageCell> fonts;
    for (pugi::xml_node font : Children(Child(root, "fonts"), "font")) {
        PackageCell cell;
        const pugi::xml_node bold = Child(font, "b");
        // The element alone, <b/>, means bold, so a missing val counts as "1"; val="0" switches it
        // off.
        cell.bold = bold && bold.attribute("val").as_string("1") != std::string("0");
        if (const pugi::xml_node size = Child(font, "sz")) {
            cell.fontSize = size.attribute("val").as_double();
        }
        if (const pugi::xml_node color = Child(font, "color")) {
            cell.fontColor = color.attribute("rgb").value();
        }
        // Added even when the font sets nothing, because fontId is the position in this list.
        fonts.push_back(cell);
    }
    std::vector<PackageBorders> borders;
    for (pugi::xml_node border : Children(Child(root, "borders"), "border")) {
        PackageBorders edges;
        edges.left = Child(border, "left").attribute("style").value();
        edges.right = Child(border, "right").attribute("style").value();
        edges.top = Child(border, "top").attribute("style").value();
        edges.bottom = Child(border, "bottom").attribute("style").value();
        borders.push_back(edges);
    }
    Styles styles;
    // A cell's style index counts the entries of cellXfs, not those of cellStyleXfs.
    for (pugi::xml_node xf : Children(Child(root, "cellXfs"), "xf")) {
        PackageCell format;
        const int numberFormat = xf.attribute("numFmtId").as_int();
        // The file's own definitions take precedence over the built-in ones, even under the same
        // id.
        format.numberFormat = numberFormats.count(numberFormat) ? numberFormats[numberFormat]
                                                                : BuiltInNumberFormat(numberFormat);
        const auto font = static_cast<std::size_t>(xf.attribute("fontId").as_int());
        // A missing fontId reads as 0, the first font. An id past the end, or a negative one made
        // huge by the cast, leaves the defaults; borders work the same way.
        if (font < fonts.size()) {
            format.bold = fonts[font].bold;
            format.fontSize = fonts[font].fontSize;
            format.fontColor = fonts[font].fontColor;
        }
        const auto border = static_cast<std::size_t>(xf.attribute("borderId").as_int());
        if (border < borders.size()) {
            format.borders = borders[border];
        }
        if (const pugi::xml_node alignment = Child(xf, "alignment")) {
            format.horizontal = alignment.attribute("horizontal").value();
            format.vertical = alignment.attribute("vertical").value();
            format.indent = alignment.attribute("indent").as_int();
            format.wrap = alignment.attribute("wrapText").as_bool();
            format.shrink = alignment.attribute("shrinkToFit").as_bool();
        }
        styles.formats.push_back(format);
    }
    return styles;
}

std::vector<std::string> SharedStrings(const Package& package) {
    std::vector<std::string> strings;
    const pugi::xml_document document = package.Xml("xl/sharedStrings.xml");
    for (pugi::xml_node item : Children(document.first_child(), "si")) {
        std::string text;
        // Formatted text is split into runs with a t element each, so runs "Ab" and "c" are joined
        // to "Abc". The leading dot keeps the search inside this item.
        for (pugi::xpath_node t : item.select_nodes(".//*[local-name()='t']")) {
            text += t.node().child_value();
        }
        // Empty items are kept too, since dropping one would shift the index of all later strings.
        strings.push_back(text);
    }
    return strings;
}

void ReadPictures(const Package& package, const std::string& drawingPart, PackageSheet& sheet) {
    const pugi::xml_document drawing = package.Xml(drawingPart);
    for (pugi::xml_node anchor : drawing.first_child().children()) {
        const std::string_view kind = LocalName(anchor);
        if (kind != "twoCellAnchor" && kind != "oneCellAnchor" && kind != "absoluteAnchor") {
            continue;
        }
        PackagePicture picture;
        // An absoluteAnchor has no from element, so its column, row and offsets keep their
        // defaults.
        if (const pugi::xml_node from = Child(anchor, "from")) {
            // Drawing positions count from 0, so column 1 is B, unlike the keys of columnWidths,
            // which count from 1.
            picture.column = std::stoi(Child(from, "col").child_value());
            picture.row = std::stoi(Child(from, "row").child_value());
            picture.offsetXPoints = std::stod(Child(from, "colOff").child_value()) / kEmuPerPoint;
            picture.offsetYPoints = std::stod(Child(from, "rowOff").child_value()) / kEmuPerPoint;
        }
        // Takes the size from the shape's own transform, not from an ext directly under the
        // anchor. If there is none, width and height become 0.
        const pugi::xpath_node extent = anchor.select_node(".//*[local-name()='xfrm']/*[local-name()='ext']");
        picture.widthPoints = extent.node().attribute("cx").as_double() / kEmuPerPoint;
        picture.heightPoints = extent.node().attribute("cy").as_double() / kEmuPerPoint;
        sheet.pictures.push_back(picture);
    }
}

// The result has no name yet, because a sheet's name is stored in the workbook part; ReadPackage
// fills it in.
PackageSheet ReadSheet(const Package& package, const std::string& part, const Styles& styles,
                       const std::vector<std::string>& strings) {
    PackageSheet sheet;
    const pugi::xml_document document = package.Xml(part);
    const pugi::xml_node root = document.first_child();
    if (const pugi::xml_node view = Child(Child(root, "sheetViews"), "sheetView")) {
        sheet.showGridlines = view.attribute("showGridLines").as_bool(true);
    }
    sheet.fitToPage = Child(Child(root, "sheetPr"), "pageSetUpPr").attribute("fitToPage").as_bool();
    for (pugi::xml_node column : Children(Child(root, "cols"), "col")) {
        // One col element covers a range: min 2 and max 4 give entries 2, 3 and 4 the same width.
        for (int c = column.attribute("min").as_int(); c <= column.attribute("max").as_int(); ++c) {
            sheet.columnWidths[c] = column.attribute("width").as_double();
        }
    }
    for (pugi::xml_node row : Children(Child(root, "sheetData"), "row")) {
        for (pugi::xml_node c : Children(row, "c")) {
            const auto style = static_cast<std::size_t>(c.attribute("s").as_int());
            // Starts from a copy of the format, so the content set below stays with this cell. A
            // missing s attribute means format 0.
            PackageCell cell = style < styles.formats.size() ? styles.formats[style] : PackageCell{};
            const std::string type = c.attribute("t").as_string("n");
            const pugi::xml_node value = Child(c, "v");
            cell.formula = Child(c, "f").child_value();
            if (type == "s" && value) {
                cell.type = 's';
                // The value of such a cell is an index: "3" stands for the fourth shared string.
                // An index past the end throws std::out_of_range.
                cell.text = strings.at(static_cast<std::size_t>(std::stoi(value.child_value())));
                cell.hasValue = true;
            } else if (type == "inlineStr") {
                cell.type = 's';
                cell.text = Child(Child(c, "is"), "t").child_value();
                cell.hasValue = true;
            } else if (type == "str") {
                cell.type = 's';
                cell.text = value.child_value();
                // A formula's string result counts as a value only if the v element exists, so an
                // empty result differs from an absent one.
                cell.hasValue = static_cast<bool>(value);
            } else if (value) {
                cell.type = type == "b" ? 'b' : type == "e" ? 'e' : 'n';
                cell.text = value.child_value();
                // Only numeric cells fill number. Booleans and errors get 0 there and keep their
                // raw value in text.
                cell.number = cell.type == 'n' ? std::stod(value.child_value()) : 0;
                cell.hasValue = true;
            }
            // Cells without a value are stored as well, so the format of an empty cell can be
            // looked up.
            sheet.cells[c.attribute("r").value()] = cell;
        }
    }
    for (pugi::xml_node merge : Children(Child(root, "mergeCells"), "mergeCell")) {
        sheet.merges.push_back(merge.attribute("ref").value());
    }
    if (const pugi::xml_node margins = Child(root, "pageMargins")) {
        for (const char* side : {"left", "right", "top", "bottom", "header", "footer"}) {
            sheet.margins[side] = margins.attribute(side).as_double();
        }
    }
    if (const pugi::xml_node setup = Child(root, "pageSetup")) {
        sheet.landscape = std::string(setup.attribute("orientation").value()) == "landscape";
        // Both page counts default to 1 when the attribute is absent; without a pageSetup element
        // the struct's own defaults remain.
        sheet.fitToWidth = setup.attribute("fitToWidth").as_int(1);
        sheet.fitToHeight = setup.attribute("fitToHeight").as_int(1);
    }
    if (const pugi::xml_node drawing = Child(root, "drawing")) {
        // The drawing element holds only an id, which the sheet's own relationships turn into a
        // part name; at() throws if the id is unknown.
        const auto rels = Relationships(package, part);
        ReadPictures(package, rels.at(Attribute(drawing, "id").value()), sheet);
    }
    return sheet;
}

} // namespace

const PackageCell& PackageSheet::Cell(const std::string& address) const {
    // Static, because the function returns a reference and a local cell would be gone by then. An
    // address that is not stored thus reads as a default cell.
    static const PackageCell none;
    const auto found = cells.find(address);
    return found == cells.end() ? none : found->second;
}

// Returns the first sheet with exactly this name. The reference points into sheets and is valid
// only while that vector is unchanged.
const PackageSheet& PackageWorkbook::Sheet(const std::string& name) const {
    for (const PackageSheet& sheet : sheets) {
        if (sheet.name == name) {
            return sheet;
        }
    }
    throw std::out_of_range("no sheet " + name);
}

PackageWorkbook ReadPackage(const fs::path& file) {
    const Package package(file);
    const Styles styles = ReadStyles(package);
    const std::vector<std::string> strings = SharedStrings(package);
    const auto rels = Relationships(package, "xl/workbook.xml");
    const pugi::xml_document document = package.Xml("xl/workbook.xml");
    PackageWorkbook workbook;
    const pugi::xml_node root = document.first_child();
    // A position counted from 0. It matches the index in workbook.sheets, since the loop below
    // adds the sheets in the order of the workbook's list.
    workbook.activeSheet = Child(Child(root, "bookViews"), "workbookView").attribute("activeTab").as_int();
    for (pugi::xml_node entry : Children(Child(root, "sheets"), "sheet")) {
        // The part is found by relationship id, because the number in a sheet's file name need not
        // follow the order of the sheets.
        PackageSheet sheet = ReadSheet(package, rels.at(Attribute(entry, "id").value()), styles, strings);
        sheet.name = entry.attribute("name").value();
        workbook.sheets.push_back(std::move(sheet));
    }
    return workbook;
}

// Lists the folder itself without subfolders, and gives an empty list if the folder does not
// exist. The extension must be exactly ".xlsx" in lower case.
std::vector<fs::path> WorkbookFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".xlsx") {
                files.push_back(entry.path());
            }
        }
    }
    // A directory iterator returns entries in no specified order; sorting makes the result
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace selvane::testing
