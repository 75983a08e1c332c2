#pragma once
// The fixed rows of a flex grid (its headings and captions) kept in sight while the grid scrolls, and
// its columns kept wide enough for their texts.

class QTableWidget;

namespace selvane::desktop {

// Shows rows 0 .. fixedRows - 1 of the grid as its column header, which stays in place while the rows
// below scroll, and hides them among the scrolling rows. The rows stay items of the grid: code reads and
// writes them as before, and the header shows what they hold (text, alignment, colours), wrapping a text
// at its blanks; a text without a colour of its own is painted in the button face's text colour, whatever
// colour the grid gives the text of its other rows. The other rows are one line of the grid's font high and
// scroll by the pixel.
void KeepFixedRowsInSight(QTableWidget& grid, int fixedRows);

// Widens a column whose texts (fixed rows included, headings by their longest word as they wrap) do not
// fit its width, and gives it back its own width when they fit again; runs again whenever the grid's
// texts change. Hidden columns stay hidden.
void FitColumnsToTexts(QTableWidget& grid, int fixedRows);

} // namespace selvane::desktop
