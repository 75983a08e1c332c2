#pragma once
// Row pieces shared by the blocks of the performance data sheet: a caption with its colon and a centred
// value, and a unit caption between blue brackets. Each piece prints on the current line at the y the
// block has set and stays on it unless asked to end the line.

#include <string>

namespace selvane::printing {

class clsPrintPreview;

// A column of caption, colon and value: the caption and the colon left-aligned at their x, the value
// centred in the box (valueLeft, valueWidth).
struct CaptionColumn {
    float captionX;
    float colonX;
    float valueLeft;
    float valueWidth;
};

// Caption, ":" (left out when `colon` is false) and the centred value, bold when `bold`; ends the line
// after the value when `endLine`. Leaves the font regular.
void PrintCaptionValue(clsPrintPreview& PrintJob, const CaptionColumn& column, const std::string& caption,
                       const std::string& value, bool bold, bool endLine, bool colon = true);

// "[" at openX, the unit caption centred in (boxLeft, boxWidth) and "]" at closeX, in blue; the colour goes
// back to black.
void PrintBracketedUnit(clsPrintPreview& PrintJob, float openX, float boxLeft, float boxWidth, float closeX,
                        const std::string& unitCaption);

} // namespace selvane::printing
