#pragma once
// Texts that the engineer types (names, tags) or that grow with the figures (duties, prices) printed in a
// room of their own on a sheet: a text that fits is printed as it is; one that does not is printed without
// its closing blanks in a smaller font, down to 5 pt, and if it still does not fit, cut and closed with an
// ellipsis. The font size is the same again afterwards. Rooms are widths in inches of the page.

#include <string>

namespace selvane::printing {

class clsPrintPreview;

// Left-aligned at `left`: what is seen of the text stays within `room`.
void pPrintFitted(clsPrintPreview& PrintJob, const std::string& text, float left, float room,
                  bool SameLine = false);

// Centred in the column (left, width), as pCenter centres it: what is seen of the text stays within the
// `room` around the column's centre.
void pCenterFitted(clsPrintPreview& PrintJob, const std::string& text, float left, float width, float room,
                   bool SameLine = false);

} // namespace selvane::printing
