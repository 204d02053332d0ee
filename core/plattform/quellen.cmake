target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/dateisystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handbuch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schreibrechte.cpp
    ${CMAKE_CURRENT_LIST_DIR}/umgebung.cpp
)
