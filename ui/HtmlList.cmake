# vorpex_htmllist: the HTML answers list, built apart from the windows that use it.
add_library(vorpex_htmllist STATIC
    HtmlListBox.h
    HtmlListBox.cpp
    HtmlListDelegate.h
    HtmlListDelegate.cpp
    HtmlListDocument.h
    HtmlListDocument.cpp
    HtmlListImages.h
    HtmlListImages.cpp
    HtmlListLimits.h
    HtmlListLimits.cpp
    HtmlListLinks.h
    HtmlListLinks.cpp
    HtmlListMeasure.h
    HtmlListMeasure.cpp
    HtmlListModel.h
    HtmlListModel.cpp
    HtmlListResources.h
    HtmlListResources.cpp
    ${PROJECT_SOURCE_DIR}/platform/LinkOpener.h)
target_include_directories(vorpex_htmllist PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vorpex_htmllist PUBLIC Qt6::Widgets)
