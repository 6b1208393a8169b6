# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the test programs are built. They run once per suite, so under the sanitizers they are compiled
# unoptimised, in a fraction of the time: their -O0 comes after the build type's flags, which the code
# they test keeps. The headers of their framework are precompiled once and shared by every program of
# the same kind.

set(ZALPORAMA_TESTS_OFF "; or configure with -DBUILD_TESTING=OFF, which leaves out the tests and the benchmarks")
zalporama_require_package(GTest libgtest-dev "${ZALPORAMA_TESTS_OFF}")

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

# A GoogleTest program as one CTest test with the label of its layer: one process runs all its cases, which
# is what makes a layer's tests quick (a process per case costs more than most cases). Its output names
# each failing case, and its own --gtest_filter picks cases when it is run by hand.
function(zalporama_gtest target label)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  # A rule that loops forever fails its test instead of stalling the run.
  set_tests_properties(${target} PROPERTIES LABELS ${label} TIMEOUT 300)
  zalporama_layer_program(${label} ${target})
endfunction()

# The build target tests_LABEL builds the programs that the tests labelled LABEL run and nothing else, so
# that "./test LABEL" rebuilds only what a change to that layer needs.
function(zalporama_layer_program label target)
  if(NOT TARGET tests_${label})
    add_custom_target(tests_${label})
  endif()
  add_dependencies(tests_${label} ${target})
endfunction()

# The tests that run the window on Qt's offscreen platform see it as it comes, at scale 1, with a home of
# their own: nothing of the caller's taste reaches it. Neither the platform theme or style that a desktop
# session asks Qt for (a GTK theme cannot start without a display, and ends the test), nor the scale and
# font resolution that a large screen asks for, nor the user's own fonts and fontconfig settings.
set(ZALPORAMA_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(ZALPORAMA_CALLER_TASTE QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME)
function(zalporama_window_environment)
  file(MAKE_DIRECTORY ${ZALPORAMA_TEST_HOME})
  set(unset ${ZALPORAMA_CALLER_TASTE})
  list(TRANSFORM unset APPEND =unset:)
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=offscreen HOME=${ZALPORAMA_TEST_HOME})
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${unset})
endfunction()
