// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ScreenReaderStart.cpp: Qt's own switch, set before Qt reads it.
#include "ScreenReaderStart.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

void KeepScreenReadersInReach()
{
    // With no listener on the bus the bridge sends nothing, so it costs a program little to be
    // on it.
    if (QLibraryInfo::version() < QVersionNumber(6, 8) &&
        !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}
