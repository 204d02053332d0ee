target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/berechnung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/felder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/feldtabelle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rechnungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schluessel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zaehler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zeiten.cpp
)
