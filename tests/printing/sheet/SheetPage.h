#pragma once
// The performance data sheet of one unit drawn on the recording printer at 1200 dpi, and look-ups of what
// it recorded by text and place (inches; a text's place is the top of its line).

#include "PreviewStandIn.h"
#include "RecordingDevice.h"

#include "session/AppState.h"
#include "engine/records/ProjectRecord.h"
#include "printing/printclass/clsPrintPreview.h"
#include "printing/sheet/PrintPerformance.h"
#include "printing/sheet/SheetContext.h"

#include <QFontMetricsF>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace selvane::testing {

inline constexpr double kPlaceTolerance = 0.004; // inches: a place rounded to the recording's pixels
inline constexpr double kCentreTolerance = 0.01; // inches: centring measured again by the test

struct SheetPage {
    RecordingPrinter printer;
    ScriptedPreview preview;
    printing::clsPrintPreview PrintJob{printer, preview};
    AppState state;
    engine::ProjectRecord project;
    float finalYOffset = 0.0F;

    SheetPage(const engine::UnitRecord& unit, bool inputData, const std::string& region = "U",
              const std::filesystem::path& programFolder = SELVANE_PROGRAM_DIR) {
        state.ProgramFolder = programFolder;
        state.ProjectName = "Demo";
        state.RegionCode = region;
        state.PrintInputData = inputData ? -1 : 0;
        PrintJob.SendToPrinter(true);
        PrintJob.pStartDoc();
        const PrintSubject subject{state.ProjectName, unit};
        printing::SheetContext sheet(PrintJob, state, subject, project);
        printing::DrawPerformanceSheet(sheet);
        finalYOffset = sheet.YOffset;
    }

    const Recording& Recorded() const { return printer.Recorded(); }

    // The texts equal to `text` whose line starts at y.
    std::vector<RecordedText> On(const QString& text, double y) const {
        std::vector<RecordedText> found;
        for (const RecordedText& t : Recorded().texts) {
            if (t.text == text && std::abs(t.top - y) < kPlaceTolerance) {
                found.push_back(t);
            }
        }
        return found;
    }

    // Whether `text` starts at (x, y).
    bool HasAt(const QString& text, double x, double y) const {
        for (const RecordedText& t : On(text, y)) {
            if (std::abs(t.x - x) < kPlaceTolerance) {
                return true;
            }
        }
        return false;
    }

    // Whether `text` stands centred in the box (left, width) on the line at y.
    bool HasCentred(const QString& text, double left, double width, double y) const {
        for (const RecordedText& t : On(text, y)) {
            if (std::abs(t.x + Width(t) / 2.0 - (left + width / 2.0)) < kCentreTolerance) {
                return true;
            }
        }
        return false;
    }

    // Whether anything is written on the line at y between x from and to.
    bool AnyTextBetween(double from, double to, double y) const {
        for (const RecordedText& t : Recorded().texts) {
            if (std::abs(t.top - y) < kPlaceTolerance && t.x >= from && t.x < to &&
                !t.text.trimmed().isEmpty()) {
                return true;
            }
        }
        return false;
    }

    // The rectangle drawn in `color` with its top-left corner at (left, top), if any.
    std::optional<RecordedRect> RectAt(double left, double top, const QColor& color) const {
        for (const RecordedRect& r : Recorded().rects) {
            if (std::abs(r.rect.left() - left) < kPlaceTolerance &&
                std::abs(r.rect.top() - top) < kPlaceTolerance && r.lineColor == color) {
                return r;
            }
        }
        return std::nullopt;
    }

    // The width of a recorded text in inches, measured on the recording device in its recorded font.
    double Width(const RecordedText& t) const {
        QFont font(t.family);
        font.setPointSizeF(t.pointSize);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        return QFontMetricsF(font, &const_cast<RecordingPrinter&>(printer).Device())
                   .horizontalAdvance(t.text) /
               kRecordingDpi;
    }
};

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace selvane::testing
