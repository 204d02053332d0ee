target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aufstellung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/druckzeilen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rechnung_test.cpp
)
