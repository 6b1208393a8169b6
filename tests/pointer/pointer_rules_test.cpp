// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pointer_rules_test.cpp: the mouse model without Qt, fed sequences of window events: what each
// board image receives, and who holds the pointer afterwards.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PointerRules.h"

namespace {

constexpr Buttons L = LeftButton;
constexpr Buttons R = RightButton;
constexpr Buttons M = MiddleButton;

// The window's two images where the main window has them, the computer's only in the battle.
struct Layout {
    ImageArea image1{22, 32, 200, 200};
    ImageArea image2{263, 32, 0, 0};
};

// Runs a script of steps, one per ';':
//   "move I1 5,5"        a move the window system reported
//   "qtmove I1 5,5"      a move it did not vouch for: Qt's own, or one it cannot tell
//   "press L I1 5,5"     and "release L I1 5,5"; buttons L, R, M
//   "lost L"             the left button came up over another window: no event here
//   "flush", "hide I2", "show I2"
// Places are I1, I2 (relative to the image, wherever it is) or W (the window). A step may end in
// "@N" to give it the time N; otherwise each step has a time of its own. Deliveries come back
// as "move I1 5,5; press I1 L 5,5".
class Script {
public:
    Script()
        : rules_(
              [this](Side side) { return side == Side::Player ? layout_.image1 : layout_.image2; })
    {
    }

    void Battle() { layout_.image2.width = layout_.image2.height = 200; }

    std::string Run(const std::string& script)
    {
        std::stringstream steps(script);
        std::string step;
        while (std::getline(steps, step, ';')) {
            Step(step);
        }
        return Joined();
    }

    Holder holder() const { return rules_.holder(); }

private:
    void Step(const std::string& text)
    {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string w; in >> w;) {
            words.push_back(w);
        }
        if (words.empty()) {
            return;
        }
        ++clock_;
        PointerInput input;
        input.time = clock_;
        if (words.back()[0] == '@') {
            input.time = std::stoull(words.back().substr(1));
            words.pop_back();
        }
        const std::string& verb = words[0];
        if (verb == "hide" || verb == "show") {
            layout_.image2.width = layout_.image2.height = verb == "show" ? 200 : 0;
            return;
        }
        if (verb == "lost") {
            held_ &= ~ButtonOf(words[1]);
            return;
        }
        if (verb == "flush") {
            Deliver(rules_.Handle(input));
            return;
        }
        const bool move = verb == "move" || verb == "qtmove";
        const std::size_t place = move ? 1 : 2;
        input.at = At(words[place], words[place + 1]);
        input.globalX = input.at.x + 0.5;
        input.globalY = input.at.y + 0.5;
        input.heldBefore = held_;
        if (move) {
            input.kind = PointerInput::Kind::Move;
            input.real = verb == "move";
        } else {
            input.button = ButtonOf(words[1]);
            input.kind = verb == "press" ? PointerInput::Kind::Press : PointerInput::Kind::Release;
            held_ = verb == "press" ? held_ | input.button : held_ & ~input.button;
        }
        Deliver(rules_.Handle(input));
    }

    PixelPoint At(const std::string& place, const std::string& xy) const
    {
        const std::size_t comma = xy.find(',');
        const PixelPoint p{std::stoi(xy.substr(0, comma)), std::stoi(xy.substr(comma + 1))};
        const ImageArea& image = place == "I1" ? layout_.image1 : layout_.image2;
        return place == "W" ? p : PixelPoint{image.left + p.x, image.top + p.y};
    }

    static Buttons ButtonOf(const std::string& name)
    {
        return name == "L" ? L : name == "R" ? R : M;
    }

    static std::string ButtonName(Buttons b) { return b == L ? "L" : b == R ? "R" : "M"; }

    void Deliver(const Deliveries& deliveries)
    {
        for (const Delivery& d : deliveries) {
            std::string text = d.kind == Delivery::Kind::Move ? "move " : "press ";
            text += d.side == Side::Player ? "I1" : "I2";
            if (d.kind == Delivery::Kind::Press) {
                text.append(" ").append(ButtonName(d.button));
            }
            got_.push_back(text + " " + std::to_string(d.at.x) + "," + std::to_string(d.at.y));
        }
    }

    std::string Joined() const
    {
        std::string all;
        for (const std::string& g : got_) {
            all.append(all.empty() ? "" : "; ").append(g);
        }
        return all;
    }

    Layout layout_;
    PointerRules rules_;
    Buttons held_ = 0;
    std::uint64_t clock_ = 1000;
    std::vector<std::string> got_;
};

struct Sequence {
    const char* name;
    bool battle;
    const char* script;
    const char* reached;
    Holder holder;  // afterwards

    friend void PrintTo(const Sequence& s, std::ostream* out) { *out << s.name; }
};

class PointerRulesRoute : public ::testing::TestWithParam<Sequence> {};

TEST_P(PointerRulesRoute, Sequence)
{
    const Sequence& s = GetParam();
    Script script;
    if (s.battle) {
        script.Battle();
    }
    EXPECT_EQ(script.Run(s.script), s.reached) << s.script;
    EXPECT_EQ(script.holder(), s.holder);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointerRulesRoute,
    ::testing::Values(
        Sequence{"MovesReachTheImageUnderThePointerEdgesIncluded", false,
                 "move I1 0,0; move I1 199,199; move I1 200,199; move I1 -1,5; move I2 5,5",
                 "move I1 0,0; move I1 199,199", Holder::LeftUp},
        Sequence{
            "ALeftPressHoldsMovesAndOtherPressesFollowFromOutside", false,
            "move I1 5,5; press L I1 5,5; move I1 -30,5; press R I1 300,-10; release R I1 300,-10;"
            "release L I1 300,-10; move I1 -20,5; move I1 60,60",
            "move I1 5,5; press I1 L 5,5; move I1 -30,5; press I1 R 300,-10; move I1 60,60",
            Holder::LeftUp},
        Sequence{"HeldLeftAcrossToTheOtherImageStaysWithTheFirst", true,
                 "press L I1 50,50; move I2 10,10; press M I2 10,10",
                 "press I1 L 50,50; move I1 251,10; press I1 M 251,10", Holder::Player},
        Sequence{"RightAndMiddleHoldNothing", true,
                 "press R I1 50,50; move I2 5,5; press M W 3,3; move W 3,3; press M I2 7,7",
                 "press I1 R 50,50; move I2 5,5; press I2 M 7,7", Holder::LeftUp},
        Sequence{"ALeftPressOffTheImagesGivesNoneOfThemAnything", true,
                 "press L W 3,3; move I1 30,30; press R I2 30,30; release R I2 30,30; release L I2 "
                 "30,30;"
                 "move I2 40,40",
                 "move I2 40,40", Holder::LeftUp},
        Sequence{"ALeftPressWhileHeldDoesNotMoveTheHold", true,
                 "press R W 3,3; press L I2 10,10; move I1 5,5", "press I2 L 10,10; move I2 -236,5",
                 Holder::Computer},
        Sequence{
            "AHolderThatLosesItsAreaLosesThePointer", true,
            "press L I2 50,50; hide I2; press R I2 50,50; move I1 10,10; show I2; move I2 60,60",
            "press I2 L 50,50; move I1 10,10; move I2 60,60", Holder::LeftUp},
        Sequence{"AnImageWithoutAreaTakesNothing", false, "move I2 100,100; press L I2 100,100", "",
                 Holder::OffBoards},
        Sequence{"AReleaseLostToAnotherWindowFreesThePointer", true,
                 "press L I1 5,5; lost L; move I2 5,5; press R I2 5,5",
                 "press I1 L 5,5; move I2 5,5; press I2 R 5,5", Holder::LeftUp},
        Sequence{"AMoveNotVouchedForGoesAtTheFlush", false, "qtmove I1 30,30; flush; flush",
                 "move I1 30,30", Holder::LeftUp},
        Sequence{"AMoveNotVouchedForGoesBeforeTheNextEvent", false,
                 "qtmove I1 30,30; move I1 40,40", "move I1 30,30; move I1 40,40", Holder::LeftUp},
        Sequence{"QtsMoveBeforeAPressIsDropped", false, "qtmove I1 30,30 @7; press L I1 30,30 @7",
                 "press I1 L 30,30", Holder::Player},
        Sequence{
            "QtsMoveBeforeAReleaseIsDropped", false,
            "move I1 10,10; press R I1 10,10; qtmove I1 90,90 @9; release R I1 90,90 @9; flush",
            "move I1 10,10; press I1 R 10,10", Holder::LeftUp},
        Sequence{"AMoveWithAnotherTimeThanThePressIsKept", false,
                 "qtmove I1 30,30 @7; press L I1 30,30 @8", "move I1 30,30; press I1 L 30,30",
                 Holder::Player},
        Sequence{"AMoveAtAnotherPlaceThanThePressIsKept", false,
                 "qtmove I1 30,30 @7; press L I1 31,30 @7", "move I1 30,30; press I1 L 31,30",
                 Holder::Player},
        Sequence{"AMoveWithOtherButtonsThanBeforeThePressIsKept", false,
                 "press R W 3,3; qtmove I1 30,30 @7; lost R; press M I1 30,30 @7",
                 "move I1 30,30; press I1 M 30,30", Holder::LeftUp},
        // The pointer moved and was pressed in the same millisecond: both reach the rules.
        Sequence{"AReportedMoveInThePressesMillisecondIsKept", false,
                 "move I1 30,30 @7; press L I1 30,30 @7", "move I1 30,30; press I1 L 30,30",
                 Holder::Player},
        // A move held back with the left button up frees the pointer before it goes.
        Sequence{"AHeldBackMoveGoesWhereTheButtonsItSawSay", true,
                 "press L I1 5,5; lost L; qtmove I2 5,5; flush", "press I1 L 5,5; move I2 5,5",
                 Holder::LeftUp}),
    [](const ::testing::TestParamInfo<Sequence>& param) { return std::string(param.param.name); });

}  // namespace
