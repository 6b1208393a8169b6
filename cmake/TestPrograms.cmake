# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the test programs are built. They run once per suite, so under the sanitizers they are compiled
# unoptimised, in a fraction of the time: their -O0 comes after the build type's flags, which the code
# they test keeps. The headers of their framework are precompiled once and shared by every program of
# the same kind.

set(ZALPORAMA_PCH_gtest <gtest/gtest.h> <algorithm> <array> <functional> <map> <string> <vector>)
set(ZALPORAMA_PCH_qttest <QApplication> <QTest> <QTimer> <QWidget> <QLabel> <QMenu> <QMenuBar> <QPushButton>
    <QScreen> <QWindow> <QImage> <QPainter> <QMouseEvent> <memory> <string> <vector>)

# A test program of the kind given (gtest or qttest). The first program of a kind makes its
# precompiled headers and the others reuse them, which needs the same compile flags: Qt Test
# defines the program's build folder, so the Qt Test programs stay in one folder.
function(zalporama_test_program target kind)
  if(ZALPORAMA_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  get_property(owner GLOBAL PROPERTY ZALPORAMA_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ZALPORAMA_PCH_${kind}})
    set_property(GLOBAL PROPERTY ZALPORAMA_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
