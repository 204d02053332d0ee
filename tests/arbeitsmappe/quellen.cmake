target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/arbeitsmappe_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eingabe_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizabrechnung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modell_lesen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mietzeit_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/neuberechnung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rechnungsbetraege_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zaehlerstaende_test.cpp
)
