target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/abrdatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dateisystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zeichensatz.cpp
)
