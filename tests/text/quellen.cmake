target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/iban_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profildatei_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sha256_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zeichensatz_test.cpp
)
