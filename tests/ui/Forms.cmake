# SPDX-License-Identifier: GPL-3.0-or-later
# Widget tests of the windows; they drive the real widgets on the offscreen platform.
include(GoogleTest)
add_executable(vorpex_ui_tests
    ContrastTest.cpp
    DialogPlacementTest.cpp
    ErrorBoxTest.cpp
    FontsTest.cpp
    MainWindowFixture.cpp
    MainWindowFixture.h
    OpenDialogTest.cpp
    PictureFileTest.cpp
    QuestionBoundTest.cpp
    QuestionLabelTest.cpp
    ScreenReaderTest.cpp
    Unit1DropTest.cpp
    Unit1HooksTest.cpp
    Unit1KeysTest.cpp
    Unit1LayoutTest.cpp
    Unit1NewTestTest.cpp
    Unit1PassTest.cpp
    Unit1ReviewTest.cpp
    Unit1TimeLimitTest.cpp
    Unit2Test.cpp
    Unit3Test.cpp)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")  # FIFOs, capabilities and /proc/self/io
    target_sources(vorpex_ui_tests PRIVATE HostileFilesTest.cpp)
endif()
target_link_libraries(vorpex_ui_tests PRIVATE vorpex_ui vorpex_test_support_qt Qt6::Test
    vorpex_gtest_main)
# The review page as a picture, to be looked at.
target_compile_definitions(vorpex_ui_tests PRIVATE
    VORPEX_REVIEW_SCREENSHOT="${VORPEX_CHECKOUT_ROOT}${CMAKE_BINARY_DIR}/screenshots/review-page.png")
gtest_discover_tests(vorpex_ui_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
# The error box too tall for a screen at scale factor 3, under a window manager, whose
# frame takes its share of the screen as well.
gtest_discover_tests(vorpex_ui_tests TEST_PREFIX "desktop.x3."
    TEST_FILTER "ErrorBox.ATextTooTall*"
    PROPERTIES LABELS desktop ENVIRONMENT "QT_SCALE_FACTOR=3"
    DISCOVERY_TIMEOUT 30)

# The open dialog once more under a real window manager (the desktop lane), where the
# keyboard's way back to the main window after the dialog can be seen.
add_executable(vorpex_dialog_desktop_tests
    MainWindowFixture.cpp
    OpenDialogTest.cpp)
target_link_libraries(vorpex_dialog_desktop_tests PRIVATE vorpex_ui vorpex_test_support_qt
    Qt6::Test vorpex_gtest_main)
gtest_discover_tests(vorpex_dialog_desktop_tests TEST_PREFIX "desktop."
    PROPERTIES LABELS desktop
    DISCOVERY_TIMEOUT 30)

# The dialogs' frames and first showing, looked at from the X server's side. The label
# also matches "desktop" (ctest takes labels as patterns), and the desktop lane runs these
# once more under its second window manager.
if(NOT WIN32)
    add_executable(vorpex_dialog_frame_tests
        DialogFrameTest.cpp
        MainWindowFixture.cpp
        X11Properties.cpp X11Properties.h)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
    target_link_libraries(vorpex_dialog_frame_tests PRIVATE vorpex_ui vorpex_test_support_qt
        Qt6::Test PkgConfig::XCB vorpex_gtest_main)
    gtest_discover_tests(vorpex_dialog_frame_tests TEST_PREFIX "desktop."
        PROPERTIES LABELS desktop-each-wm
        DISCOVERY_TIMEOUT 30)
endif()

# What a screen reader hears, with the desktop's accessibility bus answering (Linux only:
# the bus is AT-SPI's).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_executable(vorpex_reader_desktop_tests
        MainWindowFixture.cpp
        ScreenReaderTest.cpp)
    target_link_libraries(vorpex_reader_desktop_tests PRIVATE vorpex_ui
        vorpex_test_support_qt Qt6::Test vorpex_gtest_main)
    add_test(NAME desktop.ScreenReader
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/reader-session.sh
            $<TARGET_FILE:vorpex_reader_desktop_tests>)
    set_tests_properties(desktop.ScreenReader PROPERTIES LABELS desktop)
endif()

# The windows at each scale factor a desktop offers, one run each.
add_executable(vorpex_scale_tests
    MainWindowFixture.cpp
    ScaleTest.cpp)
target_link_libraries(vorpex_scale_tests PRIVATE vorpex_ui vorpex_test_support_qt Qt6::Test
    vorpex_gtest_main)
foreach(factor 1 1.25 1.5 1.75 2)
    add_test(NAME ui.Scale.${factor} COMMAND vorpex_scale_tests)
    set_tests_properties(ui.Scale.${factor} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${factor}")
endforeach()

# The dialogs on a screen that a scale factor makes smaller than they are.
add_executable(vorpex_small_screen_tests
    MainWindowFixture.cpp
    SmallScreenTest.cpp)
target_link_libraries(vorpex_small_screen_tests PRIVATE vorpex_ui vorpex_test_support_qt
    Qt6::Test vorpex_gtest_main)
foreach(factor 1 3)
    add_test(NAME ui.SmallScreen.${factor} COMMAND vorpex_small_screen_tests)
    set_tests_properties(ui.SmallScreen.${factor} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/small-screen.json;QT_SCALE_FACTOR=${factor}")
endforeach()
