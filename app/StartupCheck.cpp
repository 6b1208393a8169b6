// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// StartupCheck.cpp: the environment read as Qt reads it, the screen's depth, and a message handler
// and terminate handler that turn Qt's silent failures into one line.
#include "StartupCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Written without allocating: the line may be all that memory has left room for.
[[noreturn]] void Fail(const char* first, const char* second = "", const char* third = "",
                       const char* fourth = "")
{
    std::fflush(stdout);
    for (const char* part : {"zalporama: ", first, second, third, fourth, "\n"}) {
        std::fputs(part, stderr);
    }
    std::fflush(stderr);
    std::_Exit(StartupCheck::FailureStatus);
}

// A factor as Qt reads one: a number in the C locale's notation, blanks around it allowed.
bool IsFactor(const QString& text)
{
    bool ok = false;
    const double factor = text.toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0;
}

// Qt takes an empty variable as unset, and so does the check.
void CheckScaleFactor()
{
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (!value.isEmpty() && !IsFactor(QString::fromLocal8Bit(value))) {
        Fail("QT_SCALE_FACTOR is \"", value.constData(), "\", which is not a scale factor above 0");
    }
}

// "1;2" gives the screens' factors in their order, "M0=1;M1=2" by name; Qt passes over an entry
// whose factor it cannot read, which would leave that screen at a factor nobody asked for.
void CheckScreenScaleFactors()
{
    const QByteArray value = qgetenv("QT_SCREEN_SCALE_FACTORS");
    for (const QByteArray& entry : value.split(';')) {
        const QByteArray factor = entry.mid(entry.lastIndexOf('=') + 1);
        if (!entry.isEmpty() && !IsFactor(QString::fromLocal8Bit(factor))) {
            Fail("QT_SCREEN_SCALE_FACTORS is \"", value.constData(), "\", whose \"",
                 (entry + "\" is not a scale factor above 0").constData());
        }
    }
}

[[noreturn]] void NoThread(const char* cause)
{
    Fail("cannot start a thread (", cause,
         "): the limit on processes (ulimit -u) or on memory may be too low");
}

std::terminate_handler previousTerminate = nullptr;

// Memory can run out where no catch can reach it: in a function that may not throw, or in the
// event loop.
[[noreturn]] void Terminate()
{
    if (const std::exception_ptr exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::bad_alloc&) {
            StartupCheck::OutOfMemory();
        } catch (...) {
        }
    }
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

QtMessageHandler previousHandler = nullptr;

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartupCheck::Watch(type, text);
    previousHandler(type, context, text);
}

}  // namespace

void StartupCheck::Arm()
{
    CheckScaleFactor();
    CheckScreenScaleFactors();
    previousTerminate = std::set_terminate(Terminate);
    previousHandler = qInstallMessageHandler(Handler);
}

void StartupCheck::CheckScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() < 16) {
        const std::string depth = std::to_string(screen->depth());
        Fail("the screen has ", depth.c_str(), " bits per pixel, and the game needs at least 16");
    }
}

void StartupCheck::OutOfMemory()
{
    Fail("out of memory");
}

void StartupCheck::Watch(QtMsgType type, const QString& text)
{
    // QThread::start's words since Qt 4, with the system's reason in parentheses, as a critical
    // message or a warning by the version.
    static const QString threadFailed = QStringLiteral("QThread::start: Thread creation error");
    if ((type == QtCriticalMsg || type == QtWarningMsg) && text.startsWith(threadFailed)) {
        QString cause = text.mid(threadFailed.size()).trimmed();
        if (cause.startsWith(QLatin1Char('(')) && cause.endsWith(QLatin1Char(')'))) {
            cause = cause.mid(1, cause.size() - 2);
        }
        NoThread(cause.isEmpty() ? "no reason given" : cause.toLocal8Bit().constData());
    }
}
