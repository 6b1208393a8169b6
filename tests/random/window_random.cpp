// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// window_random.cpp: seeded random play through the real main window; see PlayMain.h.
#include <QApplication>

#include "PlayMain.h"
#include "Title.h"
#include "WindowPlay.h"

int main(int argc, char** argv)
{
    QuietOffscreenPlatform();
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(GameTitle());
    const PlayOptions options = ParsePlayOptions(argc, argv);
    return RunPlay<WindowPlay, WindowGenerator, WindowEvent>("window_random", options);
}
