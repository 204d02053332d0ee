target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/iban.cpp
    ${CMAKE_CURRENT_LIST_DIR}/profildatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sha256.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zeichensatz.cpp
)
