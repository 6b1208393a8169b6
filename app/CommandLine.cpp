// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CommandLine.cpp: --help and --version through QCommandLineParser, in the terminal's code set, and
// Qt's own options let pass.
#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "LocalText.h"
#include "Title.h"
#include "Utf8Locale.h"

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

void Print(const LocalText& local, std::FILE* stream, const QString& text)
{
    std::fputs(local.AsFarAsShown(text).constData(), stream);
    std::fflush(stream);
}

// An answer that cannot be written (a full disk, a closed stdout) is an error, not a success.
int Reply(const LocalText& local, const QByteArray& text, const char* what)
{
    errno = 0;
    const bool written = std::fputs(text.constData(), stdout) >= 0;
    if (std::fflush(stdout) == 0 && written && !std::ferror(stdout)) {
        return 0;
    }
    const int error = errno;
    // The C locale's message, in English like the rest: the locale has not been set.
    Print(local, stderr,
          QStringLiteral("%1: cannot write the %2: %3\n")
              .arg(QCoreApplication::applicationName(), QLatin1String(what),
                   QString::fromLatin1(std::strerror(error != 0 ? error : EIO))));
    return CommandLine::OutputErrorStatus;
}

// The description names the game in Russian as well, where the terminal's code set has the
// letters; elsewhere in Latin letters alone, rather than as bytes the terminal would misread.
QString Description(bool cyrillic)
{
    const QString what = QStringLiteral("naval battle against the computer.");
    return cyrillic ? QStringLiteral("Zalporama (%1): %2").arg(GameTitle(), what)
                    : QStringLiteral("Zalporama: %1").arg(what);
}

}  // namespace

std::optional<int> CommandLine::Answer(int argc, char* argv[])
{
    // Before any window, in the code set of the user's terminal.
    const LocalText local(EnvironmentCodeset());
    QCommandLineParser parser;
    parser.setApplicationDescription(Description(true));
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
        arguments << local.Read(argv[i]);
    }
    const QString program = QCoreApplication::applicationName();
    if (!parser.parse(arguments)) {
        Print(local, stderr,
              QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(program, parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program in the usage line.
        const auto helpText = [&parser, &program] {
            return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
        };
        auto text = local.Exactly(helpText());
        if (!text) {
            parser.setApplicationDescription(Description(false));
            text = local.AsFarAsShown(helpText());
        }
        return Reply(local, *text, "help");
    }
    if (parser.isSet(version)) {
        const QString text =
            program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + '\n';
        return Reply(local, local.AsFarAsShown(text), "version");
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(local, stderr,
              QStringLiteral("%1: unexpected argument '%2'. Try '%1 --help'.\n")
                  .arg(program, parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}
