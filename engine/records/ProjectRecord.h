#pragma once

#include "engine/records/RecordCodec.h"

#include <string>

namespace selvane::engine {

// The project header: record 1 of the project's .prj file (451 bytes).
struct ProjectRecord {
    static constexpr std::size_t kRecordLength = 451;
    // Headers of older projects end before `Version`: they carry no version.
    static constexpr std::size_t kLegacyRecordLength = 446;
    static constexpr std::size_t kRemarksWidth = 250;

    std::string Name; // equals the base name of the project's files
    std::string Location;
    std::string Consultant;
    std::string Contractor;
    std::string SoldTo;
    std::string Status;
    std::string PONo;
    std::string ContractNo;
    double Dated = 0.0;        // Date: day the project was created
    double RevisionDate = 0.0; // Date: day of the last change
    std::string Remarks;
    std::string Version; // program version digits, "300" for 3.0.0; zero bytes: no version

    // An older project, to be upgraded: the first byte of `Version` is a zero byte.
    bool CarriesNoVersion() const { return StartsWithZeroByte(Version); }

    friend bool operator==(const ProjectRecord&, const ProjectRecord&) = default;
};

// The header's texts but the name are shown and saved again as they were typed, blanks they begin with
// included: reading keeps those blanks, so a header saved again unchanged keeps its bytes.
template <typename Io, RecordRef<ProjectRecord> R> constexpr void Fields(Io& io, R& r) {
    constexpr TextBlanks typed = TextBlanks::KeepLeading;
    io.Text(r.Name, 30);
    io.Text(r.Location, 30, typed);
    io.Text(r.Consultant, 20, typed);
    io.Text(r.Contractor, 25, typed);
    io.Text(r.SoldTo, 25, typed);
    io.Text(r.Status, 20, typed);
    io.Text(r.PONo, 15, typed);
    io.Text(r.ContractNo, 15, typed);
    io.Date(r.Dated);
    io.Date(r.RevisionDate);
    io.Text(r.Remarks, ProjectRecord::kRemarksWidth, typed);
    io.Text(r.Version, 5);
}

SELVANE_RECORD_LAYOUT(ProjectRecord, ProjectRecord::kRecordLength);

} // namespace selvane::engine
