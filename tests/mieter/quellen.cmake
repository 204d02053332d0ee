target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/mieterdaten_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mieterregister_fehler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mieterregister_test.cpp
)
