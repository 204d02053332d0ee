target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/brief.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pruefung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/regeln.cpp
    ${CMAKE_CURRENT_LIST_DIR}/angaben.cpp
    ${CMAKE_CURRENT_LIST_DIR}/belege.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flaechen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fristen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kostenarten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lohn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schluessel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vorauszahlungen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vorjahr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wasser.cpp
)
