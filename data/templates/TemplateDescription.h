#pragma once
// Our report templates are described in text files of this folder, one command a line, and turned into
// .xlsx workbooks by the maketemplates tool of the build. The commands (names and keys in lower case;
// texts in double quotes, a doubled quote standing for one; "#" starts a comment):
//
//   include "<file>"          the commands of another description (a name starting with "_" is a part
//                             that is included only, never made into a template of its own)
//   sheet "<name>"            adds a sheet; the commands below apply to it; the first sheet is active
//   active                    makes the sheet the active one
//   gridlines on|off          the window's gridlines
//   page <key>=<value> ...    orientation=portrait|landscape, paper=<code>, fit=<wide>x<tall>,
//                             scale=<percent>, margins=<left>,<right>,<top>,<bottom> (inches),
//                             header-margin=<inches>, footer-margin=<inches>, area=<range>,
//                             print-gridlines=on|off
//   header "<codes>"          the page header ("&L", "&C", "&R", "&P", "&N" codes); footer likewise
//   width <columns> <chars>   column width ("A:C" or "B"); 0 hides the columns
//   height <rows> <points>    row height ("4" or "6:26")
//   text <cell> "<entry>"     a value, entered as typed (numbers become numbers, "=" makes a formula)
//   merge <range>
//   format <range> <attr> ... and   columns <columns> <attr> ...   (whole columns); the attributes:
//                             bold, italic, underline, wrap, locked, unlocked, size=<points>,
//                             font="<name>", colour=<RRGGBB>, fill=<RRGGBB>, number="<format>",
//                             indent=<levels>, align=general|left|center|right|fill|justify|
//                             centerContinuous|distributed, valign=top|center|bottom|justify|distributed
//   border <range> <edges>=<style> [colour=<RRGGBB>]
//                             edges: around, inside, grid, left, top, right, bottom, inside-vertical,
//                             inside-horizontal; style: none, thin, medium, dashed, dotted, thick,
//                             double, hair, mediumDashed, dashDot, mediumDashDot, dashDotDot,
//                             mediumDashDotDot, slantDashDot (the file's names of the styles)
//   picture "<file>" <cell> size=<width>x<height> [offset=<x>,<y>]   (points; the file relative to the
//                             description)
//   protect [password="<text>"]

#include "platform/workbook/Workbook.h"

#include <filesystem>

namespace selvane::templates {

// The workbook a description file describes. Throws workbook::WorkbookError naming the file and the line
// of a command it cannot follow.
workbook::Workbook BuildTemplate(const std::filesystem::path& description);

// Whether a description file is a part for inclusion only (its name starts with "_").
bool IsPartOnly(const std::filesystem::path& description);

} // namespace selvane::templates
