// The window's design table: what the front ends rely on when they build from it.
#include "case_name.h"
#include "form/command.h"
#include "form/design.h"
#include "form/form_json.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace rotasi;

namespace {

TEST(Design, EveryBoxOptionAndCommandOnceInTabOrder)
{
    std::set<Box> boxes;
    std::set<Option> options;
    std::set<Command> commands;
    std::set<std::string> names;
    for (const Control& control : designControls()) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        if (control.box) {
            EXPECT_TRUE(boxes.insert(*control.box).second) << control.name;
        }
        if (control.option) {
            EXPECT_TRUE(options.insert(*control.option).second) << control.name;
        }
        if (control.command) {
            EXPECT_TRUE(commands.insert(*control.command).second) << control.name;
        }
    }
    EXPECT_EQ(boxes.size(), kBoxCount);
    EXPECT_EQ(options.size(), kOptionCount);
    EXPECT_EQ(commands.size(), 6u);
    EXPECT_EQ(std::string(designControls().front().name), "cmd_translasi");
    EXPECT_EQ(designControls().back().kind, ControlKind::Label);
}

// A command button reads exactly the boxes that stand in its row of the panel.
TEST(Design, EachCommandReadsTheBoxesOfItsRow)
{
    for (const Control& button : designControls()) {
        if (!button.command) continue;
        std::set<Box> inRow;
        for (const Control& box : designControls()) {
            if (box.box && box.place.top == button.place.top) inRow.insert(*box.box);
        }
        const auto read = commandBoxes(*button.command);
        EXPECT_EQ(std::set<Box>(read.begin(), read.end()), inRow) << button.name;
    }
}

TEST(Design, EveryControlInsideTheClientAreaOnWholePixels)
{
    for (const Control& control : designControls()) {
        const Place& place = control.place;
        EXPECT_GE(place.left, 0) << control.name;
        EXPECT_GE(place.top, 0) << control.name;
        EXPECT_LE(place.left + place.width, kClientSize.width) << control.name;
        EXPECT_LE(place.top + place.height, kClientSize.height) << control.name;
        for (const int twips : { place.left, place.top, place.width, place.height })
            EXPECT_EQ(twips % kTwipsPerPixel, 0) << control.name;
    }
}

// The page builds from this text: its keys, and one control as the page reads it.
TEST(FormJson, SizesPicturesAndControls)
{
    const std::string json = formJson(designControls());
    for (const char* part : { "{\"twipsPerPixel\":15,\"client\":[11025,6420],",
             "\"background\":[11775,7995],\"backgroundPicture\":[1600,1200],",
             "\"backgroundFiles\":[{\"pixelRatio\":1,\"size\":[785,533],\"decodeEighths\":4},"
             "{\"pixelRatio\":2,\"size\":[1570,1066],\"decodeEighths\":8}],",
             "\"buttonPicture\":[335,800],\"buttonFrame\":2,",
             "\"hint\":{\"maximumWidth\":260,\"gap\":2},",
             "\"guide\":{\"colour\":[0,64,224],\"dash\":6,\"gap\":4,\"centreMark\":4},"
             "\"controls\":[{",
             "{\"name\":\"try\",\"kind\":\"text\",\"place\":[9120,240,615,375],"
             "\"back\":[224,224,224],\"box\":1}",
             "{\"name\":\"cmd_translasi\",\"kind\":\"picture-button\",\"caption\":\"Translasi\","
             "\"place\":[9840,240,975,375],\"back\":[128,255,255],\"command\":0,\"reads\":[0,1]}",
             "{\"name\":\"Option2\",\"kind\":\"option\",\"caption\":\"Y\"" })
        EXPECT_NE(json.find(part), std::string::npos) << part;
    EXPECT_EQ(json.back(), '}');
}

// The eighths a stored picture is decoded at, for the window and the page's build alike:
// the fewest that still cover the shown size both ways, at most eight.
struct EighthsCase {
    const char* name;
    Size stored;
    Size shown;
    int eighths;
};

class DecodeEighths : public testing::TestWithParam<EighthsCase> { };

TEST_P(DecodeEighths, FewestThatCoverTheShownSize)
{
    const EighthsCase& row = GetParam();
    EXPECT_EQ(decodeEighths(row.stored, row.shown), row.eighths);
}

INSTANTIATE_TEST_SUITE_P(Pictures, DecodeEighths,
    testing::Values(EighthsCase { "BackgroundAsShown", { 1600, 1200 }, { 785, 533 }, 4 },
        EighthsCase { "BackgroundAt150Percent", { 1600, 1200 }, { 1178, 800 }, 6 },
        EighthsCase { "BackgroundAt200Percent", { 1600, 1200 }, { 1570, 1066 }, 8 },
        EighthsCase { "ExactlyFourEighths", { 1600, 1200 }, { 800, 600 }, 4 },
        EighthsCase { "JustUnderFourEighths", { 1600, 1200 }, { 799, 599 }, 4 },
        EighthsCase { "JustOverFourEighthsInWidth", { 1600, 1200 }, { 801, 600 }, 5 },
        EighthsCase { "JustOverFourEighthsInHeight", { 1600, 1200 }, { 800, 601 }, 5 },
        EighthsCase { "TheTallerSideDecides", { 1600, 1200 }, { 200, 1000 }, 7 },
        EighthsCase { "ExactlyOneEighth", { 1600, 1200 }, { 200, 150 }, 1 },
        EighthsCase { "SmallerThanOneEighth", { 1600, 1200 }, { 1, 1 }, 1 },
        EighthsCase { "AsStored", { 1600, 1200 }, { 1600, 1200 }, 8 },
        EighthsCase { "LargerThanThePicture", { 1600, 1200 }, { 3200, 2400 }, 8 },
        EighthsCase { "WiderThanThePictureOnly", { 1600, 1200 }, { 1601, 10 }, 8 },
        EighthsCase { "StoredNotInWholeEighths", { 335, 800 }, { 42, 100 }, 2 },
        EighthsCase { "StoredNotInWholeEighthsJustCovered", { 335, 800 }, { 41, 100 }, 1 },
        EighthsCase { "EmptyMeansAsStored", { 1600, 1200 }, { 0, 0 }, 8 }),
    CaseName());

} // namespace
