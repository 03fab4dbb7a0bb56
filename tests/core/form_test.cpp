// The window's design table: what the front ends rely on when they build from it.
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
             "\"buttonPicture\":[335,800],\"buttonFrame\":2,",
             "\"hint\":{\"maximumWidth\":260,\"gap\":2},\"controls\":[{",
             "{\"name\":\"try\",\"kind\":\"text\",\"place\":[9120,240,615,375],"
             "\"back\":[224,224,224],\"box\":1}",
             "{\"name\":\"cmd_translasi\",\"kind\":\"picture-button\",\"caption\":\"Translasi\","
             "\"place\":[9840,240,975,375],\"back\":[128,255,255],\"command\":0,\"reads\":[0,1]}",
             "{\"name\":\"Option2\",\"kind\":\"option\",\"caption\":\"Y\"" })
        EXPECT_NE(json.find(part), std::string::npos) << part;
    EXPECT_EQ(json.back(), '}');
}

} // namespace
