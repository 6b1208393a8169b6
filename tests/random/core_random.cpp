// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// core_random.cpp: seeded random play at the rules' handlers; see PlayMain.h for its options.
#include "CorePlay.h"
#include "PlayMain.h"

int main(int argc, char** argv)
{
    const PlayOptions options = ParsePlayOptions(argc, argv);
    return RunPlay<CorePlay, CoreGenerator, CoreEvent>("core_random", options);
}
