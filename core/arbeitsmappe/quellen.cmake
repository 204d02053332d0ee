target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/arbeitsmappe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/eingabe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizabrechnung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mietzeit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modell_lesen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/neuberechnung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rechnungsbetraege.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zaehlerstaende.cpp
)
