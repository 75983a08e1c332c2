#pragma once
// A unit file that ends in a cut-off record (a power cut during an add), and setting that record aside.

#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace selvane::engine {

// A change refused because the unit file ends in a cut-off record: an append or a rewrite would lose the
// cut-off bytes or write over them, so nothing was changed. SetAsideCutOffRecord lets the changes go on.
class CutOffUnitFile : public RecordFileError {
public:
    CutOffUnitFile(const std::string& what, std::size_t cutOffBytes)
        : RecordFileError(what), cutOffBytes_(cutOffBytes) {}

    std::size_t CutOffBytes() const { return cutOffBytes_; }

private:
    std::size_t cutOffBytes_;
};

// Throws CutOffUnitFile when the unit file ends in a cut-off record ("The file "<project>.fcu" ends with an
// incomplete record (N bytes); <notDone>, so that nothing of the file is lost.", `notDone` saying what was
// not done: "the unit was not added"). The caller holds the project's lock, so that no append of another copy
// of the program is under way.
void RefuseCutOffUnitFile(const ProjectFiles& project, std::string_view notDone);

// The file that takes a cut-off record set aside: "<project>.incomplete-record" beside the project's files,
// or, when that name is taken, "<project>.incomplete-record-2" and so on. It is one of the project's files:
// it goes when the project is deleted.
std::filesystem::path CutOffRecordPath(const ProjectFiles& project);

// True when `fileName` (of a file in the projects folder) is one of the names CutOffRecordPath gives the
// project's set-aside records, and so no name of another project's files ("<project>.incomplete-record-3.txt"
// and "<project>.incomplete-record-02" are none).
bool IsCutOffRecordName(const ProjectFiles& project, std::string_view fileName);

// Under the project's lock, which it takes: moves the cut-off record at the end of the unit file into the new
// file `setAside` and cuts the unit file back to its complete records, which keep their bytes. Returns the
// number of bytes moved; 0 when the unit file ends in whole records, and then nothing is written. An existing
// `setAside` is refused. A failure leaves the unit file as it was and no `setAside`, and is thrown as
// RecordFileError naming the file.
std::size_t SetAsideCutOffRecord(const ProjectFiles& project, const std::filesystem::path& setAside);

} // namespace selvane::engine
