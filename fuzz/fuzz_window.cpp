// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fuzz_window.cpp: the fuzz target of the main window: bytes become a person's pointer and keys
// at the window system, every invariant after each event. One application serves all inputs;
// each input gets a new window.
#include <cstddef>
#include <cstdint>

#include <QApplication>

#include "FuzzReport.h"
#include "Title.h"
#include "WindowFuzzInput.h"
#include "WindowPlay.h"

namespace {

void StartApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_window";
    static char* argv[] = {name, nullptr};
    QuietOffscreenPlatform();
    // Never destroyed: at exit, Qt's own statics may already be gone.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    QApplication::setApplicationDisplayName(GameTitle());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = (StartApplication(), true);
    (void)started;
    ByteReader in(data, size);
    const auto seed = in.Take<std::uint64_t>(0, 255);
    WindowPlay play(seed);
    std::vector<WindowEvent> events;
    while (in.Remaining() > 0 && events.size() < MaxFuzzEvents) {
        events.push_back(ReadWindowEvent(in, play.Image1(), play.Image2()));
        if (const std::vector<Violation> found = play.Apply(events.back()); !found.empty()) {
            FailWith("window_random", seed, events, found);
        }
    }
    return 0;
}
