#pragma once
// The blocks of the performance data sheet between the summary row and the footer, in page order. The
// frame (PrintPerformance) calls each once per drawing pass; each block lives in a file of its own in this
// folder, named after it, and keeps its Qt-free content (texts, values, look-ups) in printing/content/.
// Every block starts and ends at 7 pt, regular, black, and places its rows with SheetContext::RowY.

namespace selvane::printing {

struct SheetContext;

// "Input Data": the design conditions; drawn only when PrintInputData is set (the frame then sets YOffset
// to 0; without it YOffset is 1.47 and this block is not called).
void PrintInputDataBlock(SheetContext& sheet);
// "Unit Data".
void PrintUnitDataBlock(SheetContext& sheet);
// "Options & Special Requests".
void PrintOptionsBlock(SheetContext& sheet);
// "Output Data": cooling and heating at the three fan speeds; moves the blocks below up by 1.2157 when the
// heating rows are left out.
void PrintOutputDataBlock(SheetContext& sheet);
// "Sound Pressure Level" and "Electrical Data".
void PrintSoundAndElectricalBlocks(SheetContext& sheet);
// "Dimensional Data": the drawings.
void PrintDimensionalDataBlock(SheetContext& sheet);
// The water content row, the dimension block and the two weights.
void PrintWaterContentBlock(SheetContext& sheet);

} // namespace selvane::printing
