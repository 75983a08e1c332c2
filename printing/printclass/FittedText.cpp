#include "printing/printclass/FittedText.h"

#include "platform/runtime/Text.h"
#include "printing/printclass/clsPrintPreview.h"

namespace selvane::printing {

namespace {

constexpr int kSmallestFontSize = 5;
constexpr const char* kEllipsis = "\u2026";

// The text without its last character (UTF-8).
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0U) == 0x80U) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

// The seen part of `text` in the largest font size down to the smallest that fits `room`, cut with an
// ellipsis when none does; the job's font size is left at the size chosen.
std::string FitToRoom(clsPrintPreview& PrintJob, const std::string& text, float room) {
    std::string seen = rt::RTrim(text);
    while (PrintJob.GetTextWidth(seen) > room && PrintJob.FontSize() > kSmallestFontSize) {
        PrintJob.FontSize(PrintJob.FontSize() - 1);
    }
    if (PrintJob.GetTextWidth(seen) <= room) {
        return seen;
    }
    while (!seen.empty() && PrintJob.GetTextWidth(rt::RTrim(seen) + kEllipsis) > room) {
        DropLastCharacter(seen);
    }
    return rt::RTrim(seen) + kEllipsis;
}

} // namespace

void pPrintFitted(clsPrintPreview& PrintJob, const std::string& text, float left, float room, bool SameLine) {
    if (PrintJob.GetTextWidth(rt::RTrim(text)) <= room) {
        PrintJob.pPrint(text, left, SameLine);
        return;
    }
    const int fontSize = PrintJob.FontSize();
    PrintJob.pPrint(FitToRoom(PrintJob, text, room), left, SameLine);
    PrintJob.FontSize(fontSize);
}

void pCenterFitted(clsPrintPreview& PrintJob, const std::string& text, float left, float width, float room,
                   bool SameLine) {
    // pCenter centres the text whole, closing blanks included: what is seen starts left of the centre by
    // half the whole.
    const float centre = left + width / 2.0F;
    const float start = centre - PrintJob.GetTextWidth(text) / 2.0F;
    const float end = start + PrintJob.GetTextWidth(rt::RTrim(text));
    if (start >= centre - room / 2.0F && end <= centre + room / 2.0F) {
        PrintJob.pCenter(text, SameLine, width, left);
        return;
    }
    const int fontSize = PrintJob.FontSize();
    PrintJob.pCenter(FitToRoom(PrintJob, text, room), SameLine, width, left);
    PrintJob.FontSize(fontSize);
}

} // namespace selvane::printing
