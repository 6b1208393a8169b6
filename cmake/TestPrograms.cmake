# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the test programs are built. They run once per suite, so under the sanitizers they are compiled
# unoptimised, in a fraction of the time; the code they test keeps its optimisation. The headers of
# their framework are precompiled once and shared by every program of the same kind.

set(ZALPORAMA_PCH_gtest <gtest/gtest.h> <algorithm> <array> <functional> <map> <string> <vector>)
set(ZALPORAMA_PCH_qttest <QApplication> <QTest> <QTimer> <QWidget> <QLabel> <QMenu> <QMenuBar> <QPushButton>
    <QScreen> <QWindow> <QImage> <QPainter> <QMouseEvent> <memory> <string> <vector>)

# Gives the target the precompiled headers of its kind (gtest or qttest): the first target of a kind
# makes them, the others reuse them, which needs the same compile flags.
function(zalporama_share_precompiled target kind)
  get_property(owner GLOBAL PROPERTY ZALPORAMA_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ZALPORAMA_PCH_${kind}})
    set_property(GLOBAL PROPERTY ZALPORAMA_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# A test program of the kind given (gtest or qttest).
function(zalporama_test_program target kind)
  if(ZALPORAMA_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  zalporama_share_precompiled(${target} ${kind})
endfunction()
