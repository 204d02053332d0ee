target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/abrdatei.cpp
    ${CMAKE_CURRENT_LIST_DIR}/belege.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folgejahr.cpp
)
