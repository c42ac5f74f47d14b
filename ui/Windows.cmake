# vorpex_ui: the three windows, the error box and the pictures.
configure_file(BuildSettings.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/BuildSettings.h @ONLY)

add_library(vorpex_ui STATIC
    Cp1251.cpp Cp1251.h
    DialogPlacement.cpp DialogPlacement.h
    ErrorBox.cpp ErrorBox.h
    EtchedLine.cpp EtchedLine.h
    Fonts.cpp Fonts.h
    LinkLabel.cpp LinkLabel.h
    MainFormHooks.h
    PictureButton.cpp PictureButton.h
    QuestionLabel.cpp QuestionLabel.h
    SvgPicture.cpp SvgPicture.h
    Unit1.cpp Unit1.h
    Unit2.cpp Unit2.h
    Unit3.cpp Unit3.h
)
target_include_directories(vorpex_ui PUBLIC
    ${PROJECT_SOURCE_DIR}
    ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_link_libraries(vorpex_ui PUBLIC Qt6::Widgets Qt6::Svg vorpex_engine vorpex_htmllist)
qt_add_resources(vorpex_ui ui_pictures
    PREFIX /vorpex
    BASE resources
    FILES resources/icon.svg resources/logo.svg resources/www.svg)
