#pragma once
// Patching an .xlsx package with what was changed in its workbook in memory, so that a marked copy keeps
// everything of the engineer's workbook that this layer does not model (names, themes, conditional
// formats, comments, links, panes, print titles, the default font ...).

#include "platform/workbook/Workbook.h"

#include <filesystem>
#include <string_view>

namespace selvane::workbook {

// Writes into `package`, a copy of the package that `asRead` was read from, the cells of `changed` whose
// value, formula or fill differ from those of `asRead` (a formula cell whose formula stayed counts as
// unchanged: its value is the program's own computation). Only the parts that must change are written
// again; every other part keeps its bytes:
// - the sheets with changed cells: each changed cell takes its new value (a text inline, so that the
//   shared texts stay as they are) and, for a new fill, a style of its own;
// - the styles, when a fill is new: the cell's style with that solid fill, added once per style and colour;
// - the workbook, when a value changed: calculated in full when it is next opened, so that formulas over
//   the changed cells show their new results;
// - the calculation chain is dropped (with its relationship and content type) when a formula was replaced.
// Throws WorkbookError naming `shownName` when the package cannot be patched: a part is damaged, or a
// changed cell holds the text of a formula that other cells share.
void PatchXlsxPackage(const Workbook& asRead, const Workbook& changed, const std::filesystem::path& package,
                      std::string_view shownName);

} // namespace selvane::workbook
