target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/betrag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datum.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dezimal.cpp
)
