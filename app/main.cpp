// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// main.cpp: the start-up of the program, step by step; nothing else.
#include <new>

#include <QApplication>

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Random.h"
#include "ScreenReaderStart.h"
#include "StartupCheck.h"
#include "TForm1.h"
#include "TForm2.h"
#include "Title.h"
#include "Utf8Locale.h"

int main(int argc, char* argv[])
{
    try {
        // The names come first: the command line, the X11 window class and the Wayland app id use
        // them.
        QCoreApplication::setApplicationName(QStringLiteral("zalporama"));
        QCoreApplication::setApplicationVersion(QStringLiteral(ZALPORAMA_VERSION));
        QGuiApplication::setDesktopFileName(QStringLiteral(ZALPORAMA_APP_ID));
        // In the user's own locale, which the next step changes for Qt.
        if (const auto status = CommandLine::Answer(argc, argv)) {
            return *status;
        }
        MakeCharacterTypeUtf8();
        StartupCheck::Arm();

        // Qt's objects are made on the heap and ended by hand: memory that runs out must not
        // unwind through their destructors, which can wait for ever on what the failed
        // allocation left half done inside Qt.
        KeepScreenReadersInReach();
        DisplayCheck::Arm(argc, argv);
        auto* application = new QApplication(argc, argv);
        DisplayCheck::Release();
        StartupCheck::CheckScreen();
        // No command opens help; the setting is kept as a fixed name all the same.
        application->setProperty("HelpFile", QStringLiteral("zalporama.hlp"));
        QApplication::setApplicationDisplayName(GameTitle());

        TwisterRandom random = TwisterRandom::FromClock();
        auto* form1 = new TForm1(random);  // its new-game setup runs here, before the first frame
        auto* form2 = new TForm2;          // hidden

        form1->show();
        const int status = application->exec();
        delete form2;
        delete form1;
        delete application;
        return status;
    } catch (const std::bad_alloc&) {
        StartupCheck::OutOfMemory();
    }
}
