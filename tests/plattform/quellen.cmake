target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dateisystem_fehler_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateisystem_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handbuch_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schreibrechte_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/umgebung_test.cpp
)
