// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine.cpp: --help and --version through QCommandLineParser, and Qt's own options let pass.
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "Title.h"

namespace {

// The options that QGuiApplication, QApplication and the X11 and Wayland plugins take themselves.
// They must not count as unknown here; QApplication strips them from argv later.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"name", true},
    {"title", true},         {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
};

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// An answer that cannot be written (a full disk, a closed stdout) is an error, not a success.
int Reply(const QString& text, const char* what)
{
    errno = 0;
    const bool written = std::fputs(text.toLocal8Bit().constData(), stdout) >= 0;
    if (std::fflush(stdout) == 0 && written && !std::ferror(stdout)) {
        return 0;
    }
    const int error = errno;
    Print(stderr, QStringLiteral("%1: cannot write the %2: %3\n")
                      .arg(QCoreApplication::applicationName(), QLatin1String(what),
                           QString::fromLocal8Bit(std::strerror(error != 0 ? error : EIO))));
    return CommandLine::OutputErrorStatus;
}

}  // namespace

std::optional<int> CommandLine::Answer(int argc, char* argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zalporama (%1): naval battle against the computer.").arg(GameTitle()));
    // Qt's options are written with one dash: "-platform xcb" is one option with a value.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({"v", "version"},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const QString program = QCoreApplication::applicationName();
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program in the usage line.
        QString text = parser.helpText();
        return Reply(text.replace(QStringLiteral("<executable_name>"), program), "help");
    }
    if (parser.isSet(version)) {
        return Reply(program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + '\n',
                     "version");
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("%1: unexpected argument '%2'. Try '%1 --help'.\n")
                          .arg(program, parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}
