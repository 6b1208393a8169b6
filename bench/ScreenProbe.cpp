// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ScreenProbe.cpp: preloaded (LD_PRELOAD) by bench/compare-screens, so that two builds play the
// very same game: the wall clock stands still, which seeds every game alike, and with
// ZALPORAMA_SHOW_ABOUT=1 the About window is shown once the program runs.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

#include <QApplication>
#include <QTimer>
#include <QWidget>

extern "C" int clock_gettime(clockid_t clock, timespec* time)
{
    using Real = int (*)(clockid_t, timespec*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
    if (clock == CLOCK_REALTIME) {
        time->tv_sec = 1767225600;  // 2026-01-01
        time->tv_nsec = 0;
        return 0;
    }
    return real(clock, time);
}

namespace {

void ShowAboutOnRequest()
{
    const char* show = std::getenv("ZALPORAMA_SHOW_ABOUT");
    if (!show || *show != '1') {
        return;
    }
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("Form2")) {
                window->show();
            }
        }
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ShowAboutOnRequest)
