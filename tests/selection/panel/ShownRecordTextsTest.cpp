// A record text reaches a box, a list or a grid cell up to its first zero byte: a text never written (zero
// bytes) shows nothing, a text followed by zero bytes shows the text. Held for every text member of the
// defaults and unit records, through what the unit windows put into their controls. A unit's tag and
// identification show as typed, blanks in front included, and go back into the record byte for byte.
#include "selection/FixedText.h"
#include "selection/panel/DefaultsPanel.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/store/UnitStore.h"

#include "tests/fixtures/UnitCaptionSets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace selvane;
using namespace selvane::selection;

namespace {

// Visits a record's members (as the record codec does) and puts zero bytes behind every text, as a file
// holds a text that was written over zero bytes without its blank padding.
class ZeroBytesBehindTexts {
public:
    void Integer(std::int16_t&) {}
    void Flag(engine::IntegerFlag&) {}
    void Single(float&) {}
    void Double(double&) {}
    void Date(double&) {}
    void Text(std::string& value, std::size_t, engine::TextBlanks = {}) { value.append(3, '\0'); }
    template <std::size_t N> void Reserved(engine::ReservedBytes<N>&) {}
};

template <typename Record> Record WithZeroBytesBehindTexts(Record record) {
    ZeroBytesBehindTexts io;
    Fields(io, record);
    return record;
}

// A record read where nothing was ever written: every text is zero bytes.
template <typename Record> Record NeverWritten() {
    return engine::DecodeRecord<Record>(std::string(Record::kRecordLength, '\0'));
}

engine::DefaultsRecord QbraDefaults() {
    engine::DefaultsRecord d;
    d.Units = "Imperial";
    d.unitTag = "FCU-1";
    d.Basis = "AFR";
    d.Loc = "Lobby";
    d.series = "QBRA";
    d.range = "CB";
    d.Type = "Std";
    d.ps = "220V/1P/50 Hz.";
    d.Inlet = "Back";
    d.Speed = "High";
    d.CoilType = "CC";
    d.Hand = "Left";
    d.CW.totcapopt = "LWT";
    d.HW.totcapopt = "WFR";
    d.unit = selvane::testing::ImperialCaptions();
    return d;
}

engine::UnitRecord QbraUnit() {
    engine::UnitRecord u;
    u.Units = "Imperial";
    u.UnitMLP = "SQ";
    u.unitTag = "FCU-1";
    u.Basis = "TC";
    u.Loc = "Lobby";
    u.series = "QBRA";
    u.range = "CB";
    u.Type = "DC";
    u.ps = "220V/1P/50 Hz.";
    u.Inlet = "Back";
    u.Speed = "Medium";
    u.CoilType = "HC";
    u.Hand = "Right";
    u.FanMotor = "1 / 1";
    u.CW.totcapopt = "WFR";
    u.HW.totcapopt = "WFR";
    u.noman = "QBRA 04 DC CB";
    u.model = "04";
    u.unit = selvane::testing::ImperialCaptions();
    return u;
}

// Every text the unit windows take from the record for their controls.
std::vector<std::string> Shown(const std::vector<PanelAssignment>& assignments, const PanelCaptions& captions,
                               const GridRow& row) {
    std::vector<std::string> texts;
    for (const PanelAssignment& assignment : assignments) {
        texts.push_back(assignment.text);
    }
    texts.insert(texts.end(),
                 {captions.airFlow, captions.altitude, captions.temperature, captions.capacity,
                  captions.waterFlow, captions.pressureDrop, captions.heatingPressureDrop, captions.esp});
    texts.insert(texts.end(), row.begin(), row.end());
    return texts;
}

void ExpectNoZeroByte(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find('\0'), std::string::npos) << "shown with zero bytes: \"" << text << "\"";
    }
}

// What the control shows once every assignment is made: the text of its last one.
std::string TextOf(const std::vector<PanelAssignment>& assignments, const std::string& control) {
    for (auto assignment = assignments.rbegin(); assignment != assignments.rend(); ++assignment) {
        if (assignment->control == control) {
            return assignment->text;
        }
    }
    return "(none)";
}

} // namespace

TEST(ShownRecordTextsTest, DefaultsNeverWrittenShowNothing) {
    engine::DefaultsRecord defaults = NeverWritten<engine::DefaultsRecord>();
    defaults.Units = "Imperial"; // a record without a unit system is passed over
    for (const UnitWindowVariant& variant : {kSingleUnitWindow, kMultiUnitWindow}) {
        const std::vector<PanelAssignment> assignments = DefaultsAssignments(defaults, variant);
        ExpectNoZeroByte(Shown(assignments, DefaultsCaptions(defaults.unit), CaptionRow(defaults.unit)));
        EXPECT_EQ(TextOf(assignments, "txtUnitTag"), "");
        EXPECT_EQ(TextOf(assignments, "cboHand"), "");
    }
}

TEST(ShownRecordTextsTest, DefaultsFollowedByZeroBytesShowTheirTexts) {
    const engine::DefaultsRecord defaults = WithZeroBytesBehindTexts(QbraDefaults());
    EXPECT_TRUE(HasUnitSystem(defaults));
    const std::vector<PanelAssignment> assignments = DefaultsAssignments(defaults, kSingleUnitWindow);
    ExpectNoZeroByte(Shown(assignments, DefaultsCaptions(defaults.unit), CaptionRow(defaults.unit)));
    // What the windows show is what the record shows without its zero bytes.
    EXPECT_EQ(assignments, DefaultsAssignments(QbraDefaults(), kSingleUnitWindow));
    EXPECT_EQ(DefaultsCaptions(defaults.unit), DefaultsCaptions(QbraDefaults().unit));
}

TEST(ShownRecordTextsTest, UnitNeverWrittenShowsNothing) {
    const engine::UnitRecord unit = NeverWritten<engine::UnitRecord>();
    for (const UnitWindowVariant& variant : {kSingleUnitWindow, kMultiUnitWindow}) {
        const std::vector<PanelAssignment> assignments = ShowUnitAssignments(unit, variant);
        ExpectNoZeroByte(Shown(assignments, ShownUnitCaptions(unit.unit), UnitRow(unit)));
        EXPECT_EQ(TextOf(assignments, "txtUnitTag"), "");
    }
    EXPECT_EQ(PriceCell(unit.UnitMLP), "");
    EXPECT_FALSE(UnitListRowOf(unit, 1).has_value());
}

TEST(ShownRecordTextsTest, UnitFollowedByZeroBytesShowsItsTexts) {
    const engine::UnitRecord unit = WithZeroBytesBehindTexts(QbraUnit());
    const std::vector<PanelAssignment> assignments = ShowUnitAssignments(unit, kSingleUnitWindow);
    ExpectNoZeroByte(Shown(assignments, ShownUnitCaptions(unit.unit), UnitRow(unit)));
    EXPECT_EQ(assignments, ShowUnitAssignments(QbraUnit(), kSingleUnitWindow));
    EXPECT_EQ(UnitRow(unit), UnitRow(QbraUnit()));
    const std::optional<UnitListRow> listed = UnitListRowOf(unit, 1);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->cells, UnitListRowOf(QbraUnit(), 1)->cells);
    EXPECT_EQ(listed->cells[10], "SQ");
}

TEST(ShownRecordTextsTest, TypedTextsKeepTheBlanksTheyBeginWith) {
    struct Case {
        std::string tag, place;           // as typed and stored
        std::string shownTag, shownPlace; // in the boxes
    };
    const Case cases[] = {
        {"  T5", "  Lobby", "  T5", "  Lobby"},
        {"T5", "Lobby", "T5", "Lobby"},
        {" A", "Hall 2  ", " A", "Hall 2"},
        {"FCU-1", "", "FCU-1", ""},
        {"  ", " ", "", ""},
    };
    for (const Case& c : cases) {
        engine::UnitRecord unit = QbraUnit();
        unit.unitTag = c.tag;
        unit.Loc = c.place;
        const engine::RecordBytes bytes = engine::EncodeRecord(unit);
        const auto read = engine::DecodeRecord<engine::UnitRecord>(bytes);
        const std::vector<PanelAssignment> assignments = ShowUnitAssignments(read, kSingleUnitWindow);
        EXPECT_EQ(TextOf(assignments, "txtUnitTag"), c.shownTag) << c.tag;
        EXPECT_EQ(TextOf(assignments, "txtUnitLoc"), c.shownPlace) << c.place;
        // Written back from the boxes unchanged, the record keeps its bytes.
        engine::UnitRecord again = read;
        again.unitTag = BoxTextToStore(c.shownTag, engine::UnitRecord::kUnitTagWidth);
        again.Loc = BoxTextToStore(c.shownPlace, engine::UnitRecord::kLocationWidth);
        EXPECT_EQ(engine::EncodeRecord(again), bytes) << '"' << c.tag << "\", \"" << c.place << '"';
    }
}
