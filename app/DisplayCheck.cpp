// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// DisplayCheck.cpp: a message handler that stands guard while QApplication opens the display.
#include "DisplayCheck.h"

#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* held = nullptr;

QByteArray Environment(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? '"' + qgetenv(name) + '"' : QByteArray("unset");
}

// Qt gives up on every platform plugin with a fatal message, which would abort the program.
[[noreturn]] void NoDisplay()
{
    std::fprintf(stderr,
                 "%s: this game needs a graphical session (X11 or Wayland), and none could be opened "
                 "(DISPLAY %s, WAYLAND_DISPLAY %s, QT_QPA_PLATFORM %s)\n",
                 QCoreApplication::applicationName().toLocal8Bit().constData(), Environment("DISPLAY").constData(),
                 Environment("WAYLAND_DISPLAY").constData(), Environment("QT_QPA_PLATFORM").constData());
    std::_Exit(DisplayCheck::NoDisplayStatus);
}

void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        NoDisplay();
    }
    held->append({type, QString::fromUtf8(context.category), text});
}

}  // namespace

void DisplayCheck::Arm()
{
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(Guard);
}

void DisplayCheck::Release()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *held) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    delete held;
    held = nullptr;
}
