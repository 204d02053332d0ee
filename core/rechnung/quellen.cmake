target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/aufstellung.cpp
    ${CMAKE_CURRENT_LIST_DIR}/belegliste.cpp
    ${CMAKE_CURRENT_LIST_DIR}/druckzeilen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heizseite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rechnung.cpp
)
