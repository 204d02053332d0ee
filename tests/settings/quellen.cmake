target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/admin_test_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateiendung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registrierungsdatei_fehler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/registrierungsdatei_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/umgebung_test.cpp
)
