/*
 * Fills one ProjectRecord with a different value in each field it sets, so a test that stores or
 * reads two fields crosswise sees a mismatch. The record is returned by value, so a test can alter
 * its copy freely.
 */
#pragma once
// A project header with every member set, as the header tests store it.

#include "engine/records/ProjectRecord.h"
#include "platform/runtime/Dates.h"

inline selvane::engine::ProjectRecord SampleHeader() {
    selvane::engine::ProjectRecord record;
    record.Name = "Alpha";
    record.Location = "Dubai Marina";
    record.Consultant = "Hart & Partners";
    record.Contractor = "Gulf Build";
    record.SoldTo = "Marina Towers LLC";
    record.Status = "Tender";
    record.PONo = "PO-1187";
    record.ContractNo = "VX-2207";
    record.Dated = selvane::rt::DateSerial(2024, 3, 5);
    record.RevisionDate = selvane::rt::DateSerial(2024, 4, 9);
    record.Remarks = "Podium floors";
    record.Version = "105";
    return record;
}
