// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// game_random.cpp: seeded random play at the rules' handlers; see PlayMain.h for its options.
#include "GamePlay.h"
#include "PlayMain.h"

int main(int argc, char** argv)
{
    const PlayOptions options = ParsePlayOptions(argc, argv);
    return RunPlay<GamePlay, GameGenerator, GameEvent>("game_random", options);
}
