/*
 * Builds the dimension block of a QDRU unit, whose table holds inches, so here millimetres are the
 * converted side. The row is found by type, model and option flags, and wrapped in a reader that
 * takes the unit system with each call, because the pack line can differ from the rest. The
 * drawing key decides whether a letter row is printed and which endings follow it, while the
 * unit's row count picks the columns for those endings.
 */
#include "engine/dimensions/DimensionRows.h"
#include "printing/dimensions/DimensionBlockParts.h"

#include "platform/runtime/Text.h"

#include <array>
#include <utility>

namespace selvane::printing {

namespace {

// DimensionQDRU by position (inches): pack, unit, A, B with the standard and the extended drain pan,
// C, D.
constexpr int kPackLength = 3;
constexpr int kUnitLength = 6;
constexpr int kDimensionA = 9;
constexpr int kStandardPanB = 10;
constexpr int kExtendedPanB = 11;
constexpr int kDimensionC = 12;
constexpr int kDimensionD = 13;

using Letter = std::pair<const char*, const char*>; // label, column
// The array order is the print order, since Letters walks it from front to back.
constexpr std::array<Letter, 8> kLetters = {{{" E : ", "E"},
                                             {"  F : ", "F"},
                                             {"  G : ", "G"},
                                             {"  H : ", "H"},
                                             {"  I : ", "I"},
                                             {"  J : ", "J"},
                                             {"  K : ", "K"},
                                             {"  L : ", "L"}}};
constexpr Letter kLetterD1 = {" D1 : ", "D1"};

// Holds the row and the conversion table by reference, so both must outlive it. The unit system is
// a parameter of each call, not a field, because one block may mix the two.
class QdruLengths {
public:
    QdruLengths(const TableRow& row, const engine::ConversionTable& conversions)
        : row_(row), conversions_(conversions) {}

    // Whole millimetres, or the inches as stored.
    template <typename Column> std::optional<std::string> Length(Column column, bool millimetres) const {
        // The column may be a position or a name; the lettered columns are read by name, the
        // others by position.
        return millimetres ? WholeMillimetreText(conversions_, CellNumber(row_.Cell(column)))
                           : StoredText(row_.Cell(column));
    }
    // Millimetres with two decimals, or the inches as stored.
    std::optional<std::string> Precise(const char* column, bool millimetres) const {
        return millimetres ? MillimetreText(conversions_, CellNumber(row_.Cell(column)))
                           : StoredText(row_.Cell(column));
    }
    std::optional<std::string> Triple(int first, bool millimetres) const {
        return AllOf({Length(first, millimetres), " x ", Length(first + 1, millimetres), " x ",
                      Length(first + 2, millimetres)});
    }
    const TableRow& Row() const { return row_; }

private:
    const TableRow& row_;
    const engine::ConversionTable& conversions_;
};

// The text built so far goes in as the first part, so calls accumulate: a stored 12 in column E
// appends " E : 12  " in inches. The caller must start from an empty string, not from nullopt.
void AddLetter(std::optional<std::string>& text, const QdruLengths& lengths, const Letter& letter, bool mm) {
    text = AllOf({text, letter.first, lengths.Length(letter.second, mm), "  "});
}

// A nullopt text adds nothing, so the endings hold only real texts.
void AddEnding(LetterRow& row, std::optional<std::string> text) {
    if (text) {
        row.endings.push_back(std::move(*text));
    }
}

// The letter row of the drawing key (the closing "t" of a heater key changes nothing).
LetterRow Letters(std::string_view drawingKey, const QdruLengths& lengths, const engine::UnitRecord& unit,
                  bool mm) {
    // The length test matters because "ccst" and "hcst" themselves end in "t": "hcstt" is cut to
    // "hcst", but "hcst" must stay whole.
    const std::string_view key =
        drawingKey.size() == 5 && drawingKey.back() == 't' ? drawingKey.substr(0, 4) : drawingKey;
    LetterRow row;
    // Any other key, "hcdc" among them, gives a row with neither letters nor endings.
    if (key != "ccdc" && key != "ccst" && key != "hcst") {
        return row;
    }
    std::optional<std::string> letters = "";
    // D1 has to be added before the loop to stand in front of E.
    if (key == "hcst") {
        AddLetter(letters, lengths, kLetterD1, mm);
    }
    for (const Letter& letter : kLetters) {
        AddLetter(letters, lengths, letter, mm);
    }
    row.letters = std::move(letters);

    if (key == "ccst") {
        // The M column depends on the coil's row count; a count other than 3 or 4 adds no M
        // ending.
        if (unit.rows == 3) {
            AddEnding(row, AllOf({"  M : ", lengths.Precise("M3R", mm)}));
        } else if (unit.rows == 4) {
            AddEnding(row, AllOf({"  M : ", lengths.Precise("M4R", mm)}));
        }
    } else if (key == "hcst") {
        // With 3 rows in millimetres N and O share one ending; in inches N stands alone here and o
        // follows as a separate ending below.
        if (unit.rows == 3) {
            AddEnding(row, mm ? AllOf({"  N : ", lengths.Precise("N3+1", mm),
                                       "  O : ", lengths.Precise("o", mm), " "})
                              : AllOf({"  N : ", lengths.Precise("N3+1", mm)}));
        } else if (unit.rows == 4) {
            AddEnding(row, AllOf({"  N : ", lengths.Precise("N4+1", mm)}));
        }
        if (!mm) {
            AddEnding(row, AllOf({"  o : ", lengths.Precise("o", mm)}));
        }
    }
    return row;
}

} // namespace

DimensionBlock QdruDimensionBlock(BlockSources& sources, const engine::UnitRecord& unit,
                                  std::string_view drawingKey) {
    // The flags go into the option part of the lookup; unlike the other series' blocks, this one
    // searches by Type and not by range.
    const engine::QdruDimensionFlags flags = engine::QdruDimensionFlagsOf(unit);
    const TableRow row = sources.ProductRow([&](db::Connection& productDb) {
        return engine::FindQdruDimensionRow(productDb, unit.Type, unit.model, engine::QdruOptionRow(flags));
    });
    const QdruLengths lengths(row, sources.Conversions());
    // The letter row and the unit line convert for "International"; the pack line keeps inches for
    // "Imperial" alone.
    const bool mm = rt::Trim(unit.Units) == "International";
    // Any text other than these two names mixes the systems: an empty Units prints the unit line
    // in inches and the pack line in millimetres.
    const bool packInches = rt::Trim(unit.Units) == "Imperial";

    DimensionBlock block;
    block.letterRow = Letters(drawingKey, lengths, unit, mm);
    block.unitName = mm ? "mm" : "inch";
    block.unitDimensions = lengths.Triple(kUnitLength, mm);
    // A and C have one column each, while B comes from position 11 when Opt[0] is true and from
    // position 10 otherwise.
    block.letteredDimensions =
        LetteredGroup(lengths.Length(kDimensionA, mm),
                      lengths.Length(unit.Opt[0].IsTrue() ? kExtendedPanB : kStandardPanB, mm),
                      lengths.Length(kDimensionC, mm));
    // An empty D passes the test: outside "International" its label is printed alone.
    const auto d = CellNumber(row.Cell(kDimensionD));
    if (!d || *d > 0.0) {
        // Only a D that reads as zero or less is left out. In millimetres the number already read
        // is converted; in inches the cell is read again to keep its stored text.
        block.dimensionD = mm ? AllOf({"   D     : ", MillimetreText(sources.Conversions(), d)})
                              : AllOf({"     D     :    ", StoredText(row.Cell(kDimensionD))});
    }
    block.packUnitName = packInches ? "inch" : "mm";
    // Triple asks whether to convert to millimetres, hence the negated flag.
    block.packDimensions = lengths.Triple(kPackLength, !packInches);

    return block;
}

} // namespace selvane::printing
