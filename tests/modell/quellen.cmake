target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/berechnung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/feldtabelle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rechnungen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schluessel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zaehler_test.cpp
)
