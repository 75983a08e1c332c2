/*
 * Turns a line-based text description into a workbook in memory. Each line is split into words,
 * and the first word picks the command, which is carried out at once on the sheet opened last. An
 * included file runs through the same Builder, so it adds to the same workbook and carries on
 * with, or changes, the current sheet. Small parsers turn words into numbers, colours, switches
 * and formats, and throw on text they cannot read in full. The first error ends the build, marked
 * with the file and line where it arose.
 */
#include "data/templates/TemplateDescription.h"

#include "platform/workbook/WorkbookError.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace selvane::templates {

namespace fs = std::filesystem;
using namespace selvane::workbook;

namespace {

// Stops a file that includes itself, directly or through others. The description given to
// BuildTemplate has depth 0, so a chain may hold eight includes below it and the ninth throws.
constexpr int kMaxIncludeDepth = 8;

// One word of a command line: "key=value" words are split at the first "=" (the value without its
// quotes); a quoted word has no key.
struct Word {
    std::string key;
    std::string value;
    // Set as soon as a quote opens, also within the value of a key; from then on SplitLine takes
    // "=" as plain text.
    bool quoted = false;
};

// A command that cannot be followed, before it is given its place; once placed (file and line), it goes
// on as a LocatedError, unchanged through the files that include that file.
class DescriptionError : public WorkbookError {
public:
    using WorkbookError::WorkbookError;
};

// Kept apart from DescriptionError so that Run can tell an error that already has its place from
// one that still needs it.
class LocatedError : public WorkbookError {
public:
    using WorkbookError::WorkbookError;
};

// Splits at blanks and tabs outside quotes. The line border A1:C3 around=x gives three words, the
// last with key "around" and value "x"; text A1 "a=b c" also gives three, the last without a key
// and with the value a=b c. An empty line or one that holds only a remark gives no words.
std::vector<Word> SplitLine(const std::string& line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        // A "#" starts a remark only where a word would begin; inside a word, as in A#1, or in
        // quotes it is kept as text.
        if (at >= line.size() || line[at] == '#') {
            break;
        }
        Word word;
        std::string text;
        bool seenEquals = false;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
            if (line[at] == '"') {
                ++at;
                word.quoted = true;
                while (true) {
                    if (at >= line.size()) {
                        throw DescriptionError("a text in quotes is not closed");
                    }
                    if (line[at] == '"') {
                        // Two quotes in a row inside a quoted text stand for one quote character,
                        // so "5"" pipe" is read as 5" pipe.
                        if (at + 1 < line.size() && line[at + 1] == '"') {
                            text += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    text += line[at++];
                }
                // The closing quote does not end the word; only a blank, a tab or the end of the
                // line does. That lets key="a b" stay one word.
                continue;
            }
            // Only the first "=" splits, so in a=b=c the key is a and the value b=c.
            if (line[at] == '=' && !seenEquals && !word.quoted) {
                seenEquals = true;
                word.key = text;
                text.clear();
                ++at;
                continue;
            }
            text += line[at++];
        }
        word.value = text;
        words.push_back(word);
    }
    return words;
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12pt" is caught by comparing the end, and an empty text by the error code. It ignores the
// locale, so the decimal sign is a point on every machine.
double NumberOf(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DescriptionError("\"" + text + "\" is not a number");
    }
    return number;
}

// Reads a list that must hold exactly `count` numbers. With "1x2" and 'x' the pieces are "1" and
// "2", after which start is 4, past the size of 3, and the loop ends.
std::vector<double> NumbersOf(const std::string& text, char separator, std::size_t count) {
    std::vector<double> numbers;
    std::size_t start = 0;
    // With "<=" a separator at the very end still yields an empty last piece, which NumberOf
    // refuses, so "1x" fails instead of passing as one number.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        numbers.push_back(NumberOf(text.substr(start, end - start)));
        start = end + 1;
    }
    if (numbers.size() != count) {
        throw DescriptionError("\"" + text + "\" needs " + std::to_string(count) + " numbers");
    }
    return numbers;
}

bool Switch(const std::string& text) {
    if (text == "on") {
        return true;
    }
    if (text == "off") {
        return false;
    }
    throw DescriptionError("\"" + text + "\" is neither on nor off");
}

// Reads six hexadecimal digits as one number, red in the highest byte: "FF8000" becomes 16744448.
// The length is checked too, because from_chars would accept a shorter text such as "FF".
Color ColourOf(const std::string& text) {
    std::uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size()) {
        throw DescriptionError("\"" + text + "\" is no colour RRGGBB");
    }
    return Color::FromRgb(rgb);
}

template <typename T>
T Pick(const std::map<std::string, T>& choices, const std::string& text, const char* what) {
    const auto it = choices.find(text);
    if (it == choices.end()) {
        throw DescriptionError("\"" + text + "\" is no " + what);
    }
    return it->second;
}

// Unwraps the result of a lookup by name, so that an unknown name becomes an error quoting the
// word as written; Pick does the same for choices held in a map.
template <typename T> T Known(const std::optional<T>& value, const std::string& text, const char* what) {
    if (!value) {
        throw DescriptionError("\"" + text + "\" is no " + what);
    }
    return *value;
}

// Reads the words from index `first` on, after the command and its range. Only the attributes
// named are set in the change; if one is named twice, as in "locked unlocked", the later word
// wins.
FormatChange FormatOf(const std::vector<Word>& words, std::size_t first) {
    FormatChange change;
    for (std::size_t i = first; i < words.size(); ++i) {
        const Word& word = words[i];
        // A bare word such as bold has its text in the value, so this gives one name for both
        // kinds to compare and to report.
        const std::string& key = word.key.empty() ? word.value : word.key;
        if (word.key.empty()) {
            if (key == "bold") {
                change.bold = true;
            } else if (key == "italic") {
                change.italic = true;
            } else if (key == "underline") {
                change.underline = true;
            } else if (key == "wrap") {
                change.wrap = true;
            } else if (key == "locked") {
                change.locked = true;
            } else if (key == "unlocked") {
                change.locked = false;
            } else {
                throw DescriptionError("\"" + key + "\" is no format");
            }
        } else if (key == "size") {
            change.fontSize = NumberOf(word.value);
        } else if (key == "font") {
            change.fontName = word.value;
        } else if (key == "colour") {
            change.fontColor = ColourOf(word.value);
        } else if (key == "fill") {
            change.fill = ColourOf(word.value);
        } else if (key == "number") {
            change.numberFormat = word.value;
        } else if (key == "indent") {
            change.indent = static_cast<std::uint8_t>(NumberOf(word.value));
        } else if (key == "align") {
            change.horizontal = Known(HorizontalAlignmentNamed(word.value), word.value, "alignment");
        } else if (key == "valign") {
            change.vertical = Known(VerticalAlignmentNamed(word.value), word.value, "vertical alignment");
        } else {
            throw DescriptionError("\"" + key + "\" is no format");
        }
    }
    return change;
}

// Holds the state of one build, the workbook and the current sheet, across the description and its
// includes.
class Builder {
public:
    // Carries out a file line by line. An error thrown before the loop, for depth or an unreadable
    // file, has no line here; for an included file it is placed by the caller's loop at the
    // "include" line, and for the first file it reaches BuildTemplate as it is.
    void Run(const fs::path& file, int depth) {
        if (depth > kMaxIncludeDepth) {
            throw DescriptionError("Includes go deeper than " + std::to_string(kMaxIncludeDepth) + " files");
        }
        std::ifstream in(file);
        if (!in) {
            throw DescriptionError("The template description \"" + file.string() + "\" cannot be read");
        }
        std::string line;
        // Empty lines and remarks are counted too, so the number in an error matches the one an
        // editor shows.
        for (int number = 1; std::getline(in, line); ++number) {
            try {
                const std::vector<Word> words = SplitLine(line);
                if (!words.empty()) {
                    Command(file, words, depth);
                }
            } catch (const LocatedError&) {
                throw;
            } catch (const WorkbookError& error) {
                throw LocatedError(file.string() + ":" + std::to_string(number) + ": " + error.what());
            }
        }
    }

    // Moves the workbook out, so it is called once, after the last Run.
    Workbook Take() { return std::move(book_); }

private:
    Sheet& Current() {
        if (sheet_ == nullptr) {
            throw DescriptionError("a command for a sheet comes before the first \"sheet\"");
        }
        return *sheet_;
    }

    // `count` includes the command itself: "merge" passes 2 and is reported as taking 1 word.
    static void Expect(const std::vector<Word>& words, std::size_t count) {
        if (words.size() != count) {
            throw DescriptionError("\"" + words[0].value + "\" takes " + std::to_string(count - 1) +
                                   (count == 2 ? " word" : " words"));
        }
    }

    // Needs at least one word, which Run ensures by skipping lines without any.
    void Command(const fs::path& file, const std::vector<Word>& words, int depth) {
        const std::string& name = words[0].value;
        if (name == "include") {
            Expect(words, 2);
            // The path is taken from the folder of the file holding the command, not from the
            // working directory, so descriptions can be built from anywhere.
            Run(file.parent_path() / words[1].value, depth + 1);
        } else if (name == "sheet") {
            Expect(words, 2);
            sheet_ = &book_.AddSheet(words[1].value);
        } else if (name == "active") {
            Expect(words, 1);
            // Activate takes an index while the builder keeps only a pointer, so the sheet is
            // found by comparing addresses.
            for (std::size_t i = 0; i < book_.SheetCount(); ++i) {
                if (&book_.SheetAt(i) == &Current()) {
                    book_.Activate(i);
                }
            }
        } else if (name == "gridlines") {
            Expect(words, 2);
            Current().SetShowGridlines(Switch(words[1].value));
        } else if (name == "page") {
            Page(words);
        } else if (name == "header" || name == "footer") {
            Expect(words, 2);
            (name == "header" ? Current().Page().header : Current().Page().footer) = words[1].value;
        } else if (name == "width") {
            Expect(words, 3);
            Current().SetColumnWidth(words[1].value, NumberOf(words[2].value));
        } else if (name == "height") {
            Expect(words, 3);
            const std::string& rows = words[1].value;
            const std::size_t colon = rows.find(':');
            // "3:5" gives rows 3 to 5. Without a colon, substr up to npos is the whole text, so
            // "7" gives first and last row 7.
            const double first = NumberOf(rows.substr(0, colon));
            const double last = colon == std::string::npos ? first : NumberOf(rows.substr(colon + 1));
            Current().SetRowHeight(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last),
                                   NumberOf(words[2].value));
        } else if (name == "text") {
            Expect(words, 3);
            Current().Enter(words[1].value, words[2].value);
        } else if (name == "merge") {
            Expect(words, 2);
            Current().Merge(words[1].value);
        } else if (name == "format") {
            Current().Format(words.at(1).value, FormatOf(words, 2));
        } else if (name == "columns") {
            Current().FormatColumns(words.at(1).value, FormatOf(words, 2));
        } else if (name == "border") {
            Borders(words);
        } else if (name == "picture") {
            Picture(file, words);
        } else if (name == "protect") {
            const bool withPassword = words.size() == 2 && words[1].key == "password";
            if (words.size() > 2 || (words.size() == 2 && !withPassword)) {
                throw DescriptionError("\"protect\" takes only password=\"<text>\"");
            }
            Current().Protect(withPassword ? words[1].value : "");
        } else {
            throw DescriptionError("\"" + name + "\" is no command");
        }
    }

    // Applies the settings in the order written, each to the current sheet; those not named keep
    // their values.
    void Page(const std::vector<Word>& words) {
        PageSetup& page = Current().Page();
        for (std::size_t i = 1; i < words.size(); ++i) {
            const Word& word = words[i];
            if (word.key == "orientation") {
                page.landscape =
                    Pick<bool>({{"landscape", true}, {"portrait", false}}, word.value, "orientation");
            } else if (word.key == "paper") {
                page.paperSize = static_cast<int>(NumberOf(word.value));
            } else if (word.key == "fit") {
                // Pages wide come first, then tall: "1x2" is one page across and two down.
                const std::vector<double> pages = NumbersOf(word.value, 'x', 2);
                page.fitToPages = true;
                page.fitToPagesWide = static_cast<int>(pages[0]);
                page.fitToPagesTall = static_cast<int>(pages[1]);
            } else if (word.key == "scale") {
                page.scale = static_cast<int>(NumberOf(word.value));
            } else if (word.key == "margins") {
                // The order is left, right, top, bottom, so "1,2,3,4" sets the top margin to 3.
                const std::vector<double> margins = NumbersOf(word.value, ',', 4);
                page.leftMargin = margins[0];
                page.rightMargin = margins[1];
                page.topMargin = margins[2];
                page.bottomMargin = margins[3];
            } else if (word.key == "header-margin") {
                page.headerMargin = NumberOf(word.value);
            } else if (word.key == "footer-margin") {
                page.footerMargin = NumberOf(word.value);
            } else if (word.key == "area") {
                page.printArea = ParseRange(word.value);
            } else if (word.key == "print-gridlines") {
                page.printGridlines = Switch(word.value);
            } else {
                throw DescriptionError("\"" + (word.key.empty() ? word.value : word.key) +
                                       "\" is no page setting");
            }
        }
    }

    void Borders(const std::vector<Word>& words) {
        static const std::map<std::string, unsigned> kEdges = {{"around", kAround},
                                                               {"inside", kInside},
                                                               {"grid", kGrid},
                                                               {"left", kEdgeLeft},
                                                               {"top", kEdgeTop},
                                                               {"right", kEdgeRight},
                                                               {"bottom", kEdgeBottom},
                                                               {"inside-vertical", kInsideVertical},
                                                               {"inside-horizontal", kInsideHorizontal}};
        // The places are fixed: range, then edges, then colour. A bare third word has no key to
        // name the edges and is refused. Without a colour the border takes the automatic one.
        if (words.size() < 3 || words.size() > 4 || words[2].key.empty() ||
            (words.size() == 4 && words[3].key != "colour")) {
            throw DescriptionError(
                "\"border\" takes a range, <edges>=<style> and an optional colour=<RRGGBB>");
        }
        const Border border{Known(BorderStyleNamed(words[2].value), words[2].value, "line style"),
                            words.size() == 4 ? ColourOf(words[3].value) : Color::Automatic()};
        Current().SetBorders(words[1].value, Pick(kEdges, words[2].key, "set of edges"), border);
    }

    void Picture(const fs::path& file, const std::vector<Word>& words) {
        if (words.size() < 4) {
            throw DescriptionError(
                "\"picture\" takes a file, a cell, size=<width>x<height> and an optional offset");
        }
        // The type needs its namespace here, because inside the class the plain name means this
        // method.
        workbook::Picture picture = LoadPicture(file.parent_path() / words[1].value);
        picture.anchor = ParseAddress(words[2].value);
        for (std::size_t i = 3; i < words.size(); ++i) {
            if (words[i].key == "size") {
                const std::vector<double> size = NumbersOf(words[i].value, 'x', 2);
                picture.width = size[0];
                picture.height = size[1];
            } else if (words[i].key == "offset") {
                const std::vector<double> offset = NumbersOf(words[i].value, ',', 2);
                picture.offsetX = offset[0];
                picture.offsetY = offset[1];
            } else {
                throw DescriptionError("\"" + words[i].value + "\" is no picture setting");
            }
        }
        Current().AddPicture(std::move(picture));
    }

    Workbook book_;
    Sheet* sheet_ = nullptr;
};

} // namespace

// Builds the whole workbook or throws; no half-made book is returned. A DescriptionError that got
// no line is rethrown as a plain WorkbookError, since its own type is known only in this file,
// while a LocatedError passes through unchanged.
Workbook BuildTemplate(const fs::path& description) {
    Builder builder;
    try {
        builder.Run(description, 0);
    } catch (const DescriptionError& error) {
        throw WorkbookError(error.what());
    }
    Workbook book = builder.Take();
    // Reached when the description holds only empty lines, remarks or includes that open no sheet.
    if (book.SheetCount() == 0) {
        throw WorkbookError("The template description \"" + description.string() + "\" makes no sheet.");
    }
    return book;
}

// Looks at the file name alone: "parts/_head.txt" is a part, "_parts/page.txt" is not.
bool IsPartOnly(const fs::path& description) {
    return description.filename().string().starts_with("_");
}

} // namespace selvane::templates
