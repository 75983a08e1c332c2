/*
 * Words the question that OverCutOffRecord hands to its ask callback before a cut-off record is
 * moved.
 */
#include "selection/unitwindow/CutOffRecordOffer.h"

namespace selvane::selection {

QString CutOffRecordQuestion(const engine::CutOffUnitFile& refusal, const std::filesystem::path& setAside) {
    // The arg calls apply to the literal alone, before the +, so a percent sign in the refusal's
    // message is not taken for a place marker.
    return QString::fromStdString(refusal.what()) +
           QStringLiteral("\n\nMove the incomplete record (%1 bytes) into the file \"%2\" beside the project "
                          "and go on? The complete records stay as they are; No leaves everything as it is.")
               .arg(refusal.CutOffBytes())
               .arg(QString::fromStdString(setAside.string()));
}

} // namespace selvane::selection
