# SPDX-License-Identifier: GPL-3.0-or-later
# vorpex_ui: the three windows, the error box and the pictures.
configure_file(BuildSettings.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/BuildSettings.h @ONLY)

add_library(vorpex_ui STATIC
    Contrast.cpp Contrast.h
    Cp1251.cpp Cp1251.h
    DevicePixels.cpp DevicePixels.h
    DialogPlacement.cpp DialogPlacement.h
    FixedDialog.cpp FixedDialog.h
    FixedFrameHints.h
    FocusFrame.cpp FocusFrame.h
    ErrorBox.cpp ErrorBox.h
    ErrorText.cpp ErrorText.h
    EtchedLine.cpp EtchedLine.h
    FolderEntries.cpp FolderEntries.h
    Fonts.cpp Fonts.h
    LinkAccessible.cpp LinkAccessible.h
    LinkLabel.cpp LinkLabel.h
    MainFormEffects.cpp MainFormEffects.h
    MainFormHooks.h
    MainWindowSizes.h
    MissedItem.cpp MissedItem.h
    OpenDialogNames.h
    OpenTestDialog.cpp OpenTestDialog.h
    OuterGeometry.cpp OuterGeometry.h
    Picture.cpp Picture.h
    PictureButton.cpp PictureButton.h
    PictureFile.cpp PictureFile.h
    QuestionLabel.cpp QuestionLabel.h
    SizeAnswers.h
    TestDrop.cpp TestDrop.h
    Unit1.cpp Unit1.h
    Unit2.cpp Unit2.h
    Unit3.cpp Unit3.h
    WindowAccessible.cpp WindowAccessible.h
    NativeFrame.h
    WindowFrame.cpp WindowFrame.h
)
vorpex_per_os_sources(vorpex_ui FixedFrameHints NativeFrame OpenDialogNames SizeAnswers)
if(NOT WIN32)
    # The frame hints and the size answers speak X11 with the window manager.
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
    target_link_libraries(vorpex_ui PRIVATE PkgConfig::XCB)
endif()
target_include_directories(vorpex_ui PUBLIC
    ${PROJECT_SOURCE_DIR}
    ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(vorpex_ui PUBLIC Qt6::Widgets vorpex_engine vorpex_htmllist
    vorpex_platform)
# The pictures at the sizes they are drawn (the window icon at the title bar's and the task
# bar's), each at 1x and 2x.
include(${PROJECT_SOURCE_DIR}/cmake/SvgToPng.cmake)
set(pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(pictures)
vorpex_svg_to_png_2x(pictures resources/logo.svg ${pictures_dir} logo 55 55)
vorpex_svg_to_png_2x(pictures resources/www.svg ${pictures_dir} www 76 17)
vorpex_svg_to_png_2x(pictures resources/icon.svg ${pictures_dir} icon16 16 16)
vorpex_svg_to_png_2x(pictures resources/icon.svg ${pictures_dir} icon32 32 32)
qt_add_resources(vorpex_ui ui_pictures
    PREFIX /vorpex
    BASE ${pictures_dir}
    FILES ${pictures})
