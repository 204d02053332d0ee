target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/brief_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pruefung_test.cpp
)
