# Tests of the answers list; they drive the real widget on the offscreen platform.
include(GoogleTest)
add_executable(vorpex_htmllist_tests
    HtmlListBox_test.cpp
    HtmlListBoxMeasure_test.cpp
    HtmlListBoxPolicy_test.cpp
    HtmlListLimits_test.cpp)
target_link_libraries(vorpex_htmllist_tests PRIVATE vorpex_htmllist Qt6::Test GTest::gtest_main)
gtest_discover_tests(vorpex_htmllist_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
