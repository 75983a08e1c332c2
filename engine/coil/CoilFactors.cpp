#include "engine/coil/CoilFactors.h"

#include "engine/coil/CoilFailure.h"
#include "platform/db/Database.h"
#include "platform/runtime/Text.h"

namespace selvane::engine {

namespace {

// The look-ups' rewrite of their key, which the callers of the coil calculations rely on.
void RewriteKey(CoilInput& in) {
    if (rt::Trim(in.Series) == "QBRA")
        in.Range = "CB";
    if (rt::Trim(in.Speed) == "Medium")
        in.Speed = "mid";
}

} // namespace

std::optional<FactorsRow> ReadFactorsRow(db::Connection& engineering, const std::string& series,
                                         const std::string& range, const std::string& size,
                                         const std::string& speed) {
    db::Recordset rows;
    // COLLATE NOCASE is the database layer's key comparison: case-insensitive, trailing blanks ignored.
    rows.Open(engineering,
              "Select * From Factors Where Series = ? COLLATE NOCASE And Range = ? COLLATE NOCASE"
              " And Model = ? COLLATE NOCASE And Speed = ? COLLATE NOCASE",
              {rt::Trim(series), rt::Trim(range), rt::Trim(size), rt::Trim(speed)});
    if (rows.IsEOF())
        return std::nullopt;
    const auto number = [&](const char* column) { return rows.Field(column).AsDouble(); };
    return FactorsRow{number("CS3"), number("CS4"), number("CD3"), number("CD4"), number("WS3"),
                      number("WS4"), number("WSA"), number("WD3"), number("WD4")};
}

const FactorsRow& CoilFactors::Row(const CoilInput& in) {
    if (!loaded_) {
        row_ = ReadFactorsRow(engineering_, in.Series, in.Range, in.Size, in.Speed);
        loaded_ = true;
    }
    if (!row_)
        throw CoilFailure(kCoilMissingData);
    return *row_;
}

double CoilFactors::CoolingCapacityFactor(CoilInput& in) {
    RewriteKey(in);
    const bool dc = rt::Trim(in.Design) == "DC";
    if (rt::Trim(in.Series) == "KRVE" || in.Rows == 3)
        return dc ? Row(in).CD3 : Row(in).CS3;
    if (in.Rows == 4)
        return dc ? Row(in).CD4 : Row(in).CS4;
    return 0;
}

double CoilFactors::WaterPDFactor(CoilInput& in, bool threeRowElevenFpi) {
    RewriteKey(in);
    const bool dc = rt::Trim(in.Design) == "DC";
    const bool krve = rt::Trim(in.Series) == "KRVE";
    if (dc) {
        if (krve || in.Rows == 3)
            return Row(in).WD3;
        return in.Rows == 4 ? Row(in).WD4 : 0;
    }
    if (threeRowElevenFpi)
        return Row(in).WSA;
    if (krve || in.Rows == 3)
        return Row(in).WS3;
    return in.Rows == 4 ? Row(in).WS4 : 0;
}

} // namespace selvane::engine
