target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/betrag_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datum_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dezimal_test.cpp
)
