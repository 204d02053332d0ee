target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/abrdatei_fehler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/abrdatei_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folgejahr_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zusatzblock_test.cpp
)
