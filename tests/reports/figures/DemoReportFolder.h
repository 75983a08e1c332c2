#pragma once
// A program folder of a test's own on the demo data for writing every report of a project "Tower": a copy
// of the product database (the order form rebuilds its work table there), and of the engineering database,
// the pictures and templates of the built program folder, and an empty projects folder. Units are
// picked as the single-unit window stores them: lists filled for the region, items ticked by text, flags
// read from the ticks, priced and designated; or imported from an older project with their flags set, priced
// by the import.

#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "selection/options/FlagReading.h"
#include "selection/options/ModelCode.h"
#include "selection/options/OptionLists.h"
#include "selection/options/RecordFlags.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/upgrade/UpgradeUnitPrices.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/ProgramFolderFixture.h"
#include "tests/fixtures/UnitCaptionSets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace selvane::reports::testing {

inline constexpr char kProject[] = "Tower";

class DemoReportFolder : public selvane::testing::ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        selvane::testing::CopyBuiltProgramFiles(Folder(), {"FCU.dat", "FCU.dta", "lq.jpg", "hand.jpg",
                                                           "RuviDIR.uro", "nc.bmp", "PriceBreakUp.xlsx",
                                                           "PriceBreakUpQDRU.xlsx", "PriceBreakUpKRVE.xlsx"});
        std::filesystem::create_directories(Folder() / "projects");
    }

    engine::ProjectFiles Project() const { return engine::ProjectFiles(Folder() / "projects", kProject); }

    // The project's defaults name its series, so that the reports choose its layouts; the project gets its
    // header first when it has none.
    void WriteDefaults(const std::string& series) const {
        if (!std::filesystem::exists(Project().HeaderPath())) {
            engine::WriteProjectRecord(Project(), engine::ProjectRecord{}, engine::ProjectPresence::New);
        }
        engine::DefaultsRecord defaults;
        defaults.series = series;
        defaults.unit = selvane::testing::InternationalCaptions();
        engine::WriteDefaultsRecord(Project(), defaults);
    }

    // A Standard unit of `range` on 220 V at `hz` (50 or 60) at High speed, left hand, with the items of the
    // region's lists whose texts are given ticked, priced by the single-unit window of `region` and
    // designated.
    engine::UnitRecord PickedUnit(const std::string& tag, const std::string& series, const std::string& model,
                                  const std::string& coilType, int rows,
                                  const std::vector<std::string>& options,
                                  const std::vector<std::string>& specialRequests,
                                  const std::string& region = "U", const std::string& range = "CB",
                                  int hz = 50) const {
        engine::UnitRecord unit;
        unit.unitTag = tag;
        unit.series = series;
        unit.model = model;
        unit.range = range;
        unit.Type = "Std";
        unit.CoilType = coilType;
        unit.rows = static_cast<std::int16_t>(rows);
        unit.ps = "220V/1P/" + std::to_string(hz) + " Hz.";
        unit.Hand = "Left";
        unit.Speed = "High";
        unit.qty = 2;
        unit.Selected = true;
        unit.Units = "International";
        unit.unit = selvane::testing::InternationalCaptions();
        unit.AFR = 400;
        unit.esp = 30;
        unit.CoolHigh.AFR = 410;

        const selection::OptionListContext context{Folder(), region, "Edit"};
        selection::CheckList optionList;
        selection::CheckList requestList;
        selection::LoadOptionList(optionList, unit.range, hz, series, context);
        selection::LoadSQList(requestList, unit.range, hz, series, context);
        Tick(optionList, options);
        Tick(requestList, specialRequests);
        selection::OptionFlags flags = selection::FlagsOf(unit);
        selection::ReadFlagsFromLists(optionList, requestList, series, unit.range,
                                      selection::FlagLayout::UnitRecord, flags);
        selection::StoreFlags(unit, flags);

        db::Connection connTemp;
        selection::PriceMessages messages;
        selection::PriceUnitForRegion(unit, {"ST", range, hz, optionList, requestList}, region, connTemp,
                                      Folder(), messages);
        EXPECT_TRUE(messages.Notices().empty()) << tag;
        selection::BuildModelCode(unit, region);
        return unit;
    }

    // A Standard unit as PickedUnit makes it, carrying the option and special-request flags given (Opt and sq
    // numbers, as an older project's unit may hold them, whether the region's lists offer their items or
    // not), priced anew by the import of `region` and designated.
    engine::UnitRecord ImportedUnit(const std::string& tag, const std::string& series,
                                    const std::string& model, const std::string& coilType, int rows,
                                    const std::vector<int>& options, const std::vector<int>& specialRequests,
                                    const std::string& region, const std::string& range = "CB") const {
        engine::UnitRecord unit = PickedUnit(tag, series, model, coilType, rows, {}, {}, region, range);
        unit.Opt = {};
        unit.sq = {};
        for (const int option : options)
            unit.Opt.at(static_cast<std::size_t>(option - 1)) = true;
        for (const int request : specialRequests)
            unit.sq.at(static_cast<std::size_t>(request - 1)) = true;
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        EXPECT_TRUE(selection::UpgradeUnitPrices(product, unit, region).empty()) << tag;
        selection::BuildModelCode(unit, region);
        return unit;
    }

    // A price of the product database, single precision as the reports read it; none for a Null price or
    // a missing row.
    std::optional<float> TablePrice(const std::string& statement,
                                    const std::vector<db::Value>& params) const {
        db::Connection product;
        product.Open(Folder() / "FCU.dat");
        db::Recordset rows;
        rows.Open(product, statement, params);
        if (rows.IsEOF() || rows.Field(0).IsNull())
            return std::nullopt;
        return static_cast<float>(rows.Field(0).AsDouble());
    }

private:
    static void Tick(selection::CheckList& list, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            bool found = false;
            for (std::size_t i = 0; i < list.Count(); ++i) {
                if (list.Text(i) == text) {
                    list.SetChecked(i, true);
                    found = true;
                }
            }
            EXPECT_TRUE(found) << "no list item " << text;
        }
    }
};

} // namespace selvane::reports::testing
