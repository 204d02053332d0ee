target_sources(core_tests PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/brief_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pruefung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/angaben_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/belege_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flaechen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fristen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizung_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kostenarten_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lohn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schluessel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vorauszahlungen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vorjahr_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wasser_test.cpp
)
