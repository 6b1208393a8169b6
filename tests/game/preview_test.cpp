// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// preview_test.cpp: the ship shown under the pointer, and its turn by a right press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"

namespace {

class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        random.Append(KnownFleetDraws(0));
        game.FormCreate();
        view.Forget();
    }

    void Move(int x, int y) { game.rastkor(CellMiddle(x), CellMiddle(y)); }
    void RightPress(int x, int y)
    {
        game.nash(TMouseButton::mbRight, CellMiddle(x), CellMiddle(y));
    }

    void PutShips(const std::vector<Cell>& cells)
    {
        for (const Cell c : cells) {
            s.PlayerBoard.set(c.x, c.y, CellShip);
        }
    }

    // The marked cells of the whole storage, margin included, in x-then-y order.
    std::string Marks() const
    {
        std::vector<Cell> cells;
        for (int x = 1; x <= BoardStorage; ++x) {
            for (int y = 1; y <= BoardStorage; ++y) {
                if (s.PlayerBoard.at(x, y) == CellMark) {
                    cells.push_back({x, y});
                }
            }
        }
        return Describe(cells);
    }

    // A clearing pass: the colour set once, then a fill on every cell that holds none of `kept`.
    std::vector<std::string> Clearing(const std::string& colour,
                                      const std::vector<CellCode>& kept) const
    {
        std::vector<std::string> calls{"brush Player " + colour};
        ForEachPlayingCell([&](int x, int y) {
            if (std::find(kept.begin(), kept.end(), s.PlayerBoard.at(x, y)) == kept.end()) {
                calls.push_back("fill Player " + CellName(x, y));
            }
        });
        return calls;
    }

    // Painting of the preview: the colour set before each of its cells.
    static std::vector<std::string> PreviewPaint(const std::string& colour,
                                                 const std::vector<Cell>& cells)
    {
        std::vector<std::string> calls;
        for (const Cell c : cells) {
            calls.push_back("brush Player " + colour);
            calls.push_back("fill Player " + CellName(c.x, c.y));
        }
        return calls;
    }

    GameState s;
    RecordingView view;
    ScriptedRandom random;
    Game game{s, view, random};
};

// The first move of a game wipes the white grid blue and shows the four-deck ship across, in red.
TEST_F(Preview, FirstMoveShowsTheFourDeckShipInRed)
{
    Move(3, 5);

    const std::vector<Cell> ship{{3, 5}, {4, 5}, {5, 5}, {6, 5}};
    EXPECT_EQ(Marks(), Describe(ship));
    // The clearing ran before the marks: every cell of the board was filled blue.
    std::vector<std::string> expected{"brush Player clBlue"};
    ForEachPlayingCell([&](int x, int y) { expected.push_back("fill Player " + CellName(x, y)); });
    for (const std::string& call : PreviewPaint("clRed", ship)) {
        expected.push_back(call);
    }
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view.Look(PlayerCanvas, 4, 5), "fill clRed");
    EXPECT_EQ(view.Look(PlayerCanvas, 7, 5), "fill clBlue");
    EXPECT_EQ(view.Brush(PlayerCanvas), clRed);
}

struct ShapeCase {
    const char* name;
    int stage;
    bool vertical;
    Cell pointer;
    std::vector<Cell> marks;    // in x-then-y order, margin included
    std::vector<Cell> painted;  // the marks on the board
    const char* colour;
};

// Failures name the case, not its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PreviewShape : public Preview, public ::testing::WithParamInterface<ShapeCase> {};

// The preview marks its length from the pointer in its orientation, past the edge too, and paints
// only the board's part.
TEST_P(PreviewShape, MarksTheShipAndPaintsItsPartOnTheBoard)
{
    const ShapeCase& c = GetParam();
    s.ShipStage = c.stage;
    s.Vertical = c.vertical;

    Move(c.pointer.x, c.pointer.y);

    EXPECT_EQ(Marks(), Describe(c.marks));
    std::vector<std::string> expected{"brush Player clBlue"};
    ForEachPlayingCell([&](int x, int y) { expected.push_back("fill Player " + CellName(x, y)); });
    for (const std::string& call : PreviewPaint(c.colour, c.painted)) {
        expected.push_back(call);
    }
    EXPECT_EQ(view.log, expected);
}

constexpr bool H = false;
constexpr bool V = true;

INSTANTIATE_TEST_SUITE_P(
    Shapes, PreviewShape,
    ::testing::Values(
        ShapeCase{"FourAcrossFromColumn9",
                  3,
                  H,
                  {9, 5},
                  {{9, 5}, {10, 5}, {11, 5}, {12, 5}},
                  {{9, 5}, {10, 5}},
                  "clRed"},
        ShapeCase{"FourDownFromRow8",
                  3,
                  V,
                  {4, 8},
                  {{4, 8}, {4, 9}, {4, 10}, {4, 11}},
                  {{4, 8}, {4, 9}, {4, 10}},
                  "clYellow"},
        ShapeCase{"FourAcrossFromTheCorner",
                  3,
                  H,
                  {10, 10},
                  {{10, 10}, {11, 10}, {12, 10}, {13, 10}},
                  {{10, 10}},
                  "clRed"},
        ShapeCase{"FourDownFromTheCorner",
                  3,
                  V,
                  {10, 10},
                  {{10, 10}, {10, 11}, {10, 12}, {10, 13}},
                  {{10, 10}},
                  "clYellow"},
        ShapeCase{"ThreeAcrossFromColumn10",
                  2,
                  H,
                  {10, 1},
                  {{10, 1}, {11, 1}, {12, 1}},
                  {{10, 1}},
                  "clRed"},
        ShapeCase{"ThreeDownFromRow1",
                  2,
                  V,
                  {1, 1},
                  {{1, 1}, {1, 2}, {1, 3}},
                  {{1, 1}, {1, 2}, {1, 3}},
                  "clYellow"},
        ShapeCase{"TwoAcross", 1, H, {5, 5}, {{5, 5}, {6, 5}}, {{5, 5}, {6, 5}}, "clRed"},
        ShapeCase{"TwoDownFromRow10", 1, V, {7, 10}, {{7, 10}, {7, 11}}, {{7, 10}}, "clYellow"},
        ShapeCase{"OneAcross", 0, H, {1, 1}, {{1, 1}}, {{1, 1}}, "clRed"},
        ShapeCase{"OneDown", 0, V, {10, 10}, {{10, 10}}, {{10, 10}}, "clYellow"}),
    [](const auto& p) { return std::string(p.param.name); });

// With a ship among the previewed cells nothing is marked; the cleared cells are blue and ships are
// not painted.
TEST_F(Preview, NoPreviewOverAShip)
{
    s.ShipStage = 2;
    PutShips({{5, 5}});

    for (const Cell pointer : {Cell{3, 5}, Cell{5, 5}, Cell{5, 3}}) {
        s.Vertical = pointer.x == 5 && pointer.y == 3;
        view.Forget();
        Move(pointer.x, pointer.y);

        SCOPED_TRACE("pointer " + CellName(pointer.x, pointer.y));
        EXPECT_EQ(Marks(), "");
        EXPECT_EQ(view.log, Clearing("clBlue", {CellShip}));
        EXPECT_EQ(view.Brush(PlayerCanvas), clBlue);
    }
}

// Next to a ship the preview shows, though a press there would be refused.
TEST_F(Preview, PreviewShowsBesideAShip)
{
    s.ShipStage = 2;
    PutShips({{5, 5}});

    Move(6, 6);

    EXPECT_EQ(Marks(), "(6,6)(7,6)(8,6)");
    EXPECT_EQ(view.Look(PlayerCanvas, 6, 6), "fill clRed");
}

// The next move wipes the old preview blue and leaves the ships as they are, in state and on
// screen.
TEST_F(Preview, MovingRebuildsThePreview)
{
    game.nash(TMouseButton::mbLeft, CellMiddle(1),
              CellMiddle(10));  // the four-deck ship on (1,10)..(4,10)
    Move(3, 3);
    view.Forget();
    const std::vector<std::string> expected =
        Joined({Clearing("clBlue", {CellShip}), PreviewPaint("clRed", {{6, 7}, {7, 7}, {8, 7}})});

    Move(6, 7);

    EXPECT_EQ(Marks(), "(6,7)(7,7)(8,7)");
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view.Look(PlayerCanvas, 3, 3), "fill clBlue");
    EXPECT_EQ(view.Look(PlayerCanvas, 2, 10), "fill clGray");
    EXPECT_EQ(s.PlayerBoard.at(2, 10), CellShip);
}

// Marks past the edge stay in the margin through later moves, and no move paints them.
TEST_F(Preview, MarginMarksStayAndAreNeverPainted)
{
    Move(9, 5);
    Move(1, 1);
    s.Vertical = true;
    Move(3, 9);
    Move(5, 5);

    EXPECT_EQ(Marks(), "(3,11)(3,12)(5,5)(5,6)(5,7)(5,8)(11,5)(12,5)");
    for (const Paint& p : view.paints) {
        EXPECT_TRUE(Board::InPlayingArea(p.x, p.y));
    }
}

// A right press turns the ship, flashes the board green with the turned ship yellow and the ships
// grey; the next move restores blue.
TEST_F(Preview, RightPressTurnsAndFlashesGreen)
{
    game.nash(TMouseButton::mbLeft, CellMiddle(1),
              CellMiddle(10));  // the four-deck ship on (1,10)..(4,10)
    Move(6, 3);
    view.Forget();

    RightPress(6, 3);

    const std::vector<Cell> fleet{{1, 10}, {2, 10}, {3, 10}, {4, 10}};
    EXPECT_TRUE(s.Vertical);
    EXPECT_EQ(Marks(), "(6,3)(6,4)(6,5)");
    std::vector<std::string> expected{"brush Player clGreen"};
    ForEachPlayingCell([&](int x, int y) {
        if (y != 10 || x > 4) {
            expected.push_back("fill Player " + CellName(x, y));
        }
    });
    for (const auto& part :
         {PreviewPaint("clYellow", {{6, 3}, {6, 4}, {6, 5}}), PreviewPaint("clGray", fleet)}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(view.Look(PlayerCanvas, 1, 1), "fill clGreen");
    EXPECT_EQ(view.Look(PlayerCanvas, 6, 4), "fill clYellow");
    EXPECT_EQ(view.Look(PlayerCanvas, 2, 10), "fill clGray");
    EXPECT_EQ(s.ShipStage, 2) << "a turn places nothing";

    Move(6, 3);

    EXPECT_EQ(view.Look(PlayerCanvas, 1, 1), "fill clBlue");
    EXPECT_EQ(view.Look(PlayerCanvas, 6, 4), "fill clYellow");
    EXPECT_EQ(view.Look(PlayerCanvas, 2, 10), "fill clGray");
}

// Two right presses restore the orientation; the ship stays yellow until the move makes it red
// again.
TEST_F(Preview, TwoRightPressesRestoreTheOrientation)
{
    Move(6, 3);
    RightPress(6, 3);
    view.Forget();

    RightPress(6, 3);

    EXPECT_FALSE(s.Vertical);
    EXPECT_EQ(Marks(), "(6,3)(7,3)(8,3)(9,3)");
    for (const int x : {6, 7, 8, 9}) {
        EXPECT_EQ(view.Look(PlayerCanvas, x, 3), "fill clYellow") << "column " << x;
    }
    EXPECT_EQ(view.Look(PlayerCanvas, 6, 4), "fill clGreen");

    Move(6, 3);

    for (const int x : {6, 7, 8, 9}) {
        EXPECT_EQ(view.Look(PlayerCanvas, x, 3), "fill clRed") << "column " << x;
    }
}

// A right press whose turned ship would cover a ship shows the green board and the grey ships, no
// preview.
TEST_F(Preview, RightPressOntoAShipShowsNoPreview)
{
    game.nash(TMouseButton::mbLeft, CellMiddle(1),
              CellMiddle(10));  // the four-deck ship on (1,10)..(4,10)
    Move(1, 8);
    view.Forget();

    RightPress(1, 8);

    EXPECT_EQ(Marks(), "");
    std::vector<std::string> expected = Clearing("clGreen", {CellShip});
    const auto grey = PreviewPaint("clGray", {{1, 10}, {2, 10}, {3, 10}, {4, 10}});
    expected.insert(expected.end(), grey.begin(), grey.end());
    EXPECT_EQ(view.log, expected);
}

// In the battle phase a move wipes water and stray marks blue, marks nothing, and leaves ships and
// shots alone.
TEST_F(Preview, BattlePhaseMovesOnlyWipeTheWater)
{
    s.ShipStage = -1;
    PutShips({{1, 1}, {2, 1}, {5, 5}});
    s.PlayerBoard.set(2, 1, CellHit);
    s.PlayerBoard.set(7, 7, CellMiss);
    s.PlayerBoard.set(9, 9, CellMark);
    s.PlayerBoard.set(12, 4, CellMark);
    Board expected = s.PlayerBoard;
    expected.set(9, 9, CellEmpty);
    const std::vector<std::string> clearing = [&] {
        std::vector<std::string> calls{"brush Player clBlue"};
        ForEachPlayingCell([&](int x, int y) {
            const CellCode code = s.PlayerBoard.at(x, y);
            if (code != CellShip && code != CellHit && code != CellMiss) {
                calls.push_back("fill Player " + CellName(x, y));
            }
        });
        return calls;
    }();

    Move(1, 1);
    EXPECT_EQ(view.log, clearing);
    view.Forget();
    Move(7, 7);

    EXPECT_EQ(s.PlayerBoard, expected);
    EXPECT_EQ(view.log, clearing);
    EXPECT_EQ(view.Brush(PlayerCanvas), clBlue);
}

// A move off the image, as a drag delivers it, still wipes the board but marks nothing anywhere.
TEST_F(Preview, MovesOffTheImageMarkNothing)
{
    const std::pair<int, int> positions[] = {{-1, 50},   {50, -19},     {-25, 50},
                                             {50, -25},  {210, 50},     {50, 210},
                                             {270, 270}, {-5000, 5000}, {5000, -5000}};
    for (const auto& [px, py] : positions) {
        view.Forget();
        game.rastkor(px, py);

        SCOPED_TRACE("pixel " + CellName(px, py));
        EXPECT_EQ(s.PlayerBoard, Board{});
        EXPECT_EQ(view.log, Clearing("clBlue", {}));
    }
}

}  // namespace
