// The print class: text, fonts, measures and string functions.
#include "printing/content/PrintText.h"
#include "printing/content/PrintedDate.h"
#include "printing/printclass/PrintPreviewImpl.h"
#include "printing/printclass/clsPrintPreview.h"

#include "platform/runtime/Dates.h"

#include <algorithm>

namespace selvane::printing {

namespace {

// Prints text at the current position and provides the fonts, measures and page header and footer
// around it. Most printing ends in PrintText, which draws and then moves the position; pPrint
// hands text that is too wide or holds line breaks to pMultiline, and BreakLines cuts it into
// lines. When a page fills up, BreakLines calls pFooter, pNewPage and pHeader, which in turn print
// through the same methods. Font, colour and position are shared state, so a method must set the
// font before it measures, and those that borrow another font put the old one back.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A line feed counts here too, though in BreakLines only a carriage return forces a new line.
bool HoldsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Font attributes that the footer, the header, the printed date and the fillers save and set back.
struct SavedFont {
    // Copies the values, so later changes to the state do not reach them. Colour and position are
    // not held: a method that must keep those saves them itself, as pSpaces does with the colour.
    explicit SavedFont(const TargetState& state)
        : name(state.fontName), size(state.fontSize), bold(state.bold), italic(state.italic),
          underline(state.underline), strikethru(state.strikethru) {}
    void Restore(TargetState& state) const {
        state.fontName = name;
        state.fontSize = size;
        state.bold = bold;
        state.italic = italic;
        state.underline = underline;
        state.strikethru = strikethru;
    }
    std::string name;
    int size;
    bool bold;
    bool italic;
    bool underline;
    bool strikethru;
};

// Leaves the font's name and size alone.
void PlainFont(TargetState& state) {
    state.bold = false;
    state.italic = false;
    state.underline = false;
    state.strikethru = false;
}

} // namespace

// The drawing target contract: the text's top left corner at the current position; continuing the line
// moves right by its width, ending it moves to the start of the next line.
void clsPrintPreview::PrintText(const std::string& text, bool SameLine) {
    TargetState& state = d_->State();
    const QString q = Q(text);
    // Empty text draws nothing but still ends the line below, which is how blank lines are made.
    if (!q.isEmpty()) {
        d_->Surface().Text(state, q);
    }
    if (SameLine) {
        state.x += static_cast<float>(TextWidthInches(state, q));
    } else {
        // The next line starts at 0, not at the margin of this one, so callers with a margin set
        // CurrentX before each line.
        state.x = 0.0F;
        // The height comes from a fixed sample, so an empty line and a full one move down equally
        // in the same font.
        state.y += static_cast<float>(TextHeightInches(state, QStringLiteral("Sample Text")));
    }
}

void clsPrintPreview::pPrint(const std::string& PrintVar, float LeftMargin, bool SameLine) {
    if (!PrintVar.empty()) {
        if (LeftMargin == -1) {
            LeftMargin = CurrentX();
        }
        // On paper 8.5 wide, text 3 wide at margin 6 would end at 9, so it is wrapped between 6
        // and 8.4, with page breaks on.
        if (GetTextWidth(PrintVar) + LeftMargin > d_->PaperWidth || HoldsLineBreak(Q(PrintVar))) {
            pMultiline(PrintVar, LeftMargin, d_->PaperWidth - 0.1F, "", SameLine, true);
            return;
        }
    }
    // Still -1 only for empty text, which then leaves the horizontal position to PrintText.
    if (LeftMargin >= 0) {
        CurrentX(LeftMargin);
    }
    PrintText(PrintVar, SameLine);
}

void clsPrintPreview::pMultiline(const std::string& PrintVar, float LeftMargin, float RightMargin,
                                 const std::string& IndentChar, bool SameLine, bool UsePageBreaks) {
    if (LeftMargin == -1) {
        LeftMargin = CurrentX();
    }
    // Leaves room for some text: on paper 8.5 wide a left margin of 8.45 becomes 8.0, and a right
    // margin smaller than that then becomes 8.4.
    if (LeftMargin > d_->PaperWidth - 0.1F) {
        LeftMargin = d_->PaperWidth - 0.5F;
    }
    if (RightMargin < LeftMargin) {
        RightMargin = d_->PaperWidth - 0.1F;
    }
    if (PrintVar.empty()) {
        PrintText("", SameLine);
        return;
    }
    BreakLines(PrintVar, LeftMargin, RightMargin, IndentChar, SameLine, UsePageBreaks, false, false);
}

// Works without page breaks. For empty text the line is ended whatever SameLine says.
void clsPrintPreview::pCenterMultiline(const std::string& PrintVar, float LeftMargin, float RightMargin,
                                       bool RemoveCrLf, bool SameLine) {
    if (RightMargin == -1) {
        RightMargin = d_->PaperWidth;
    }
    if (PrintVar.empty()) {
        PrintText("", false);
        return;
    }
    BreakLines(PrintVar, LeftMargin, RightMargin, "", SameLine, false, true, RemoveCrLf);
}

// The line-breaking walk of pMultiline and, with `centred`, of pCenterMultiline: lines break at the last
// character below 33 that fits, a word longer than the line is cut where the width runs out, and a carriage
// return forces a break (in the centred walk only when RemoveCrLf is false).
void clsPrintPreview::BreakLines(const std::string& PrintVar, float LeftMargin, float RightMargin,
                                 const std::string& IndentChar, bool SameLine, bool UsePageBreaks,
                                 bool centred, bool RemoveCrLf) {
    // Held across pNewPage below, so the state object has to stay in place when the page changes.
    const TargetState& state = d_->State();
    const QString text = Q(PrintVar);
    const QString indent = Q(IndentChar);
    const double W = static_cast<double>(RightMargin) - LeftMargin;
    const qsizetype L = text.size();
    const bool hasBreaks = HoldsLineBreak(text);
    qsizetype s = 0; // 0-based start of the current line
    qsizetype c = 0; // characters consumed
    // The full length stands for no break seen yet in this line.
    qsizetype b = L; // break position within the line (characters)
    QString p;       // indent prefix

    // Centred lines lose the blanks at both ends, which would shift them off the middle. Other
    // lines are trimmed only when the whole text holds line breaks; otherwise leading blanks stay.
    // The indent goes on last, so trimming cannot remove it.
    const auto lineText = [&](qsizetype count) {
        QString line = text.mid(s, count);
        if (centred) {
            line = line.trimmed();
            if (hasBreaks) {
                line = Q(GetRemoveCRLF(line.toStdString()));
            }
            return line;
        }
        if (hasBreaks) {
            line = Q(GetRemoveCRLF(line.toStdString())).trimmed();
        }
        return p + line;
    };
    const auto printLine = [&](const QString& line, bool sameLine) {
        const float x =
            centred ? static_cast<float>((W - TextWidthInches(state, line)) / 2.0 + LeftMargin) : LeftMargin;
        CurrentX(x);
        PrintText(line.toStdString(), sameLine);
    };

    for (qsizetype i = 1; i <= L; ++i) {
        // Counts from the start of the current line, as b does. After a cut the walk goes on with
        // the next i: the characters carried over need no second look, because b was the last
        // break among them.
        const qsizetype r = i - c;
        const QChar ch = text.at(i - 1);
        if (BreaksLine(ch.unicode())) {
            b = r;
        }
        const double width =
            TextWidthInches(state, text.mid(s, r)) + (centred ? 0.0 : TextWidthInches(state, p));
        const bool forced = ch == QLatin1Char('\r') && (!centred || !RemoveCrLf);
        // The comparison is strict, so a line exactly as wide as the space is already cut.
        if (!forced && width < W) {
            continue;
        }
        // No break was found in this line, so the word itself is cut before the character that no
        // longer fits, less one character for each in the indent. If the 20th character is too
        // much, 19 are printed, or 17 behind an indent of two.
        if (b > r) {
            b = centred ? r - 1 : r - static_cast<qsizetype>(p.size()) - 1;
        }
        // A prefix as wide as the cut, or a line one character wide, still takes one character.
        b = std::max<qsizetype>(b, 1);
        printLine(lineText(b), false);
        c += b;
        s = c;
        b = L;
        if (!centred) {
            // The first line has no indent; it starts with the second.
            p = indent;
            if (UsePageBreaks && pEndOfPage(0, true)) {
                // The footer has to go out before pNewPage, while its page is still the current
                // one. pHeader with an empty title repeats the stored one, and both set the font
                // back, so the remaining lines are measured as before.
                pFooter("");
                pNewPage();
                pHeader("");
            }
        }
    }
    // Only this last piece follows SameLine. If the text ended exactly at a cut, for instance with
    // a carriage return, it is an empty line or the bare indent.
    printLine(lineText(L - s), SameLine);
}

// A ColWidth of -1 means the space from LeftMargin to the paper's edge. On paper 8.5 wide with
// margin 0, text 2.5 wide starts at 3.
void clsPrintPreview::pCenter(const std::string& PrintVar, bool SameLine, float ColWidth, float LeftMargin) {
    if (ColWidth == -1) {
        ColWidth = d_->PaperWidth - LeftMargin;
    }
    const float width = GetTextWidth(PrintVar);
    // Measured against the whole paper, not against ColWidth.
    if (width > d_->PaperWidth) {
        pCenterMultiline(PrintVar, LeftMargin, LeftMargin + ColWidth, true, SameLine);
        return;
    }
    CurrentX((ColWidth - width) / 2.0F + LeftMargin);
    // The -1 makes pPrint start at the position just set.
    pPrint(PrintVar, -1, SameLine);
}

// With RightMargin -1 the right edge is worked out from the current position, so the text simply
// starts there. The text is not wrapped: if it is wider than RightMargin, its start becomes
// negative.
void clsPrintPreview::pRightJust(const std::string& PrintVar, float RightMargin, bool SameLine) {
    const float w = GetTextWidth(PrintVar);
    if (RightMargin == -1) {
        RightMargin = CurrentX() + w;
    }
    CurrentX(RightMargin - w);
    PrintText(PrintVar, SameLine);
}

void clsPrintPreview::pRightTab(const std::string& PrintVar, float xFromRight, bool SameLine) {
    CurrentX(d_->PaperWidth - (GetTextWidth(PrintVar) + xFromRight));
    PrintText(PrintVar, SameLine);
}

// Uses the caller's font name at size 7 without attributes. LeftMargin counts only when the date
// is not centred.
void clsPrintPreview::pPrintedDate(bool PrintCentered, float LeftMargin, bool SameLine) {
    TargetState& state = d_->State();
    const SavedFont saved(state);
    state.fore = kBlue;
    state.fontSize = 7;
    PlainFont(state);
    const std::string text = PrintedDateText(rt::Today());
    if (PrintCentered) {
        pCenter(text, SameLine, -1, 0);
    } else {
        pPrint(text, LeftMargin, SameLine);
    }
    saved.Restore(d_->State());
}

// Titles and the italic choice are stored for later pages: an empty MainTitle keeps the stored
// title, while an absent SubTitle keeps the stored one and an empty SubTitle clears it. Without
// any title nothing is drawn or moved. Otherwise the position ends below the header, ready for the
// page's text.
void clsPrintPreview::pHeader(const std::string& MainTitle, const std::optional<std::string>& SubTitle,
                              std::optional<bool> ItalicMain) {
    if (MainTitle.empty() && d_->reportTitle.empty()) {
        return;
    }
    const SavedFont saved(d_->State());
    CurrentX(0.0F);
    CurrentY(0.0F);
    if (!MainTitle.empty()) {
        d_->reportTitle = MainTitle;
    }
    if (SubTitle) {
        d_->reportSubTitle = *SubTitle;
    }
    if (ItalicMain) {
        d_->TitleItalic = *ItalicMain;
    }
    pFontName("Times New Roman");
    FontSize(16);
    FontBold(true);
    FontItalic(d_->TitleItalic);
    pCenter(d_->reportTitle, false, -1, 0);
    FontSize(11);
    FontBold(false);
    FontItalic(false);
    if (!d_->reportSubTitle.empty()) {
        pCenter(d_->reportSubTitle, false, -1, 0);
    }
    pDoubleLine(0, -1, 1, true);
    // Comes before the font is set back, so the gap is half of size 11, rounded down to 5,
    // whatever size the caller uses.
    pHalfSpace();
    saved.Restore(d_->State());
}

void clsPrintPreview::pFooter(const std::string& FooterText) {
    constexpr float kSideMargin = 0.5F;
    const SavedFont saved(d_->State());
    pFontName("Times New Roman");
    FontSize(10);
    PlainFont(d_->State());
    // Relies on the font set above, because the height is measured in the current one.
    CurrentY(d_->PaperHeight - 2.0F * GetTextHeight("Sample Text"));
    pLine(0, -1, 6, true);
    const std::string text = FooterText.empty() ? FooterDateText(rt::Now()) : FooterText;
    // Stays on the line so that the page number lands beside it at the right margin.
    pPrint(text, kSideMargin, true);
    pRightJust("Pg. " + std::to_string(GetPage()), d_->PaperWidth - kSideMargin, false);
    saved.Restore(d_->State());
}

namespace {

// An empty line at a fraction of the font size: the position moves down by the smaller line's height.
void EmptyLineAt(clsPrintPreview& job, int size) {
    const int saved = job.FontSize();
    // A quarter of size 3 is 0 in whole numbers; the size never goes below 1.
    job.FontSize(std::max(1, size));
    job.pPrint("");
    job.FontSize(saved);
}

} // namespace

void clsPrintPreview::pHalfSpace() {
    EmptyLineAt(*this, FontSize() / 2);
}

void clsPrintPreview::pQuarterSpace() {
    EmptyLineAt(*this, FontSize() / 4);
}

// A full line and then one at half the size: at size 12, a line of 12 and one of 6.
void clsPrintPreview::p15Space() {
    pPrint("");
    EmptyLineAt(*this, FontSize() / 2);
}

// A LeftMargin of 0 or less starts at the current position. The last dot may reach past
// RightMargin by less than its own width.
void clsPrintPreview::pDots(float RightMargin, float LeftMargin) {
    if (LeftMargin > 0) {
        CurrentX(LeftMargin);
    }
    // A dot without width would never move the position, and the loop below would not end.
    if (GetTextWidth(".") <= 0.0F) {
        return;
    }
    while (CurrentX() < RightMargin) {
        PrintText(".", true);
    }
}

void clsPrintPreview::pSpaces(float RightMargin, float LeftMargin, bool UseSymbol) {
    TargetState& state = d_->State();
    const std::string savedName = state.fontName;
    const Color savedFore = state.fore;
    if (LeftMargin != -1) {
        CurrentX(LeftMargin);
    }
    if (RightMargin == -1) {
        RightMargin = d_->PaperWidth;
    }
    std::string filler = " ";
    if (UseSymbol) {
        state.fontName = "Symbol";
        state.fore = kGreen;
        filler = "\\";
    }
    // Measured after the font change, since the filler's width depends on it; as in pDots, a width
    // of 0 would loop forever.
    if (GetTextWidth(filler) > 0.0F) {
        while (CurrentX() < RightMargin) {
            PrintText(filler, true);
        }
    }
    state.fontName = savedName;
    state.fore = savedFore;
}

// Stays on the same line, so the next text follows the bullet and its two blanks in the caller's
// own font.
void clsPrintPreview::pBullet(float LeftMargin) {
    TargetState& state = d_->State();
    if (LeftMargin == -1) {
        LeftMargin = CurrentX();
    }
    const SavedFont saved(state);
    state.fontName = "Symbol";
    PlainFont(state);
    CurrentX(LeftMargin);
    PrintText("\u2022  ", true);
    saved.Restore(state);
}

// Size 12, bold and red stay set for whatever is printed afterwards.
void clsPrintPreview::pCancled() {
    FontSize(12);
    FontBold(true);
    ForeColor(kRed);
    pPrint("");
    pPrint("**** PRINTING CANCLED ****", 0.5F, false);
}

// Does not advance the position, so the caller moves on itself.
void clsPrintPreview::pPrintRotate(const std::string& PrintVar, int Degree, float LeftMargin) {
    if (PrintVar.empty()) {
        return;
    }
    // Angles are limited, not wrapped round: 370 becomes 359 and -90 becomes 0.
    Degree = std::clamp(Degree, 0, 359);
    if (LeftMargin != -1) {
        CurrentX(LeftMargin);
    }
    try {
        d_->Surface().Text(d_->State(), Q(PrintVar), Degree);
    } catch (...) {
        // A rotated text that cannot be drawn is left out.
    }
}

void clsPrintPreview::FontName(const std::string& NewFont) {
    d_->State().fontName = NewFont;
}

std::string clsPrintPreview::FontName() const {
    return d_->State().fontName;
}

void clsPrintPreview::pFontName(const std::string& pFontName) {
    FontName(pFontName);
}

void clsPrintPreview::FontSize(int pSize) {
    d_->State().fontSize = pSize;
}

int clsPrintPreview::FontSize() const {
    return d_->State().fontSize;
}

void clsPrintPreview::FontBold(bool YesNo) {
    d_->State().bold = YesNo;
}

bool clsPrintPreview::FontBold() const {
    return d_->State().bold;
}

void clsPrintPreview::FontItalic(bool YesNo) {
    d_->State().italic = YesNo;
}

bool clsPrintPreview::FontItalic() const {
    return d_->State().italic;
}

void clsPrintPreview::FontUnderline(bool YesNo) {
    d_->State().underline = YesNo;
}

bool clsPrintPreview::FontUnderline() const {
    return d_->State().underline;
}

void clsPrintPreview::FontStrikethru(bool YesNo) {
    d_->State().strikethru = YesNo;
}

bool clsPrintPreview::FontStrikethru() const {
    return d_->State().strikethru;
}

float clsPrintPreview::GetTextWidth(const std::string& TextString) const {
    return static_cast<float>(TextWidthInches(d_->State(), Q(TextString)));
}

// Empty text is measured as the sample, giving the height of one line rather than nothing.
float clsPrintPreview::GetTextHeight(const std::string& TextString) const {
    return static_cast<float>(
        TextHeightInches(d_->State(), TextString.empty() ? QStringLiteral("Sample Text") : Q(TextString)));
}

std::string clsPrintPreview::GetRemoveCRLF(const std::string& TextString) const {
    // The namespace is needed: the plain name would find this method and call it again without
    // end. The same holds for the two below.
    return printing::GetRemoveCRLF(TextString);
}

std::string clsPrintPreview::GetFormalCase(const std::string& TextString) const {
    return printing::GetFormalCase(TextString);
}

std::string clsPrintPreview::GetStripQuotes(const std::string& TextString) const {
    return printing::GetStripQuotes(TextString);
}

std::string clsPrintPreview::ReportTitle() const {
    return d_->reportTitle;
}

// Shows at the next pHeader call; if it is empty, a pHeader call without a title prints no header.
void clsPrintPreview::ReportTitle(const std::string& vNewValue) {
    d_->reportTitle = vNewValue;
}

std::string clsPrintPreview::ReportSubTitle() const {
    return d_->reportSubTitle;
}

// An empty subtitle makes pHeader leave out its line, so the double rule moves up.
void clsPrintPreview::ReportSubTitle(const std::string& vNewValue) {
    d_->reportSubTitle = vNewValue;
}

} // namespace selvane::printing
