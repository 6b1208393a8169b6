// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// narrator_test.cpp: what a screen reader says after each handler of real games, word for word:
// the shots in the order they fell, a ship placed, a turn, the board opening, a new game, and
// nothing at all for what changes only the preview; the cells' names and the column letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FleetRules.h"
#include "Game.h"
#include "Narrator.h"
#include "ScriptedRandom.h"
#include "TestHelpers.h"
#include "Words.h"

namespace {

// The rules' view that shows nothing but tells the narrator each cell painted, as the window's
// painting does.
class PaintedView final : public GameView {
public:
    explicit PaintedView(Narrator& narrator) : narrator_(narrator) {}

    void SetBrushColor(Side, TColor) override {}
    void SetPenColor(Side, TColor) override {}
    void FillCell(Side side, int x, int y) override { narrator_.Painted(side, x, y); }
    void DotCell(Side side, int x, int y) override { narrator_.Painted(side, x, y); }
    void CrossCell(Side side, int x, int y) override { narrator_.Painted(side, x, y); }
    void SetHeight(Control, int) override {}
    void SetWidth(Control, int) override {}
    void SetCaption(Control, const std::string&) override {}
    void ShowMessage(const std::string&) override {}

private:
    Narrator& narrator_;
};

// A game from start-up: the computer's fleet known (rows 1 to 7), the player's the legal fleet.
class Narrated : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.FormCreate();
        ASSERT_EQ(narrator.Take(), "");
    }

    std::string Press(Cell cell, TMouseButton button = TMouseButton::mbLeft)
    {
        game.nash(button, CellMiddle(cell.x), CellMiddle(cell.y));
        return narrator.Take();
    }

    std::string Move(Cell cell)
    {
        game.rastkor(CellMiddle(cell.x), CellMiddle(cell.y));
        return narrator.Take();
    }

    std::string Fire(Cell cell)
    {
        game.vistrel(CellMiddle(cell.x), CellMiddle(cell.y));
        return narrator.Take();
    }

    void PlaceFleet()
    {
        for (const Ship& ship : LegalFleet) {
            Press({ship.x, ship.y});
        }
    }

    // The computer's next shots, as the cells it draws.
    void ComputerWillShoot(const std::vector<Cell>& cells)
    {
        for (const Cell c : cells) {
            random.Append({c.x - 1, c.y - 1});
        }
    }

    GameState s;
    Narrator narrator{s};
    PaintedView view{narrator};
    ScriptedRandom random{KnownFleetDraws()};
    Game game{s, view, random};
};

}  // namespace

// A move wipes the board and paints the preview again: only the preview changes, and the preview
// is not told. A press where no ship fits changes nothing.
TEST_F(Narrated, MovesAndPressesThatChangeNothingSayNothing)
{
    EXPECT_EQ(Move({3, 3}), "");
    EXPECT_EQ(Move({4, 3}), "");
    EXPECT_EQ(Move({10, 10}), "");
    EXPECT_EQ(Press({8, 1}), "");  // a four-deck from column 8 runs off the board
    Press({1, 1});
    EXPECT_EQ(Press({2, 2}), "");  // touches the four-deck at a corner
    EXPECT_EQ(Move({2, 2}), "");
}

// A right press turns the next ship, and says which way it now lies.
TEST_F(Narrated, ATurnSaysWhichWayTheShipLies)
{
    EXPECT_EQ(Press({5, 5}, TMouseButton::mbRight), "Поворот: по вертикали.");
    EXPECT_EQ(Move({6, 6}), "");
    EXPECT_EQ(Press({6, 6}, TMouseButton::mbRight), "Поворот: по горизонтали.");
}

// Each ship placed is told by its end decks, with how many are left; the tenth opens the
// computer's board.
TEST_F(Narrated, EachShipPlacedSaysWhereAndHowManyAreLeft)
{
    const std::vector<std::string> said = {
        "Корабль: А1–Г1, осталось 9.",
        "Корабль: Е1–З1, осталось 8.",
        "Корабль: А3–В3, осталось 7.",
        "Корабль: Д3–Е3, осталось 6.",
        "Корабль: З3–И3, осталось 5.",
        "Корабль: А5–Б5, осталось 4.",
        "Корабль: Г5, осталось 3.",
        "Корабль: Е5, осталось 2.",
        "Корабль: З5, осталось 1.",
        "Корабль: К5. Все корабли расставлены. Поле компьютера открыто.",
    };
    for (std::size_t i = 0; i < said.size(); ++i) {
        const Ship& ship = LegalFleet[i];
        EXPECT_EQ(Press({ship.x, ship.y}), said[i]) << "ship " << i + 1;
    }
}

// A ship standing in a column is told from its top deck to its bottom one.
TEST_F(Narrated, AShipInAColumnIsToldTopToBottom)
{
    Press({3, 2}, TMouseButton::mbRight);
    EXPECT_EQ(Press({3, 2}), "Корабль: В2–В5, осталось 9.");
}

// A wounded deck, then the last deck: the ship sunk and the computer's count of sunk ships.
TEST_F(Narrated, HitsWoundThenSinkAndCountTheComputersLosses)
{
    PlaceFleet();
    EXPECT_EQ(Fire({1, 1}), "А1: ранен.");
    EXPECT_EQ(Fire({2, 1}), "Б1: ранен.");
    EXPECT_EQ(Fire({3, 1}), "В1: ранен.");
    EXPECT_EQ(Fire({4, 1}), "Г1: убит. Потоплено кораблей компьютера: 1 из 10.");
    EXPECT_EQ(Fire({4, 1}), "");  // shot before: ignored
}

// After the player's miss the computer's shots are told one by one in the order they fell, with
// their results; a shot at a cell it had shot before says nothing; the player's losses are
// counted.
TEST_F(Narrated, TheComputersAnswerIsToldShotByShot)
{
    PlaceFleet();
    ComputerWillShoot({{4, 5}, {2, 1}, {4, 5}, {1, 1}, {1, 10}});
    EXPECT_EQ(Fire({1, 10}), "А10: промах. Компьютер: Г5, убит; Б1, ранен; А1, ранен; А10, промах. "
                             "Потоплено ваших кораблей: 1 из 10.");
}

// A new game is told as such, not as the cells it wipes, the shot ones included.
TEST_F(Narrated, ANewGameIsToldAsOne)
{
    PlaceFleet();
    ComputerWillShoot({{1, 9}});
    Fire({1, 10});
    random.Append(KnownFleetDraws());
    narrator.NewGame();
    game.N2Click();
    EXPECT_EQ(narrator.Take(), "Новая игра.");
    EXPECT_EQ(Move({5, 5}), "");
    EXPECT_EQ(Press({1, 1}), "Корабль: А1–Г1, осталось 9.");
}

// What was noticed before a rebase is not told after it.
TEST_F(Narrated, ARebaseForgetsWhatWasNotTold)
{
    Press({1, 1});
    game.nash(TMouseButton::mbLeft, CellMiddle(6), CellMiddle(1));
    narrator.Rebase();
    EXPECT_EQ(narrator.Take(), "");
    EXPECT_EQ(Press({1, 3}), "Корабль: А3–В3, осталось 7.");
}

// A cell's name is its label and what it shows to the reader of its board: the player sees the
// ships, the computer's board only its shots; the preview under the pointer reads as the water
// it covers.
TEST_F(Narrated, CellsAreNamedWithWhatTheyShow)
{
    Move({5, 5});
    EXPECT_EQ(narrator.CellName(Side::Player, 5, 5), "Д5, пусто");
    PlaceFleet();
    EXPECT_EQ(narrator.CellName(Side::Player, 1, 1), "А1, корабль");
    EXPECT_EQ(narrator.CellName(Side::Player, 1, 2), "А2, пусто");
    EXPECT_EQ(narrator.CellName(Side::Computer, 1, 1), "А1, неизвестно");
    Fire({1, 1});
    ComputerWillShoot({{1, 1}, {5, 10}});
    Fire({10, 10});
    EXPECT_EQ(narrator.CellName(Side::Player, 1, 1), "А1, ранен");
    EXPECT_EQ(narrator.CellName(Side::Player, 5, 10), "Д10, промах");
    EXPECT_EQ(narrator.CellName(Side::Computer, 1, 1), "А1, ранен");
    EXPECT_EQ(narrator.CellName(Side::Computer, 10, 10), "К10, промах");
    EXPECT_EQ(narrator.CellName(Side::Computer, 5, 7), "Д7, неизвестно");
}

// The letters stand in the order of the columns, Й left out, as the labels show them.
TEST(Words, ColumnsAreLetteredAsTheLabelsShowThem)
{
    const std::vector<std::string> letters = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К"};
    for (int x = 1; x <= 10; ++x) {
        EXPECT_EQ(ColumnLetter(x), letters[static_cast<std::size_t>(x - 1)]) << "column " << x;
    }
    EXPECT_EQ(ColumnLetter(0), "");
    EXPECT_EQ(ColumnLetter(11), "");
    EXPECT_EQ(CellWords(10, 10), "К10");
    EXPECT_EQ(CellWords(1, 1), "А1");
}
