// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DisplayCheck.cpp: a message handler that stands guard while QApplication opens the display.
#include "DisplayCheck.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "StartupCheck.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// What the command line asked Qt for; empty where it asked for nothing.
struct Asked {
    QByteArray platform;
    QByteArray display;
};

// What the check holds from Arm() to Release(); empty when it is not armed.
struct Armed {
    Asked asked;
    QtMessageHandler previousHandler = nullptr;
    QList<HeldMessage> held;
};
std::optional<Armed> armed;

// The value after the last "-NAME" or "--NAME", read as Qt reads it: a separate argument.
QByteArray OptionValue(int argc, char* argv[], const char* name)
{
    QByteArray value;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--")) {
            argument.remove(0, 1);
        }
        if (argument == '-' + QByteArray(name)) {
            value = argv[++i];
        }
    }
    return value;
}

QString Quoted(const QByteArray& value)
{
    return QLatin1Char('"') + QString::fromLocal8Bit(value) + QLatin1Char('"');
}

// Names each thing that was asked for and where the request came from, so that the user can
// see which of them to correct.
QString WhatWasAsked()
{
    QStringList parts;
    if (!armed->asked.platform.isEmpty()) {
        parts << QStringLiteral("platform %1 (-platform)").arg(Quoted(armed->asked.platform));
    } else if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        parts << QStringLiteral("platform %1 (QT_QPA_PLATFORM)")
                     .arg(Quoted(qgetenv("QT_QPA_PLATFORM")));
    } else {
        parts << QStringLiteral("Qt's default platform");
    }
    const bool x11 = !armed->asked.display.isEmpty() || qEnvironmentVariableIsSet("DISPLAY");
    if (!armed->asked.display.isEmpty()) {
        parts << QStringLiteral("X11 display %1 (-display)").arg(Quoted(armed->asked.display));
    } else if (x11) {
        parts << QStringLiteral("X11 display %1 (DISPLAY)").arg(Quoted(qgetenv("DISPLAY")));
    } else {
        parts << QStringLiteral("no X11 display (DISPLAY unset)");
    }
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland) {
        parts << QStringLiteral("Wayland display %1 (WAYLAND_DISPLAY)")
                     .arg(Quoted(qgetenv("WAYLAND_DISPLAY")));
    } else {
        parts << QStringLiteral("no Wayland display (WAYLAND_DISPLAY unset)");
    }
    QString line = parts.join(QStringLiteral(", "));
    if (!x11 && !wayland) {
        line += QStringLiteral("; this game needs a graphical session (X11 or Wayland)");
    }
    return line;
}

void PassOn(const HeldMessage& message)
{
    const QByteArray category = message.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    qt_message_output(message.type, context, message.text);
}

// Qt gives up on every platform plugin with a fatal message, which would abort the program. Our
// two lines come first, the same whatever Qt's version; what Qt said follows as Qt says it, since
// it often names the cure (a plugin's missing library, say).
[[noreturn]] void NoDisplay(const QString& fatal)
{
    qInstallMessageHandler(armed->previousHandler);
    const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
    std::fprintf(stderr, "%s: cannot open a window: %s\n%s: %s\n", program.constData(),
                 WhatWasAsked().toLocal8Bit().constData(), program.constData(),
                 "no Qt platform plugin could start; what Qt said follows");
    std::fflush(stderr);
    for (const HeldMessage& message : armed->held) {
        PassOn(message);
    }
    std::fprintf(stderr, "%s\n", fatal.trimmed().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(DisplayCheck::NoDisplayStatus);
}

void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    StartupCheck::Watch(type, text);
    if (type == QtFatalMsg) {
        NoDisplay(text);
    }
    armed->held.append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

void DisplayCheck::Arm(int argc, char* argv[])
{
    armed.emplace();
    armed->asked = {OptionValue(argc, argv, "platform"), OptionValue(argc, argv, "display")};
    armed->previousHandler = qInstallMessageHandler(Guard);
}

void DisplayCheck::Release()
{
    qInstallMessageHandler(armed->previousHandler);
    for (const HeldMessage& message : armed->held) {
        PassOn(message);
    }
    armed.reset();
}
